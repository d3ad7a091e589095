#!/usr/bin/env bash
# Presses during a fill on the real screen are dropped: a click on another region and a key, given while the
# sky still fills, leave that region blank and the page where it was once the fill has ended.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24
seed_pages
start_tintwell
wait_for_window "$TW_PID"
enter_coloring_screen
readonly BLANK="srgb(239,239,239)" START_COLOUR="srgb(32,32,34)"
readonly SKY=300,300 FAR_SKY=915,110 GRASS=700,600 TITLE=512,722
shot=$(screenshot before)
for point in $SKY $FAR_SKY $GRASS; do
  [[ $(colour_at "$shot" "${point%,*}" "${point#*,}") == "$BLANK" ]] || fail "$point is not blank paper at the start ($shot)"
done
title_before=$(convert "$shot" -crop 180x30+422+707 +repage rgb:- | md5sum)

# The sky is one big region: its wave takes long enough to press into.
xdotool mousemove ${SKY/,/ } click 1
wait_until shows_colour started "$START_COLOUR" $SKY || fail "the fill did not start"
xdotool mousemove ${GRASS/,/ } click 1 key Next
# The far end of the sky still blank after the presses: they came during the fill.
shows_colour during "$BLANK" $FAR_SKY || skip "the fill ended before the presses came (a very slow machine)"

wait_for_colours after "$START_COLOUR" $SKY $FAR_SKY || fail "the sky did not fill (see $E2E_OUT/after.png)"
wait_for_still_screen
shot=$(screenshot settled)
[[ $(colour_at "$shot" ${GRASS/,/ }) == "$BLANK" ]] || fail "the click during the fill was carried out after it ($shot)"
title_after=$(convert "$shot" -crop 180x30+422+707 +repage rgb:- | md5sum)
[[ $title_before == "$title_after" ]] || fail "Page Down during the fill turned the page ($shot)"
kill -0 "$TW_PID" 2>/dev/null || fail "the program ended"
echo "PASS: a click and Page Down during the fill were dropped ($shot)"
