#!/usr/bin/env bash
# Colouring with the keyboard alone on the real program: with keyboard = on and the pointer parked on the black
# bar outside the picture, Space fills the ringed region (the sky of the first page, its largest), Tab chooses
# the next swatch, Space fills the sky again in it, and the page saved at Quit holds the fills and no ring.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
# 1024 x 768 shown 1.25 times as large: 1280 x 960 from y = 32, black bars above and below.
start_xvfb 1280x1024x24
seed_pages
export XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -p "$XDG_CONFIG_HOME/tintwell17"
echo "keyboard = on" >"$XDG_CONFIG_HOME/tintwell17/settings.conf"
export SDL_AUDIODRIVER=dummy

readonly BLANK="srgb(239,239,239)" START_COLOUR="srgb(32,32,34)" NEXT_COLOUR="srgb(1,53,131)" # indices 225, 29, 30
readonly ORANGE="srgb(255,147,19)" # the palette's nearest to the orange of a chosen swatch
# The device point of screen pixel ($1, $2).
at() { echo "$((($1 * 5 + 2) / 4)),$((32 + ($2 * 5 + 2) / 4))"; }
pointer() { xdotool getmouselocation | sed -E 's/x:([0-9]+) y:([0-9]+).*/\1,\2/'; }

start_tintwell
wait_for_window "$TW_PID"
# Once the program is a client: the X server puts the pointer back in the middle when its last client leaves.
xdotool mousemove 640 5
wait_for_painted_screen
before=$(screen_sum)
xdotool key Return
wait_for_screen_change "$before"
# The ring's orange band lies three to five pixels inside the sky's top edge, page row 6.
wait_for_colours ring "$ORANGE" "$(at 400 99)" || fail "no ring round the sky (see $E2E_OUT/ring.png)"
wait_for_colours blank "$BLANK" "$(at 300 300)" "$(at 620 250)" || fail "the sky is not blank (see $E2E_OUT/blank.png)"

xdotool key space
wait_for_colours filled "$START_COLOUR" "$(at 300 300)" "$(at 620 250)" ||
  fail "Space did not fill the sky in the chosen colour (see $E2E_OUT/filled.png)"
# Keys pressed while the wave runs are dropped, as clicks are: wait for its end.
wait_for_still_screen
xdotool key Tab
xdotool key space
wait_for_colours refilled "$NEXT_COLOUR" "$(at 300 300)" "$(at 620 250)" ||
  fail "Tab and Space did not fill the sky in the next swatch's colour (see $E2E_OUT/refilled.png)"
wait_for_still_screen
shot=$(screenshot refilled)
[[ $(colour_at "$shot" $(at 190 180 | tr , ' ')) == "$BLANK" ]] || fail "the fill leaked into the sun (see $shot)"
[[ $(pointer) == "640,5" ]] || fail "the pointer moved to $(pointer)"

# The about box names the mode in its small print (kept as a screenshot to look at).
before=$(screen_sum)
xdotool key i
wait_for_screen_change "$before"
screenshot about >/dev/null
before=$(screen_sum)
xdotool key Return
wait_for_screen_change "$before"

before=$(screen_sum)
xdotool key q
wait_for_screen_change "$before"
xdotool key Return
wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
[[ $EXIT_CODE -eq 0 ]] || fail "the program ended with code $EXIT_CODE"
# Saved bottom row first after 1078 bytes of headers: the sky at page point (210, 210) holds index 30, and the
# page holds nothing but outline, blank paper and that colour: no ring.
sky=$(od -An -tu1 -v -j $((1078 + (587 - 210) * 844 + 210)) -N1 "$FIRST_PAGE" | tr -d ' ')
[[ $sky == 30 ]] || fail "the saved sky holds index $sky, not 30"
indices=$(od -An -tu1 -v -j 1078 "$FIRST_PAGE" | tr -s ' ' '\n' | grep . | sort -un | tr '\n' ' ')
[[ $indices == "0 30 225 " ]] || fail "the saved page holds the indices $indices"
echo "PASS: keyboard alone filled the sky twice, in two swatches, with the pointer parked outside ($shot)"
