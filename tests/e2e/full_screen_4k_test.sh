#!/usr/bin/env bash
# At 3840 x 2160 without a window manager: the picture covers the monitor's height, centred, and the page's
# line art stays sharp: along device rows and columns through the middle of screen pixels, where only the
# other direction's edges can blend, no two neighbouring device pixels are both a blend of paper and line.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/full_screen_lib.sh"
e2e_init "$@"
start_full_screen 3840x2160
shot=$E2E_OUT/coloring.png

# Prints how many pairs of neighbouring blended pixels, and how many blended pixels, the device line
# WIDTHxHEIGHT+X+Y of the screenshot holds; paper and line are the page's only two colours.
blends_along() {
  convert "$shot" -crop "$1" +repage txt:- | awk '
    /^#/ { next }
    { blend = ($NF != "srgb(239,239,239)" && $NF != "black" && $NF != "srgb(0,0,0)") }
    blend { blends++ }
    blend && last { pairs++ }
    { last = blend }
    END { printf "%d %d\n", pairs, blends }'
}

device_of 91 91
first_x=$DEVICE_X first_y=$DEVICE_Y
device_of 932 676
width=$((DEVICE_X - first_x)) height=$((DEVICE_Y - first_y))
total=0
for line in 150 301 452 600; do
  device_of "$line" "$line"
  read -r pairs blends < <(blends_along "${width}x1+${first_x}+${DEVICE_Y}")
  ((pairs == 0)) || fail "row through screen row $line: $pairs neighbouring blended pixels ($shot)"
  read -r pairs blends2 < <(blends_along "1x${height}+${DEVICE_X}+${first_y}")
  ((pairs == 0)) || fail "column through screen column $line: $pairs neighbouring blended pixels ($shot)"
  total=$((total + blends + blends2))
done
# Lines cross those rows and columns: their edges are there to be seen.
((total > 0)) || fail "no edge of the line art met ($shot)"

kill -TERM "$TW_PID"
wait_exit "$TW_PID" 15
((EXIT_CODE == 0)) || fail "after SIGTERM the program exited with $EXIT_CODE"
echo "PASS: 3840x2160: covered, centred, every edge of the page blends at most one device pixel"
