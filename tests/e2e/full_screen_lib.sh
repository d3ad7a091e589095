# Shared by the full-screen end-to-end tests, sourced after lib.sh: where the 1024 x 768 screen lies on the
# monitor, a window manager, and the checks that every monitor size repeats.

readonly BLACK="srgb(0,0,0)"

# Starts openbox on the test's X server and waits until it manages the screen.
start_window_manager() {
  command -v openbox >/dev/null || skip "openbox is not installed (scripts/install-deps.sh test installs it)"
  command -v wmctrl >/dev/null || skip "wmctrl is not installed (scripts/install-deps.sh test installs it)"
  local attempt tries pid
  # With many X servers starting at once openbox sometimes fails to connect; it then ends, and is started again.
  for ((attempt = 0; attempt < 3; attempt++)); do
    openbox --sm-disable >>"$E2E_OUT/openbox.log" 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    for ((tries = 0; tries < 100; tries++)); do
      wmctrl -m >/dev/null 2>&1 && return 0
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    sleep 0.5
  done
  fail "openbox did not start"
}

# The picture's place for a monitor of $1 x $2: PIC_LEFT, PIC_TOP, PIC_WIDTH, PIC_HEIGHT, and SCALE.
picture_on() {
  read -r PIC_LEFT PIC_TOP PIC_WIDTH PIC_HEIGHT SCALE < <(awk -v w="$1" -v h="$2" 'BEGIN {
    s = w / 1024; if (h / 768 < s) s = h / 768
    pw = int(1024 * s + 0.5); ph = int(768 * s + 0.5)
    printf "%d %d %d %d %.6f\n", int((w - pw) / 2), int((h - ph) / 2), pw, ph, s }')
}

# The device pixel at the middle of screen pixel ($1, $2): DEVICE_X, DEVICE_Y.
device_of() {
  read -r DEVICE_X DEVICE_Y < <(awk -v x="$1" -v y="$2" -v s="$SCALE" -v l="$PIC_LEFT" -v t="$PIC_TOP" \
    'BEGIN { printf "%d %d\n", l + int((x + 0.5) * s), t + int((y + 0.5) * s) }')
}

# True when window $1 covers the whole X screen, as ROOT_GEOMETRY (set by wait_covering) says it is.
covering() {
  WINDOW_GEOMETRY=$(geometry_of "$1")
  [[ $WINDOW_GEOMETRY == "$ROOT_GEOMETRY" ]]
}

# Waits until window $1 covers the whole X screen.
wait_covering() {
  ROOT_GEOMETRY=$(geometry_of -root)
  wait_until covering "$1" || fail "the window is $WINDOW_GEOMETRY, not covering the screen $ROOT_GEOMETRY"
}

# Screenshot $1: the picture's corners show the screen, the bars beside it are black.
check_placement() {
  local shot=$1 right=$((PIC_LEFT + PIC_WIDTH - 1)) bottom=$((PIC_TOP + PIC_HEIGHT - 1))
  local corner
  for corner in "$PIC_LEFT $PIC_TOP" "$right $PIC_TOP" "$PIC_LEFT $bottom" "$right $bottom"; do
    # shellcheck disable=SC2086
    [[ $(colour_at "$shot" $corner) != "$BLACK" ]] || fail "the picture's corner ($corner) is black in $shot"
  done
  if ((PIC_LEFT > 0)); then
    [[ $(colour_at "$shot" $((PIC_LEFT - 1)) $((PIC_TOP + 10))) == "$BLACK" ]] || fail "no black bar left ($shot)"
    [[ $(colour_at "$shot" $((right + 1)) $((PIC_TOP + 10))) == "$BLACK" ]] || fail "no black bar right ($shot)"
  fi
  if ((PIC_TOP > 0)); then
    [[ $(colour_at "$shot" $((PIC_LEFT + 10)) $((PIC_TOP - 1))) == "$BLACK" ]] || fail "no black bar above ($shot)"
    [[ $(colour_at "$shot" $((PIC_LEFT + 10)) $((bottom + 1))) == "$BLACK" ]] || fail "no black bar below ($shot)"
  fi
}

