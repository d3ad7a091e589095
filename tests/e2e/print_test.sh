#!/usr/bin/env bash
# Printing through a real print service: P on the coloring screen, Enter in the print dialog, and the test's own
# cupsd with a cups-pdf queue makes one PDF of one page that shows the page framed in black, white where unpainted,
# centred and three quarters of the sheet wide.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

readonly PDF_DPI=100              # the rendering of the printed PDF that is measured
readonly TOLERANCE=3              # pixels of that rendering
readonly JOB_SECONDS=45           # generous: the sanitizer build is slow, and the queue runs gs twice
readonly PDF_BACKEND=/usr/lib/cups/backend/cups-pdf
readonly PDF_DRIVER=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd

# --- A print service of the test's own -------------------------------------------------------------------------------

command -v cupsd >/dev/null || skip "cupsd is not installed (scripts/install-deps.sh test installs it)"
# The cups-pdf backend runs only as root, and only a cupsd running as root starts it so.
[[ $(id -u) -eq 0 ]] || skip "cupsd must run as root for its cups-pdf queue"
for tool in lpadmin lpstat pdfinfo pdftoppm; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh test installs it)"
done
[[ -x $PDF_BACKEND && -f $PDF_DRIVER ]] || fail "cups-pdf is not installed (scripts/install-deps.sh test installs it)"

