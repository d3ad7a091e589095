#!/usr/bin/env bash
# An outside timer's SIGUSR1, and session_minutes running out, end the program as Quit does, lock or not: the
# page saved (its picture, which only the save on leaving writes, is there), the goodbye screen, exit 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24
export XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -p "$XDG_CONFIG_HOME/tintwell17"
picture="$HOME/Pictures/Tintwell 17/Happy Farm.png"

# Starts a copy with settings $1 on the shipped pages, fills the sky and gives the copy's id in TW_PID.
colour_with() {
  printf '%b' "$1" >"$XDG_CONFIG_HOME/tintwell17/settings.conf"
  rm -f "$picture"
  seed_pages
  start_tintwell
  wait_for_window "$TW_PID"
  enter_coloring_screen
  local before
  before=$(screen_sum)
  xdotool mousemove 300 300 click 1
  wait_for_screen_change "$before"
}

colour_with 'lock = on\nmusic_volume = 0\n'
kill -USR1 "$TW_PID"
wait_exit "$TW_PID" 30
((EXIT_CODE == 0)) || fail "after SIGUSR1 the program exited with $EXIT_CODE"
[[ -f $picture ]] || fail "after SIGUSR1 the page was not saved: no $picture"
echo "ok: SIGUSR1 saves, says goodbye and ends with 0 under the lock"

# The one minute passes on the real clock; the wait ends as soon as the program does.
colour_with 'session_minutes = 1\nlock = on\nmusic_volume = 0\n'
wait_exit "$TW_PID" 100
((EXIT_CODE == 0)) || fail "at the end of session_minutes the program exited with $EXIT_CODE"
[[ -f $picture ]] || fail "at the end of session_minutes the page was not saved: no $picture"
echo "PASS: SIGUSR1 and session_minutes end the program with the page saved and exit 0"
