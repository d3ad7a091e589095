#!/usr/bin/env bash
# The page is written soon after a fill, so a kill -9 right after it loses nothing: the page file holds the
# fill and is a whole page.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24
seed_pages

start_tintwell
wait_for_window "$TW_PID"
enter_coloring_screen
before=$(screen_sum)
size=$(stat -c %s "$FIRST_PAGE")
xdotool mousemove 300 300 click 1
wait_for_screen_change "$before"

# The sky at screen (300, 300) is page point (210, 210); rows are stored bottom first after 1078 bytes of headers.
readonly SKY_OFFSET=$((1078 + (587 - 210) * 844 + 210)) START_COLOUR=29
sky() { od -An -tu1 -j "$SKY_OFFSET" -N1 "$FIRST_PAGE" | tr -d ' '; }
written() { [[ $(stat -c %Y "$FIRST_PAGE") != "$FIRST_PAGE_MTIME" && $(sky) == "$START_COLOUR" ]]; }
wait_until written || true  # the checks below say what is missing
kill -KILL "$TW_PID"
wait "$TW_PID" 2>/dev/null || true

[[ $(sky) == "$START_COLOUR" ]] || fail "after kill -9 the page file does not hold the fill (sky is $(sky))"
[[ $(stat -c %s "$FIRST_PAGE") == "$size" ]] || fail "the page file is not whole ($(stat -c %s "$FIRST_PAGE") bytes)"
[[ -z $(find "$E2E_WORK/SaveTW17" -name '*.tmp') ]] || fail "a half-written page was left: $(ls "$E2E_WORK/SaveTW17")"
echo "PASS: the fill was in the page file when the program was killed"