# The filters run as the service's own user and must reach the spool below the test's folder.
chmod 711 "$E2E_TMP"
CUPS_ROOT=$E2E_TMP/cups
PDF_FOLDER=$E2E_TMP/pdf
mkdir -p "$CUPS_ROOT"/{conf,spool/tmp,cache,state,cups-pdf-spool,cups-pdf-log} "$PDF_FOLDER"
export CUPS_SERVER=$CUPS_ROOT/cups.sock
unset LPDEST PRINTER
readonly QUEUE=tintwell-e2e-$$
# cups-pdf reads a queue's own settings only from its fixed folder, named after the queue's device URI; the
# settings send the PDF where this test looks. The file goes when the test ends.
readonly QUEUE_SETTINGS=/etc/cups/cups-pdf-$QUEUE.conf
CUPSD_PID=
for settings in /etc/cups/cups-pdf-tintwell-e2e-*.conf; do  # left by a run that was killed
  owner=${settings##*-}
  [[ -e $settings ]] && ! kill -0 "${owner%.conf}" 2>/dev/null && rm -f "$settings"
done

cat >"$CUPS_ROOT/conf/cupsd.conf" <<EOF
LogLevel warn
Listen $CUPS_SERVER
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$CUPS_ROOT/conf/cups-files.conf" <<EOF
ServerRoot $CUPS_ROOT/conf
RequestRoot $CUPS_ROOT/spool
TempDir $CUPS_ROOT/spool/tmp
CacheDir $CUPS_ROOT/cache
StateDir $CUPS_ROOT/state
AccessLog $CUPS_ROOT/access_log
ErrorLog $E2E_OUT/cupsd.log
PageLog $CUPS_ROOT/page_log
Printcap $CUPS_ROOT/state/printcap
SystemGroup root
EOF

stop_print_service() {
  local status=$?
  if [[ -n $CUPSD_PID ]]; then
    kill "$CUPSD_PID" 2>/dev/null || true
    wait "$CUPSD_PID" 2>/dev/null || true
  fi
  rm -f "$QUEUE_SETTINGS"
  if [[ $status -ne 0 && $status -ne $E2E_SKIP ]]; then
    local log
    for log in "$CUPS_ROOT"/cups-pdf-log/*; do
      [[ -s $log ]] && { echo "--- $log"; tail -n 20 "$log"; } >&2
    done
  fi
  set +e
  (exit "$status")
  e2e_cleanup
}
trap stop_print_service EXIT

cupsd -f -c "$CUPS_ROOT/conf/cupsd.conf" -s "$CUPS_ROOT/conf/cups-files.conf" 2>"$E2E_OUT/cupsd.stderr.log" &
CUPSD_PID=$!
for ((tries = 0; tries < 200; tries++)); do
  lpstat -r 2>/dev/null | grep -q 'is running' && break
  kill -0 "$CUPSD_PID" 2>/dev/null || skip "cupsd cannot be started here: $(tail -n 3 "$E2E_OUT"/cupsd*.log)"
  sleep 0.1
done
lpstat -r 2>/dev/null | grep -q 'is running' || skip "cupsd did not answer within 20 s"

cat >"$QUEUE_SETTINGS" <<EOF
Out $PDF_FOLDER
Spool $CUPS_ROOT/cups-pdf-spool
Log $CUPS_ROOT/cups-pdf-log
Grp lp
EOF
{ lpadmin -p "$QUEUE" -E -v "cups-pdf:/$QUEUE" -P "$PDF_DRIVER" && lpadmin -d "$QUEUE"; } >"$E2E_OUT/lpadmin.log" 2>&1 ||
  fail "lpadmin could not set up $QUEUE: $(cat "$E2E_OUT/lpadmin.log")"

# --- The program prints ----------------------------------------------------------------------------------------------

start_xvfb 1024x768x24
seed_pages
start_tintwell
wait_for_window "$TW_PID"
enter_coloring_screen

# A child's colouring prints as it is: the sun painted with the yellow swatch first.
readonly YELLOW="srgb(255,253,127)" SUN_X=190 SUN_Y=148  # above the eyes, well inside the outline
before=$(screen_sum)
xdotool mousemove 980 400 click 1
wait_for_screen_change "$before"
before=$(screen_sum)
xdotool mousemove "$SUN_X" "$SUN_Y" click 1
wait_for_screen_change "$before"
shot=$(screenshot painted)
[[ $(colour_at "$shot" "$SUN_X" "$SUN_Y") == "$YELLOW" ]] || fail "the sun was not painted yellow (see $shot)"
xdotool mousemove 500 400
wait_for_still_screen
screenshot coloring >/dev/null

# How many pixels of the screen differ between screenshots $1 and $2.
differing() {
  compare -metric AE "$E2E_OUT/$1.png" "$E2E_OUT/$2.png" null: 2>&1 || true
}

# The dialog comes once the print service has named its printers, on a thread of their own.
dialog_shown() {
  screenshot print-dialog >/dev/null
  (($(differing coloring print-dialog) > 20000))
}
xdotool key p
wait_until dialog_shown || fail "P showed no print dialog (see $E2E_OUT/print-dialog.png)"
wait_for_still_screen
xdotool key Return

# The job is done when its PDF is there and the queue holds no unfinished job.
pdfs=()
for ((tenths = 0; tenths < JOB_SECONDS * 10; tenths++)); do
  pdfs=("$PDF_FOLDER"/*.pdf)
  [[ -e ${pdfs[0]} && -z $(lpstat -o "$QUEUE" 2>/dev/null) ]] && break
  sleep 0.1
done
[[ -e ${pdfs[0]} ]] || fail "no PDF within $JOB_SECONDS s; the queue holds: $(lpstat -o 2>&1)"
[[ -z $(lpstat -o "$QUEUE" 2>/dev/null) ]] || fail "the job did not finish within $JOB_SECONDS s: $(lpstat -o 2>&1)"
((${#pdfs[@]} == 1)) || fail "one Print made ${#pdfs[@]} PDFs: ${pdfs[*]}"
kill -0 "$TW_PID" 2>/dev/null || fail "the program ended while printing"
cp "${pdfs[0]}" "$E2E_OUT/printed.pdf"
pdf=$E2E_OUT/printed.pdf

# The dialog has gone and the coloring screen is back.
coloring_back() {
  screenshot after-print >/dev/null
  (($(differing coloring after-print) < 2000))
}
wait_until coloring_back || fail "the screen did not come back after printing (see $E2E_OUT/after-print.png)"

# --- The PDF ---------------------------------------------------------------------------------------------------------

info=$(pdfinfo "$pdf")
pages=$(awk '/^Pages:/ { print $2 }' <<<"$info")
[[ $pages == 1 ]] || fail "the PDF has ${pages:-no} pages, not 1"
read -r width height < <(awk '/^Page size:/ { printf "%d %d\n", $3, $5 }' <<<"$info")
rotation=$(awk '/^Page rot:/ { print $3 }' <<<"$info")
((rotation % 180 == 0)) || read -r width height <<<"$height $width"

pdftoppm -r "$PDF_DPI" -singlefile -png "$pdf" "$E2E_OUT/printed-page"
sheet=$E2E_OUT/printed-page.png
# A landscape page on a queue whose paper is fed upright comes out turned onto it: look at it as it was laid out.
if ((width < height)); then
  convert "$sheet" -rotate 90 "$E2E_OUT/printed-landscape.png"
  sheet=$E2E_OUT/printed-landscape.png
fi
read -r sheet_w sheet_h < <(identify -format '%w %h\n' "$sheet")

# Grey levels 0-255 along row $2 (or with -column, column $2) of image $1, one a line.
grey_line() {
  local crop
  if [[ $1 == -column ]]; then
    shift
    crop=1x${sheet_h}+$2+0
  else
    crop=${sheet_w}x1+0+$2
  fi
  convert "$1" -crop "$crop" +repage -colorspace Gray -depth 8 gray:- | od -An -v -tu1 -w1
}
# The first and the last position of a dark value on the standard input.
dark_span() {
  awk '$1 < 128 { if (first == "") first = NR - 1; last = NR - 1 } END { print first, last }'
}
# The darkest and the lightest grey level in the area WIDTHxHEIGHT+X+Y of the sheet.
grey_range() {
  convert "$sheet" -crop "$1" +repage -colorspace Gray -format '%[fx:round(255*minima)] %[fx:round(255*maxima)]\n' info:
}
near() {  # $1 within TOLERANCE of $2
  (($1 - $2 <= TOLERANCE && $2 - $1 <= TOLERANCE))
}

read -r left right < <(grey_line "$sheet" $((sheet_h / 2)) | dark_span)
[[ -n $left ]] || fail "nothing dark across the middle of the printed page (see $sheet)"
read -r top bottom < <(grey_line -column "$sheet" $(((left + right) / 2)) | dark_span)
picture_w=$((right - left + 1))
picture_h=$((bottom - top + 1))
echo "printed sheet ${sheet_w}x${sheet_h} at $PDF_DPI dpi; picture ${picture_w}x${picture_h} at ($left, $top)"

# Landscape: the picture runs along the sheet's long side, three quarters of its width.
((sheet_w > sheet_h && picture_w > picture_h)) || fail "the picture is not printed landscape (see $sheet)"
near "$picture_w" $((sheet_w * 3 / 4)) || fail "the picture is $picture_w wide, not 3/4 of $sheet_w"
near "$picture_h" $((picture_w * 588 / 844)) || fail "the picture is $picture_h high, not 588/844 of its width"
near "$left" $((sheet_w - 1 - right)) || fail "the picture is not centred across: $left left, $((sheet_w - 1 - right)) right"
near "$top" $((sheet_h - 1 - bottom)) || fail "the picture is not centred down: $top above, $((sheet_h - 1 - bottom)) below"

# The frame: 6 of the print copy's 856 pixels on every side, black all round.
frame=$((picture_w * 6 / 856))
((frame >= 4)) || fail "the frame would be $frame pixels at $PDF_DPI dpi: too thin to measure"
inner=$((frame - 2))
for band in "${inner}x$((picture_h - 2 * frame))+$((left + 1))+$((top + frame))" \
  "${inner}x$((picture_h - 2 * frame))+$((right - frame + 1))+$((top + frame))" \
  "$((picture_w - 2 * frame))x${inner}+$((left + frame))+$((top + 1))" \
  "$((picture_w - 2 * frame))x${inner}+$((left + frame))+$((bottom - frame + 1))"; do
  read -r darkest lightest < <(grey_range "$band")
  ((lightest <= 40)) || fail "the frame is not black in $band (grey up to $lightest; see $sheet)"
done

# White paper around the picture, and white, not the screen's light grey, where the page is unpainted. The queue
# renders the page through its own colour handling, so white may come back a level or two darker.
readonly WHITE=250
read -r darkest lightest < <(grey_range "$((left - 2 * TOLERANCE))x${picture_h}+0+$top")
((darkest >= WHITE)) || fail "the paper left of the picture is not white (down to $darkest)"
screen_sky=$(convert "$E2E_OUT/coloring.png" -format '%[pixel:p{300,300}]' info:)
[[ $screen_sky == "srgb(239,239,239)" ]] || fail "the sky on the screen is $screen_sky, not blank paper"
sky_found=""
# Any unpainted point prints white; the screen's sky at (300, 300) is one, and so is the point a half turn of the
# picture would put there.
for page_point in "210 210" "633 377"; do
  read -r column row <<<"$page_point"
  x=$((left + (column + 6) * picture_w / 856))
  y=$((top + (row + 6) * picture_h / 600))
  read -r darkest lightest < <(grey_range "5x5+$((x - 2))+$((y - 2))")
  ((darkest >= WHITE)) && sky_found=yes
done
[[ -n $sky_found ]] || fail "the unpainted sky is not printed white (see $sheet)"
# The sun as painted, wherever that turn of the picture put it.
sun_found=""
for page_point in "$((SUN_X - 90)) $((SUN_Y - 90))" "$((933 - SUN_X)) $((677 - SUN_Y))"; do
  read -r column row <<<"$page_point"
  x=$((left + (column + 6) * picture_w / 856))
  y=$((top + (row + 6) * picture_h / 600))
  IFS="(,)" read -r _ red green blue <<<"$(colour_at "$sheet" "$x" "$y")"
  if ((red > 200 && green > 200 && blue < 180)); then sun_found=yes; fi
done
[[ -n $sun_found ]] || fail "the sun painted on the screen is not yellow on the printed page (see $sheet)"
light_grey=$(convert "$sheet" -fuzz 2% -fill black +opaque "srgb(239,239,239)" -fill white -opaque "srgb(239,239,239)" \
  -format '%[fx:round(mean*w*h)]\n' info:)
((light_grey < 1000)) || fail "$light_grey pixels of the printed page are the screen's light grey"

echo "PASS: P and Enter printed one page: the painted sun yellow, the picture ${picture_w}x${picture_h} centred on the ${sheet_w}x${sheet_h}" \
  "landscape sheet at $PDF_DPI dpi, framed in black, white where unpainted ($E2E_OUT)"
