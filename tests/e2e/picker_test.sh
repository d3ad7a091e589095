#!/usr/bin/env bash
# The colour picker on the real screen: after Enter, clicking a tab and then a swatch changes what they show,
# and Q saves the page and quits with code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24

seed_pages
page=$FIRST_PAGE
old_mtime=$FIRST_PAGE_MTIME
cp "$page" "$E2E_TMP/page-before"

start_tintwell
wait_for_window "$TW_PID"
xdotool mousemove 500 400
wait_for_painted_screen
screenshot intro >/dev/null

# Saves the WIDTHxHEIGHT+X+Y area $2 of screenshot $1 as $1-$3.png.
crop() {
  convert "$E2E_OUT/$1.png" -crop "$2" +repage "$E2E_OUT/$1-$3.png"
}
# How many pixels of the crop named $3 differ between screenshots $1 and $2.
differing() {
  compare -metric AE "$E2E_OUT/$1-$3.png" "$E2E_OUT/$2-$3.png" null: 2>&1 || true
}
# Takes screenshot $1 and crops the controls the test watches from it.
look() {
  screenshot "$1" >/dev/null
  crop "$1" 60x65+663+9 tab5      # tab 2005
  crop "$1" 60x65+228+9 tab1      # tab 2001, selected at start
  crop "$1" 64x64+15+109 swatch0  # swatch 2008, selected at start
  crop "$1" 64x64+210+694 swatch12 # swatch 2020
}
# Clicks at ($1, $2), then moves the mouse onto the page so that no control keeps the focus.
click() {
  local before
  before=$(screen_sum)
  xdotool mousemove "$1" "$2" click 1
  wait_for_screen_change "$before"
  xdotool mousemove 500 400
  wait_for_still_screen
}

before=$(screen_sum)
xdotool key Return
wait_for_screen_change "$before"
kill -0 "$TW_PID" 2>/dev/null || fail "the program ended after Enter"
look start

click 693 41 # tab 2005
look tab
for part in tab5 tab1 swatch0 swatch12; do
  [[ $(differing start tab $part) -gt 0 ]] || fail "$part looks the same after tab 2005 was clicked"
done

click 242 726 # swatch 2020
look swatch
for part in swatch0 swatch12; do
  [[ $(differing tab swatch $part) -gt 0 ]] || fail "$part looks the same after swatch 2020 was clicked"
done
for part in tab5 tab1; do
  [[ $(differing tab swatch $part) -eq 0 ]] || fail "$part changed when a swatch was clicked"
done
# Choosing a swatch does not touch the page.
crop tab 844x588+90+90 page
crop swatch 844x588+90+90 page
[[ $(differing tab swatch page) -eq 0 ]] || fail "the page changed when a swatch was clicked"

# The ending screen closes itself after 3 s, so it is looked for without waiting for rest.
before=$(screen_sum)
xdotool key q
ending_up() {
  kill -0 "$TW_PID" 2>/dev/null || fail "Q ended the program without the ending screen"
  [[ $(screen_sum) != "$before" ]]
}
wait_until ending_up || fail "Q changed nothing on the screen"
xdotool key Return # passes the ending screen, unless it closed itself first
wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
[[ $EXIT_CODE -eq 0 ]] || fail "Q ended the program with code $EXIT_CODE"
new_mtime=$(stat -c %Y "$page")
((new_mtime > old_mtime)) || fail "Q did not write the page (mtime $new_mtime)"
cmp -s "$page" "$E2E_TMP/page-before" || fail "Q changed the bytes of a page that was not coloured"
echo "PASS: tab and swatch clicks show the new selection; Q saved the page and quit ($E2E_OUT)"