readonly BLANK="srgb(239,239,239)" START_COLOUR="srgb(32,32,34)" # palette indices 225 and 29

# On the coloring screen, a click at the device place of screen pixel (300, 300), the sky of the first
# page, fills the sky there and at (620, 250) in the start colour. With "park", the pointer then leaves for
# the monitor's corner: a compositor draws it into the screenshot, where it would hide the filled sky.
check_click_fills() {
  local shot sky_x sky_y far_x far_y
  device_of 300 300
  sky_x=$DEVICE_X sky_y=$DEVICE_Y
  device_of 620 250
  far_x=$DEVICE_X far_y=$DEVICE_Y
  shot=$(screenshot before-fill)
  [[ $(colour_at "$shot" "$sky_x" "$sky_y") == "$BLANK" ]] || fail "the sky is not blank paper at $sky_x,$sky_y ($shot)"
  xdotool mousemove "$sky_x" "$sky_y" click 1
  [[ ${1:-} == park ]] && xdotool mousemove 0 0
  wait_for_colours after-fill "$START_COLOUR" "$sky_x,$sky_y" "$far_x,$far_y" ||
    fail "a click at $sky_x,$sky_y did not fill the sky there ($E2E_OUT/after-fill.png)"
}

# The first page was written since it was seeded.
check_page_saved() {
  (($(stat -c %Y "$FIRST_PAGE") > FIRST_PAGE_MTIME)) || fail "the page was not saved"
}

# Enter on the intro screen once it is drawn and at rest, then waits for the coloring screen: the sky of the first
# page on screen. With "again", Enter is pressed once more if the screen has not changed after 5 s: under heavy
# load weston at times does not pass a key that the X server gave it on to its client (Enter does nothing on the
# coloring screen).
enter_coloring_scaled() {
  local again=${1:-} pressed
  device_of 512 384
  xdotool mousemove "$DEVICE_X" "$DEVICE_Y"
  wait_for_painted_screen
  xdotool key Return
  pressed=$SECONDS
  device_of 300 300
  until shows_colour coloring "$BLANK" "$DEVICE_X,$DEVICE_Y"; do
    if [[ $again == again ]] && ((SECONDS - pressed >= 5)); then
      echo "Enter pressed again: the coloring screen did not come within 5 s"
      xdotool key Return
      again=
    fi
    ((SECONDS - pressed < E2E_SETTLE_SECONDS)) || fail "no coloring screen after Enter ($E2E_OUT/coloring.png)"
    sleep 0.1
  done
}

# Starts the program on a monitor of $1 (WIDTHxHEIGHT), with a window manager when $2 is "managed", and takes it
# to the coloring screen: the window covers the monitor and the screenshot coloring.png shows the placement.
start_full_screen() {
  start_xvfb "${1}x24"
  [[ ${2:-} == managed ]] && start_window_manager
  seed_pages
  picture_on "${1%x*}" "${1#*x}"
  start_tintwell
  wait_for_window "$TW_PID"
  wait_covering "$WINDOW_ID"
  enter_coloring_scaled
  check_placement "$E2E_OUT/coloring.png"
}

