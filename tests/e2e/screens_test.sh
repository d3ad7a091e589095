#!/usr/bin/env bash
# The real program's screens equal the headless rendering pixel for pixel: the intro screen, the coloring
# screen, and the pages and titles that Down and Up turn to.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24

pages=$(dirname "$E2E_BINARY")/data/SaveTW17
[[ -d $pages ]] || fail "no pages at $pages (the build writes them)"
renderer=$(dirname "$E2E_BINARY")/tools/tw_render_screens
[[ -x $renderer ]] || fail "no headless renderer at $renderer (the build makes it)"

# The headless copy runs first and alone: both copies take the same single-instance lock.
headless=$E2E_TMP/headless
mkdir "$headless"
cp -r "$pages" "$headless/"
(cd "$headless" && "$renderer" "$headless") || fail "the headless renderer failed"
for name in intro coloring next-page previous-page; do
  cp "$headless/$name.png" "$E2E_OUT/headless-$name.png"
done

cp -r "$pages" "$E2E_WORK/"
start_tintwell
wait_for_window "$TW_PID"
# Where the renderer keeps its pointer too: on the frame, over no control.
xdotool mousemove 5 5

# True when screenshot $1 equals the headless picture of the same name; how many pixels differ goes to DIFFERING.
same_as_headless() {
  screenshot "$1" >/dev/null
  DIFFERING=$(compare -metric AE "$E2E_OUT/$1.png" "$E2E_OUT/headless-$1.png" "$E2E_OUT/$1-diff.png" 2>&1) &&
    [[ $DIFFERING == 0 ]]
}

# Waits until screenshot $1 equals the headless picture of the same name.
expect_screen() {
  local name=$1
  DIFFERING=unknown
  wait_until same_as_headless "$name" && { rm -f "$E2E_OUT/$name-diff.png"; return 0; }
  fail "$name: $DIFFERING pixels differ from the headless rendering (see $E2E_OUT/$name-diff.png)"
}

# How many pixels of the title strip differ between screenshots $1 and $2.
title_difference() {
  local name
  for name in "$1" "$2"; do
    convert "$E2E_OUT/$name.png" -crop 196x40+414+705 +repage "$E2E_OUT/$name-title.png"
  done
  compare -metric AE "$E2E_OUT/$1-title.png" "$E2E_OUT/$2-title.png" null: 2>&1 || true
}

expect_screen intro
xdotool key Return
expect_screen coloring
xdotool key Down
expect_screen next-page
[[ $(title_difference coloring next-page) -gt 0 ]] ||
  fail "Down showed the same title strip"
xdotool key Up
expect_screen previous-page
[[ $(title_difference coloring previous-page) -eq 0 ]] ||
  fail "Up did not bring back the first page's title strip"

kill -0 "$TW_PID" 2>/dev/null || fail "the program ended while turning pages"
echo "PASS: intro, coloring, Down and Up screens equal the headless rendering ($E2E_OUT)"
