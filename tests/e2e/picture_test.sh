#!/usr/bin/env bash
# The real program writes the coloured page into the pictures folder when the child turns the page: the shape
# filled on screen is filled in the picture, and unpainted paper is white.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24
seed_pages

picture="$HOME/Pictures/Tintwell 17/Happy Farm.png"
start_tintwell
wait_for_window "$TW_PID"
enter_coloring_screen
readonly START_COLOUR="srgb(32,32,34)" # palette index 29

# The sky of the farm page, as in the fill test; the picture counts from the page's corner at (90, 90).
# Keys pressed while the fill still runs are dropped after it, so the test waits until the screen is still.
before=$(screen_sum)
xdotool mousemove 300 300 click 1
wait_for_screen_change "$before"
shot=$(screenshot filled)
[[ $(colour_at "$shot" 620 250) == "$START_COLOUR" ]] || fail "the sky was not filled (see $shot)"
[[ ! -e $picture ]] || fail "a picture was written before the page was saved"

xdotool key Down
wait_until test -s "$picture" || fail "no picture at $picture after the page turn: $(cat "$(stderr_of 1)")"
cp "$picture" "$E2E_OUT/picture.png"
[[ $(identify -format '%wx%h' "$picture") == 844x588 ]] || fail "the picture is $(identify -format '%wx%h' "$picture")"
[[ $(colour_at "$picture" 210 210) == "$START_COLOUR" && $(colour_at "$picture" 530 160) == "$START_COLOUR" ]] ||
  fail "the filled sky is not in the picture (see $E2E_OUT/picture.png)"
[[ $(colour_at "$picture" 100 90) == "srgb(255,255,255)" ]] || fail "the unpainted sun is not white in the picture"
[[ $(colour_at "$picture" 0 0) == "srgb(0,0,0)" ]] || fail "the page's outline is not black in the picture"
kill -0 "$TW_PID" 2>/dev/null || fail "the program ended"
echo "PASS: the page turn wrote $picture with the filled sky and white paper"