# Starts weston as a window of $1 (WIDTHxHEIGHT) covering the test's X server, which is as large; its socket goes
# to WAYLAND_DISPLAY, in the test's private runtime folder. With "xwayland" as $2 it serves X clients too, on the
# display in XWAYLAND_DISPLAY (weston picks a free number, as Xvfb does).
# weston's headless backend has no input seat, and SDL 2.26 crashes in SDL_Init without one; the X backend
# takes its seat from the X server, so xdotool's pointer and keys reach the program through weston.
start_weston() {
  command -v weston >/dev/null || skip "weston is not installed (scripts/install-deps.sh test installs it)"
  /usr/bin/python3 -c 'import Xlib' 2>/dev/null || skip "python3-xlib is not installed (scripts/install-deps.sh test installs it)"
  local config=$E2E_TMP/weston.ini options tries ready=
  # No panel, no lock screen and a background that is not black, so that a window that does not cover the
  # output shows.
  printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\nbackground-color=0xff336699\n' >"$config"
  options=(--backend=x11-backend.so --use-pixman --width="${1%x*}" --height="${1#*x}" --socket=tw-wayland
    --config="$config" --log="$E2E_OUT/weston.log")
  if [[ ${2:-} == xwayland ]]; then
    command -v Xwayland >/dev/null || skip "Xwayland is not installed (scripts/install-deps.sh test installs it)"
    options+=(--xwayland)
  fi
  weston "${options[@]}" >>"$E2E_OUT/weston.stderr.log" 2>&1 &
  WESTON_PID=$!
  E2E_SERVER_PIDS+=("$WESTON_PID")
  # Ready when its socket is there, its window covers the X screen and, with XWayland, it has named the display.
  for ((tries = 0; tries < E2E_STARTUP_SECONDS * 10; tries++)); do
    XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_OUT/weston.log" 2>/dev/null || true)
    if [[ -S $XDG_RUNTIME_DIR/tw-wayland && (${2:-} != xwayland || -n $XWAYLAND_DISPLAY) ]] &&
      [[ $(geometry_of "$(xdotool search --onlyvisible --class weston | head -n 1)" 2>/dev/null) == "$(geometry_of -root)" ]]; then
      ready=yes
      break
    fi
    kill -0 "$WESTON_PID" 2>/dev/null || fail "weston ended at start: $(tail -n 5 "$E2E_OUT/weston.log")"
    sleep 0.1
  done
  [[ -n $ready ]] || fail "weston was not ready within $E2E_STARTUP_SECONDS s"
  export WAYLAND_DISPLAY=tw-wayland
  refresh_weston_pointer
}

# weston at times misses the pointer's entry into its window while the window maps, and then holds its pointer
# at (0, 0) whatever the X pointer does. A grab and release of the pointer by another client makes the X server
# tell weston where the pointer is again.
refresh_weston_pointer() {
  /usr/bin/python3 - <<'PY'
from Xlib import X, display
d = display.Display()
d.screen().root.grab_pointer(False, 0, X.GrabModeAsync, X.GrabModeAsync, X.NONE, X.NONE, X.CurrentTime)
d.sync()
d.ungrab_pointer(X.CurrentTime)
d.sync()
PY
}

# Starts weston at $1 (WIDTHxHEIGHT) on a private X server as large, then the program on it: natively on Wayland
# with no X display, or, with "xwayland" as $2, as a desktop session starts it: both displays given and SDL
# choosing between them. Returns once it has painted (on X, once its window covers the output); DISPLAY then
# names the X server under weston, which shows the output and carries xdotool's input to it.
start_on_weston() {
  start_xvfb "${1}x24"
  start_weston "$1" "${2:-}"
  seed_pages
  picture_on "${1%x*}" "${1#*x}"
  local x_display=$DISPLAY
  if [[ ${2:-} == xwayland ]]; then
    export DISPLAY=$XWAYLAND_DISPLAY
    start_tintwell
    wait_for_window "$TW_PID"
    wait_covering "$WINDOW_ID"
    export DISPLAY=$x_display
  else
    unset DISPLAY
    SDL_VIDEODRIVER=wayland start_tintwell
    export DISPLAY=$x_display
    wait_for_painted_screen
  fi
}

# Once the program shows on weston's output: the coloring screen is placed whole and sharp, a click fills at its
# scaled place (the pointer parked, as weston draws it into the screenshot), and SIGTERM saves the page and ends the
# program with code 0.
check_under_weston() {
  enter_coloring_scaled again
  check_placement "$E2E_OUT/coloring.png"
  check_sharp "$E2E_OUT/coloring.png"
  check_click_fills park
  kill -TERM "$TW_PID"
  wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
  ((EXIT_CODE == 0)) || fail "after SIGTERM the program exited with $EXIT_CODE"
  check_page_saved
}

