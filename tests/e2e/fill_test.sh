#!/usr/bin/env bash
# A click on the real screen fills the region in the chosen colour, with its start sound. No music file is
# given, so what SDL's disk audio driver records is the sound effects alone.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24
command -v sox >/dev/null || skip "sox is not installed (scripts/install-deps.sh test installs it)"
seed_pages

export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE=$E2E_OUT/audio.raw
rm -f "$SDL_DISKAUDIOFILE"

start_tintwell
wait_for_window "$TW_PID"
enter_coloring_screen
readonly BLANK="srgb(239,239,239)" START_COLOUR="srgb(32,32,34)" # palette indices 225 and 29
wait_for_colours before "$BLANK" 300,300 || fail "the sky of the first page is not blank paper ($E2E_OUT/before.png)"

# The sky of the farm page: one region, big enough for the wave to take a while.
before=$(screen_sum)
xdotool mousemove 300 300 click 1
wait_for_screen_change "$before"
shot=$(screenshot after)
[[ $(colour_at "$shot" 300 300) == "$START_COLOUR" && $(colour_at "$shot" 620 250) == "$START_COLOUR" ]] ||
  fail "the sky was not filled with the chosen colour (see $shot)"
[[ $(colour_at "$shot" 190 180) == "$BLANK" ]] || fail "the fill leaked into the sun (see $shot)"

loudest=$(sox -t raw -r 48000 -e floating-point -b 32 -c 2 "$SDL_DISKAUDIOFILE" -n stat 2>&1 |
  awk '/^Maximum amplitude/ { print $3 }')
awk -v a="${loudest:-0}" 'BEGIN { exit !(a > 0.01) }' || fail "the fill made no sound (loudest sample ${loudest:-none})"
kill -0 "$TW_PID" 2>/dev/null || fail "the program ended"
echo "PASS: the sky filled in the start colour; loudest sample $loudest ($shot)"
