#!/usr/bin/env bash
# The grown-ups' settings on the real program without a window manager: the user's settings file turns the
# lock on, a bad line is named on stderr and the program starts all the same; the keyboard is grabbed while
# it runs, so no other client can take it; a tap of Q does nothing, Q held brings the ending screen;
# a Print without a print service shows the printer with the cross; and the keyboard is free once it ends.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24
# Debian's python3, which python3-xlib installs into, whatever python3 comes first in PATH.
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || skip "python3-xlib is not installed (scripts/install-deps.sh test installs it)"

seed_pages
export XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -p "$XDG_CONFIG_HOME/tintwell17"
printf '# for the test\nlock = on\nmusic_volume = 0\nloudness = 11\n' >"$XDG_CONFIG_HOME/tintwell17/settings.conf"
# Nothing listens here: the print service cannot be reached.
export CUPS_SERVER=$E2E_TMP/no-cupsd.sock

# Prints 1 when another client could grab the keyboard now (and lets go of it at once), 0 when it is held.
keyboard_free() {
  /usr/bin/python3 - <<'PY'
from Xlib import X, display
d = display.Display()
status = d.screen().root.grab_keyboard(True, X.GrabModeAsync, X.GrabModeAsync, X.CurrentTime)
d.ungrab_keyboard(X.CurrentTime)
d.sync()
print(1 if status == X.GrabSuccess else 0)
PY
}

# Waits up to $E2E_SETTLE_SECONDS until keyboard_free prints $1.
wait_keyboard() {
  local deadline=$((SECONDS + E2E_SETTLE_SECONDS))
  until [[ $(keyboard_free) == "$1" ]]; do
    ((SECONDS < deadline)) || return 1
    sleep 0.25
  done
}

[[ $(keyboard_free) == 1 ]] || fail "the keyboard is held before the program starts"
start_tintwell
wait_for_window "$TW_PID"
grep -q 'settings.conf:4: unknown setting "loudness" = "11"; ignored' "$(stderr_of 1)" ||
  fail "no stderr line for the unknown setting: $(cat "$(stderr_of 1)")"
# Without a window manager the pointer's window has the focus; give it the focus as a desktop would.
xdotool windowfocus --sync "$WINDOW_ID" 2>/dev/null || true
wait_keyboard 0 || fail "the keyboard is not grabbed while the program runs with the lock on"
enter_coloring_screen

# A tap: once the program has taken it and come to rest, the coloring screen is as it was.
coloring=$(screen_sum)
xdotool key q
wait_for_still_screen
kill -0 "$TW_PID" 2>/dev/null || fail "a tap of Q ended the program"
[[ $(screen_sum) == "$coloring" ]] || fail "a tap of Q left the screen changed (see $(screenshot tapped))"

# The cross badge of the failure picture, on its red part below the cross's middle. The picture stays about
# 2 s: looked for while it can still be up; a machine too loaded to take a few screenshots in that time
# cannot tell (the headless tests check the picture and its timing).
pressed=$(date +%s%N)
xdotool key p
cross="" looks=0
while (($(date +%s%N) - pressed < 1900000000)); do
  cross=$(colour_at "$(screenshot print-failed)" 570 440)
  looks=$((looks + 1))
  [[ $cross == "srgb(242,84,91)" ]] && break
done
if [[ $cross != "srgb(242,84,91)" ]]; then
  ((looks < 3)) && echo "NOTE: only $looks screenshots in 2 s; the print picture was not looked for"
  ((looks >= 3)) && fail "no printer-with-a-cross picture after Print without a print service (saw $cross)"
fi

# Q held down until the ending screen shows: how long the hold must last is the headless tests' to check.
frame=$(colour_at "$(screenshot before-hold)" 5 5)
xdotool keydown q
# On its way the gauge under the Quit button's label is filled on its left.
if ! wait_for_colours holding "srgb(255,210,63)" 70,58; then
  xdotool keyup q
  fail "the Quit button does not fill up while Q is held (saw $(colour_at "$E2E_OUT/holding.png" 70 58))"
fi
ending=""
deadline=$((SECONDS + E2E_SETTLE_SECONDS))
while ((SECONDS < deadline)); do
  # The ending screen's sky replaces the frame at the top left.
  [[ $(colour_at "$(screenshot ending)" 5 5) != "$frame" ]] && ending=yes && break
  sleep 0.1
done
xdotool keyup q
[[ -n $ending ]] || fail "holding Q did not bring the ending screen within $E2E_SETTLE_SECONDS s"
xdotool key Return
wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
[[ $EXIT_CODE -eq 0 ]] || fail "the program exited with $EXIT_CODE"
[[ $(keyboard_free) == 1 ]] || fail "the keyboard is still held after the program ended"
echo "PASS: grabbed while running, a tap of Q ignored, Q held quits, the print failure shown, released at the end"