# Starts Xephyr, an X server shown as a window on the test's X server, at $1 (WIDTHxHEIGHT); from then on DISPLAY
# names it. Its screen changes size with `xrandr -s`, as when a monitor is swapped or its mode is changed.
start_xephyr() {
  local tool
  for tool in Xephyr xrandr; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh test installs it)"
  done
  local display_file=$E2E_TMP/xephyr-display pid tries
  Xephyr -displayfd 3 -resizeable -screen "$1" -nolisten tcp 3>"$display_file" 2>"$E2E_OUT/xephyr.log" &
  pid=$!
  E2E_SERVER_PIDS+=("$pid")
  for ((tries = 0; tries < E2E_STARTUP_SECONDS * 10; tries++)); do
    [[ -s $display_file ]] && DISPLAY=:$(tr -d '[:space:]' <"$display_file") xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || fail "Xephyr did not start: $(cat "$E2E_OUT/xephyr.log")"
    sleep 0.1
  done
  ((tries < E2E_STARTUP_SECONDS * 10)) || fail "Xephyr did not answer within $E2E_STARTUP_SECONDS s"
  export DISPLAY=:$(tr -d '[:space:]' <"$display_file")
}

# True when the picture is placed for the monitor picture_on was last given, in screenshot $1 taken now.
placed_now() {
  (check_placement "$(screenshot "$1")") 2>/dev/null
}

# Polls screenshots named $1 until the picture is placed for the monitor picture_on was last given.
wait_for_placement() {
  wait_until placed_now "$1" || check_placement "$(screenshot "$1")"
}

# Prints how many pairs of neighbouring blended pixels, how many blended pixels and how many line pixels the
# device line $2 (WIDTHxHEIGHT+X+Y) of screenshot $1 holds; paper and line are the page's only two colours.
blends_along() {
  convert "$1" -crop "$2" +repage txt:- | awk '
    /^#/ { next }
    { line = ($NF == "black" || $NF == "srgb(0,0,0)"); blend = (!line && $NF != "srgb(239,239,239)") }
    line { lines++ }
    blend { blends++ }
    blend && last { pairs++ }
    { last = blend }
    END { printf "%d %d %d\n", pairs, blends, lines }'
}

# On the coloring screen in screenshot $1, the page's line art is sharp, at a scale of at least 2 (where every
# line is wider than two device pixels): along device rows and columns through the middle of screen pixels,
# where only the other direction's edges can blend, no two neighbouring device pixels are both a blend of paper
# and line. At a whole factor none is a blend: every pixel is copied.
check_sharp() {
  local shot=$1 first_x first_y width height crop blends=0 lines=0 line pairs some ink whole
  whole=$(awk -v s="$SCALE" 'BEGIN { print (s == int(s)) ? "yes" : "" }')
  device_of 91 91
  first_x=$DEVICE_X first_y=$DEVICE_Y
  device_of 932 676
  width=$((DEVICE_X - first_x)) height=$((DEVICE_Y - first_y))
  for line in 150 301 452 600; do
    device_of "$line" "$line"
    for crop in "${width}x1+${first_x}+${DEVICE_Y}" "1x${height}+${DEVICE_X}+${first_y}"; do
      read -r pairs some ink < <(blends_along "$shot" "$crop")
      ((pairs == 0)) || fail "device line $crop through screen line $line: $pairs neighbouring blended pixels ($shot)"
      [[ -z $whole ]] || ((some == 0)) || fail "device line $crop: $some blended pixels at a whole factor ($shot)"
      blends=$((blends + some)) lines=$((lines + ink))
    done
  done
  # Lines cross those rows and columns: their edges are there to be seen.
  ((lines > 0)) || fail "no line art met ($shot)"
  [[ -n $whole ]] || ((blends > 0)) || fail "no edge of the line art met ($shot)"
}
