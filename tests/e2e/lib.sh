# Shared by the end-to-end tests: a private X server, a fresh working folder and helpers that drive the real binary.
# A test sources this file and calls `e2e_init "$@"` with the arguments BINARY OUTPUT_FOLDER.
set -euo pipefail
shopt -s inherit_errexit

readonly E2E_SKIP=77
readonly E2E_WINDOW_NAME='Tintwell 17'
readonly E2E_STARTUP_SECONDS=30   # generous: the sanitizer build starts slowly
# How long a screen may take to answer an input and come to rest; generous, since a test waits only as long as
# the program takes. A process that runs longer than E2E_IDLE_NS in 0.3 s, or waits for a CPU longer than
# E2E_HELD_NS, is not at rest (a timer's wake-ups each wait a few milliseconds on a loaded machine).
readonly E2E_SETTLE_SECONDS=30 E2E_IDLE_NS=15000000 E2E_HELD_NS=200000000

E2E_PIDS=()
E2E_SERVER_PIDS=()  # servers a test starts on top of Xvfb; stopped before it, so they remove their lock files
E2E_XVFB_PID=
E2E_COPIES=0

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

skip() {
  echo "SKIP: $*"
  exit "$E2E_SKIP"
}

e2e_init() {
  [[ $# -eq 2 ]] || fail "usage: $0 BINARY OUTPUT_FOLDER"
  E2E_BINARY=$(readlink -f "$1")
  [[ -x $E2E_BINARY ]] || fail "no program at $1"
  E2E_OUT=$2
  mkdir -p "$E2E_OUT"
  rm -f "$E2E_OUT"/*.png "$E2E_OUT"/*.log

  E2E_TMP=$(mktemp -d)
  trap e2e_cleanup EXIT
  E2E_WORK=$E2E_TMP/work
  mkdir "$E2E_WORK"
  # The program's single-instance lock lives here: private, so tests never meet each other or a running copy.
  export XDG_RUNTIME_DIR=$E2E_TMP/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"

  # A home of its own, so that the pictures of saved pages never reach the real pictures folder.
  export HOME=$E2E_TMP/user
  mkdir "$HOME"
  unset XDG_CONFIG_HOME

  # Only the X server this test starts may be seen, and no sound card is touched.
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER DISPLAY
  export XAUTHORITY=$E2E_TMP/no-xauthority
  export SDL_AUDIODRIVER=dummy
}

e2e_cleanup() {
  local status=$? pid
  for pid in "${E2E_PIDS[@]}"; do
    { kill -KILL "$pid" && wait "$pid"; } 2>/dev/null || true
  done
  for pid in "${E2E_SERVER_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [[ -n $E2E_XVFB_PID ]]; then
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
  fi
  if [[ $status -ne 0 && $status -ne $E2E_SKIP ]]; then
    local log
    for log in "$E2E_OUT"/tintwell-*.log; do
      [[ -s $log ]] && { echo "--- $log"; tail -n 40 "$log"; } >&2
    done
  fi
  rm -rf "$E2E_TMP"
  exit "$status"
}

# Starts an X server on a display number it picks itself, so tests can run side by side. $1, when given, is
# the screen as WIDTHxHEIGHTxDEPTH; 1024x768x24 shows the program's screen pixel for pixel.
start_xvfb() {
  local screen=${1:-1280x1024x24}
  local tool
  for tool in Xvfb xdpyinfo xdotool xwininfo import convert; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh test installs it)"
  done
  local display_file=$E2E_TMP/display
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$display_file" 2>"$E2E_OUT/xvfb.log" &
  E2E_XVFB_PID=$!
  local deadline=$((SECONDS + E2E_STARTUP_SECONDS))
  until [[ -s $display_file ]]; do
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$E2E_OUT/xvfb.log")"
    ((SECONDS < deadline)) || fail "Xvfb chose no display within $E2E_STARTUP_SECONDS s"
    sleep 0.1
  done
  export DISPLAY=:$(tr -d '[:space:]' <"$display_file")
  until xdpyinfo >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "Xvfb on $DISPLAY does not answer"
    sleep 0.1
  done
}

# Starts a copy of the program in the working folder; its id goes to TW_PID, its output to a log beside the screenshots.
start_tintwell() {
  local log=$E2E_OUT/tintwell-$((++E2E_COPIES)).log
  # A background job of a script ignores SIGINT; give the program the disposition a terminal would.
  (cd "$E2E_WORK" && exec env --default-signal=INT,QUIT "$E2E_BINARY" >"$log" 2>"${log%.log}.stderr.log") &
  TW_PID=$!
  E2E_PIDS+=("$TW_PID")
}

# Starts a copy with SDL's disk driver writing to $SDL_DISKAUDIOFILE and ends it (SIGKILL, so nothing more is
# written) once $1 seconds of 32-bit float stereo at 48 kHz are recorded, or after $2 seconds; false if fewer came.
record_disk_audio() {
  local want=$(($1 * 48000 * 8)) quarters=$(($2 * 4))
  rm -f "$SDL_DISKAUDIOFILE"
  start_tintwell
  wait_for_window "$TW_PID"
  while ((quarters-- > 0)) && (($(stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0) < want)); do
    sleep 0.25
  done
  kill -KILL "$TW_PID"
  wait "$TW_PID" 2>/dev/null || true
  (($(stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0) >= want))
}

stderr_of() {  # the stderr log of the copy started as number $1
  echo "$E2E_OUT/tintwell-$1.stderr.log"
}

# Waits up to $2 seconds for process $1 to end and puts its exit status in EXIT_CODE.
wait_exit() {
  local pid=$1 tenths=$(($2 * 10))
  while kill -0 "$pid" 2>/dev/null; do
    ((tenths-- > 0)) || fail "process $pid still running after $2 s"
    sleep 0.1
  done
  EXIT_CODE=0
  wait "$pid" || EXIT_CODE=$?
}

# Waits until copy $1 shows a mapped window named like the program; its id goes to WINDOW_ID.
wait_for_window() {
  local pid=$1 deadline=$((SECONDS + E2E_STARTUP_SECONDS))
  while ((SECONDS < deadline)); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its window"
    if WINDOW_ID=$(timeout 1 xdotool search --sync --onlyvisible --name "^$E2E_WINDOW_NAME\$" | head -n 1) &&
      [[ -n $WINDOW_ID ]]; then
      return 0
    fi
  done
  fail "no window named '$E2E_WINDOW_NAME' within $E2E_STARTUP_SECONDS s"
}

visible_window_count() {
  { xdotool search --onlyvisible --name "^$E2E_WINDOW_NAME\$" || true; } | grep -c . || true
}

# Prints WIDTHxHEIGHT+X+Y of window $1 (or of the root window with -root) as the X server places it.
geometry_of() {
  local target=(-id "$1")
  [[ $1 == -root ]] && target=(-root)
  xwininfo "${target[@]}" | awk '
    /Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF }
    /^ *Height:/ { h = $NF }
    END { printf "%dx%d+%d+%d\n", w, h, x, y }'
}

# Saves the whole X screen as $E2E_OUT/$1.png and prints the file's path.
screenshot() {
  local file=$E2E_OUT/$1.png
  import -window root "$file"
  echo "$file"
}

# A fingerprint of what the X screen shows now.
screen_sum() {
  import -window root rgb:- | md5sum
}

# What the main threads of the program (its UI thread) and of the X server have done so far: nanoseconds on a CPU and waiting
# for one, a pair a process. Empty where the kernel keeps no such count.
scheduler_counts() {
  local pid
  for pid in ${TW_PID:-} $E2E_XVFB_PID; do
    [[ -r /proc/$pid/task/$pid/schedstat ]] || continue
    cut -d' ' -f1,2 "/proc/$pid/task/$pid/schedstat" 2>/dev/null || true
  done
}

# True when, between the counts $1 and $2, neither process ran for more than a few milliseconds, nor waited for a
# CPU for most of the time: both had nothing to do. A drawing that a busy machine holds up shows as waiting.
idle_between() {
  paste -d' ' <(echo "$1") <(echo "$2") |
    awk -v run="$E2E_IDLE_NS" -v held="$E2E_HELD_NS" '$3 - $1 > run || $4 - $2 > held { busy = 1 } END { exit busy }'
}

# Waits up to $1 seconds ($E2E_SETTLE_SECONDS by default) until the screen has come to rest: two looks 0.3 s
# apart show the same screen, and in between the program's UI thread and the X server sat idle. A still screen
# alone is not enough where every core is busy: a paint or an animation may be held up for longer than the look
# takes. 0.3 s outlasts the longest pause the program makes on purpose (a button's flash and the wait after it).
# Work on another thread or in another process (the printers asked of the print service) is not seen: wait for
# its result instead.
wait_for_still_screen() {
  local seconds=${1:-$E2E_SETTLE_SECONDS} deadline last now before after
  deadline=$((SECONDS + seconds))
  now=$(screen_sum)
  while :; do
    last=$now
    before=$(scheduler_counts)
    sleep 0.3
    after=$(scheduler_counts)
    now=$(screen_sum)
    [[ $now == "$last" ]] && idle_between "$before" "$after" && return 0
    ((SECONDS < deadline)) || fail "the screen did not settle within $seconds s"
  done
}

# Waits up to $2 seconds ($E2E_SETTLE_SECONDS by default) until the screen differs from fingerprint $1 (taken
# with screen_sum before an input) and then comes to rest: the program has answered the input and finished drawing.
wait_for_screen_change() {
  local before=$1 seconds=${2:-$E2E_SETTLE_SECONDS} deadline
  deadline=$((SECONDS + seconds))
  while [[ $(screen_sum) == "$before" ]]; do
    ((SECONDS < deadline)) || fail "the screen did not change within $seconds s"
    sleep 0.05
  done
  wait_for_still_screen "$seconds"
}

# Waits until the program has painted its first screen, which has many colours where the bare X screen has
# one or two, and has stopped drawing.
wait_for_painted_screen() {
  local deadline=$((SECONDS + E2E_STARTUP_SECONDS))
  until (($(import -window root miff:- | convert - -format %k info:) > 16)); do
    ((SECONDS < deadline)) || fail "nothing was painted within $E2E_STARTUP_SECONDS s"
    sleep 0.1
  done
  wait_for_still_screen
}

# Copies the shipped pages into the working folder. FIRST_PAGE is the page the program opens on and Q saves;
# its time is set in the past so that a save shows in FIRST_PAGE_MTIME.
seed_pages() {
  local pages
  pages=$(dirname "$E2E_BINARY")/data/SaveTW17
  [[ -d $pages ]] || fail "no pages at $pages (the build writes them)"
  cp -r "$pages" "$E2E_WORK/"
  FIRST_PAGE=$E2E_WORK/SaveTW17/p0004.t17
  [[ -f $FIRST_PAGE ]] || fail "no first page at $FIRST_PAGE"
  touch -d '2001-01-01 00:00' "$FIRST_PAGE"
  FIRST_PAGE_MTIME=$(stat -c %Y "$FIRST_PAGE")
}

# From the intro screen to the coloring screen, with the pointer over the drawing area, once it is drawn.
enter_coloring_screen() {
  xdotool mousemove 500 400
  wait_for_painted_screen
  local before
  before=$(screen_sum)
  xdotool key Return
  wait_for_screen_change "$before"
}

# The colour of picture $1 at ($2, $3), as ImageMagick names it, e.g. srgb(239,239,239).
colour_at() {
  convert "$1" -format "%[pixel:p{$2,$3}]" info:
}

# Runs "$@" every 0.1 s until it succeeds; false once $E2E_SETTLE_SECONDS have passed without.
wait_until() {
  local deadline=$((SECONDS + E2E_SETTLE_SECONDS))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Waits for a line holding $2 in file $1 (a copy's stderr, a command's output).
wait_for_line() {
  wait_until grep -qF -- "$2" "$1" || fail "no line with '$2' in $1 within $E2E_SETTLE_SECONDS s: $(cat "$1")"
  echo "ok: $(grep -F -- "$2" "$1" | head -n 1)"
}

# True when screenshot $1, taken now, shows colour $2 at every point X,Y after them.
shows_colour() {
  local shot colour=$2 point
  shot=$(screenshot "$1")
  shift 2
  for point; do
    [[ $(colour_at "$shot" "${point%,*}" "${point#*,}") == "$colour" ]] || return 1
  done
}

# Waits until the screen shows colour $2 at every point X,Y after them; false if it never does. The last look
# stays as screenshot $1.
wait_for_colours() {
  wait_until shows_colour "$@"
}

# For the page command through the installed launcher: $E2E_LAUNCHER runs it on a pages folder of the test's
# own, seeded from the build's shipped pages; $E2E_PAGE3 is page 3's file there.
use_page_command() {
  E2E_LAUNCHER=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")/../../scripts/tintwell17-launcher.sh")
  local shipped
  shipped=$(dirname "$E2E_BINARY")/data
  [[ -f $shipped/SaveTW17/p0009.t17 ]] || fail "no shipped pages at $shipped (the build writes them)"
  export XDG_DATA_HOME=$E2E_TMP/data TINTWELL17_DATA_DIR=$shipped TINTWELL17_BINARY=$E2E_BINARY
  E2E_PAGE3=$XDG_DATA_HOME/tintwell17/SaveTW17/p0009.t17
}
