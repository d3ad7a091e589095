#!/usr/bin/env bash
# The about box and the ending screen on the real screen: I and the Info button show the about box and Enter
# closes it; Q saves the page, shows the ending screen, and its button ends the program with code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24

seed_pages
page=$FIRST_PAGE
old_mtime=$FIRST_PAGE_MTIME

start_tintwell
wait_for_window "$TW_PID"
enter_coloring_screen

# How many pixels of the WIDTHxHEIGHT+X+Y area $3 differ between screenshots $1 and $2.
differing() {
  convert "$E2E_OUT/$1.png" -crop "$3" +repage "$E2E_OUT/$1-area.png"
  convert "$E2E_OUT/$2.png" -crop "$3" +repage "$E2E_OUT/$2-area.png"
  compare -metric AE "$E2E_OUT/$1-area.png" "$E2E_OUT/$2-area.png" null: 2>&1 || true
}
about_area=360x360+332+204

screenshot coloring >/dev/null
for opener in key-i info-button; do
  before=$(screen_sum)
  if [[ $opener == key-i ]]; then
    xdotool key i
  else
    xdotool mousemove 949 45 click 1
  fi
  wait_for_screen_change "$before"
  screenshot "about-$opener" >/dev/null
  [[ $(differing coloring "about-$opener" $about_area) -gt 10000 ]] || fail "$opener showed no about box"
  before=$(screen_sum)
  xdotool key Return
  wait_for_screen_change "$before"
  kill -0 "$TW_PID" 2>/dev/null || fail "the program ended when the about box closed"
  screenshot "after-$opener" >/dev/null
  [[ $(differing coloring "after-$opener" $about_area) -lt 2000 ]] ||
    fail "the about box of $opener is still on the screen after Enter"
  xdotool mousemove 500 400
  wait_for_still_screen
  echo "ok: $opener shows the about box and Enter closes it"
done

# The ending screen closes itself after 3 s of the clock, however loaded the machine. So the program is stopped
# for each look (its sky in place of the frame at the top left), and the button is clicked while it is stopped:
# once it runs again it takes the click before its timer, which comes only when no input waits.
frame=$(colour_at "$E2E_OUT/coloring.png" 5 5)
xdotool key q
ending_up() {
  kill -STOP "$TW_PID" 2>/dev/null || fail "Q ended the program without the ending screen"
  [[ $(colour_at "$(screenshot ending)" 5 5) != "$frame" ]] && return 0
  kill -CONT "$TW_PID"
  return 1
}
wait_until ending_up || fail "Q showed no ending screen"
[[ $(differing coloring ending 1024x768+0+0) -gt 100000 ]] || fail "Q showed no ending screen"
new_mtime=$(stat -c %Y "$page")
((new_mtime > old_mtime)) || fail "the page was not saved before the ending screen (mtime $new_mtime)"
xdotool mousemove 512 722 click 1
kill -CONT "$TW_PID"
wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
[[ $EXIT_CODE -eq 0 ]] || fail "the ending screen's button ended the program with code $EXIT_CODE"
echo "PASS: I and Info show the about box, Enter closes it; Q saves, shows the ending screen, its button quits ($E2E_OUT)"
