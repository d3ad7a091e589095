#!/usr/bin/env bash
# On a machine where things are missing the real program goes on and tells the grown-up: no sound device, no music
# file, a print service that is down, a FIFO where a page should be; and a click beside the about box leaves Escape
# with it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24

seed_pages
rm -f "$E2E_WORK/SaveTW17/p0008.t17"
mkfifo "$E2E_WORK/SaveTW17/p0008.t17"
# Nothing listens on port 1: the print service is down.
export CUPS_SERVER=127.0.0.1:1
export SDL_AUDIODRIVER=no-such-driver

start_tintwell
stderr=$(stderr_of "$E2E_COPIES")
wait_for_window "$TW_PID"
enter_coloring_screen

wait_for_line "$stderr" "sound: no sound device could be opened"
wait_for_line "$stderr" "music: $E2E_WORK/tintwell17.mid cannot be played: File cannot be loaded for reading."

xdotool key p
wait_for_line "$stderr" "printing: the print service at 127.0.0.1 port 1 is not running or cannot be reached"

xdotool key Down
wait_for_line "$stderr" "page $E2E_WORK/SaveTW17/p0008.t17 cannot be loaded (it is not a regular file): kept as"
# The blank page is written after the line is told.
kept_aside() { [[ -p $E2E_WORK/SaveTW17/p0008.t17.bad && -f $E2E_WORK/SaveTW17/p0008.t17 ]]; }
wait_until kept_aside ||
  fail "the FIFO was not kept aside and replaced: $(ls -l "$E2E_WORK/SaveTW17")"
wait_for_colours blank-page "srgb(239,239,239)" 500,400 ||
  fail "no blank page at (500, 400): $(colour_at "$E2E_OUT/blank-page.png" 500 400)"
# The blank page is drawn: the next key reaches the coloring screen, not the page turn.
wait_for_still_screen

# The about box keeps the keyboard after a click on the page beside it.
before=$(screen_sum)
xdotool key i
wait_for_screen_change "$before"
about=$(screenshot about)
xdotool mousemove 150 400 click 1
wait_for_still_screen
xdotool key Escape
wait_for_still_screen
after=$(screenshot after-escape)
[[ $(colour_at "$about" 500 400) != "$(colour_at "$after" 500 400)" ]] || fail "Escape did not close the about box"
kill -0 "$TW_PID" 2>/dev/null || fail "the program ended"
lines=$(grep -c '' "$stderr")
((lines == 4)) || fail "expected four lines on stderr, got $lines: $(cat "$stderr")"
echo "PASS"
