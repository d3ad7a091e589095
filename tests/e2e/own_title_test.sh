#!/usr/bin/env bash
# A page imported with a title of its own shows that title on its strip in the real window, drawn on a blank
# strip of the slot's colour with white letters in a dark outline; a title too long for the strip is cut to
# fit inside it; --restore brings back the slot's own strip.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24
seed_pages
for tool in identify compare; do command -v "$tool" >/dev/null || skip "$tool is not installed"; done

cat >"$E2E_TMP/frog.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">
  <circle cx="200" cy="150" r="120" fill="none" stroke="black" stroke-width="4"/>
  <circle cx="200" cy="150" r="50" fill="none" stroke="black" stroke-width="4"/>
</svg>
SVG
import_page() {
  (cd "$E2E_WORK" && "$E2E_BINARY" --import "$E2E_TMP/frog.svg" --page 1 "$@") >"$E2E_OUT/import.out" 2>&1 ||
    fail "the import failed: $(cat "$E2E_OUT/import.out")"
}

# The strip, as the window shows it at (414, 705), 196 x 40, saved as $E2E_OUT/$1-strip.png.
strip_of() {
  local name=$1
  start_tintwell
  wait_for_window "$TW_PID"
  enter_coloring_screen
  convert "$(screenshot "$name")" -crop 196x40+414+705 +repage "$E2E_OUT/$name-strip.png"
  kill "$TW_PID"
  wait_exit "$TW_PID" 10
}

# How many pixels differ between the 30 columns from x $3 of strips $1 and $2.
columns_differ() {
  convert "$1" -crop "30x40+$3+0" +repage "$E2E_TMP/a.png"
  convert "$2" -crop "30x40+$3+0" +repage "$E2E_TMP/b.png"
  compare -metric AE "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1 || true
}

# How many pixels of the strip are near a colour: the letters' white and the outline's ink.
count_near() {
  convert "$1" -fuzz 12% -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:
}

strip_of shipped
shipped=$E2E_OUT/shipped-strip.png
import_page --title "Froggy"
strip_of froggy
own=$E2E_OUT/froggy-strip.png
[[ $(compare -metric AE "$shipped" "$own" null: 2>&1 || true) -gt 200 ]] || fail "the strip still shows the slot's title"
(($(count_near "$own" 'srgb(255,255,255)') > 150)) || fail "no white letters on the strip (see $own)"
(($(count_near "$own" 'srgb(51,38,77)') > 150)) || fail "no dark outline round the letters (see $own)"
# The strip's rounded ends and stars are those of a shipped strip: the left 30 columns match.
left_diff=$(columns_differ "$shipped" "$own" 0)
((left_diff < 20)) || fail "the strip's left end differs from a shipped strip's ($left_diff pixels)"

import_page --title "A Very Long Title For A Very Small Strip Indeed"
strip_of long
long=$E2E_OUT/long-strip.png
for end in 0 166; do
  ends=$(columns_differ "$shipped" "$long" "$end")
  ((ends < 20)) || fail "a long title runs over the strip's end at x $end ($ends pixels; see $long)"
done

export TINTWELL17_DATA_DIR=$(dirname "$E2E_BINARY")/data
(cd "$E2E_WORK" && "$E2E_BINARY" --restore --page 1) >/dev/null 2>&1 || fail "the restore failed"
strip_of restored
restored=$E2E_OUT/restored-strip.png
[[ $(compare -metric AE "$shipped" "$restored" null: 2>&1 || true) -eq 0 ]] || fail "--restore did not bring back the slot's strip"
echo "PASS: the own title is drawn on the strip, a long one fits, and --restore brings back the slot's"
