#!/usr/bin/env bash
# The real keyboard and sound path of the grown-ups' controls: with music_volume = 0 the song stays silent
# while a fill still sounds; Ctrl+Z takes the fill back and Ctrl+Y puts it back on the screen at once.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24
command -v sox >/dev/null || skip "sox is not installed (scripts/install-deps.sh test installs it)"
seed_pages
music=$(dirname "$E2E_BINARY")/data/tintwell17.mid
[[ -f $music ]] || fail "no music file at $music (the build writes it)"
cp "$music" "$E2E_WORK/"
export XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -p "$XDG_CONFIG_HOME/tintwell17"
echo "music_volume = 0" >"$XDG_CONFIG_HOME/tintwell17/settings.conf"

export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE=$E2E_OUT/audio.raw
rm -f "$SDL_DISKAUDIOFILE"

loudest_recorded() {
  sox -t raw -r 48000 -e floating-point -b 32 -c 2 "$SDL_DISKAUDIOFILE" -n stat 2>&1 |
    awk '/^Maximum amplitude/ { print $3 }'
}
is_above() { awk -v a="${1:-0}" -v b="$2" 'BEGIN { exit !(a > b) }'; }

start_tintwell
wait_for_window "$TW_PID"
xdotool windowfocus --sync "$WINDOW_ID" 2>/dev/null || true
enter_coloring_screen
# The song sounds within a second or two when it plays (see the music test); here it must not.
sleep 2
# With the music off nothing may even open the audio output yet; what it has recorded must be silence.
quiet=0
[[ -s $SDL_DISKAUDIOFILE ]] && quiet=$(loudest_recorded)
is_above "$quiet" 0.0001 && fail "the music plays with music_volume = 0 (loudest sample $quiet)"

readonly BLANK="srgb(239,239,239)" START_COLOUR="srgb(32,32,34)" # palette indices 225 and 29
# Waits until the sky, near and far from the click, shows colour $1.
wait_for_sky() {
  wait_for_colours "sky-$2" "$1" 300,300 620,250 || fail "the sky is not $1 after $2 (see $E2E_OUT/sky-$2.png)"
}
xdotool mousemove 300 300 click 1
wait_for_sky "$START_COLOUR" fill
# Keys pressed while the wave still runs are dropped, as all input then: the wave must be over.
wait_for_still_screen
loud=$(loudest_recorded)
is_above "$loud" 0.01 || fail "the fill made no sound (loudest sample $loud)"

xdotool key ctrl+z
wait_for_sky "$BLANK" undo
xdotool key ctrl+y
wait_for_sky "$START_COLOUR" redo
xdotool key ctrl+shift+z
wait_for_still_screen
[[ $(colour_at "$(screenshot sky-nothing-to-redo)" 300 300) == "$START_COLOUR" ]] || fail "a redo with nothing to redo changed the page"
kill -0 "$TW_PID" 2>/dev/null || fail "the program ended"
echo "PASS: silent music at volume 0 (loudest $quiet), the fill sounded ($loud), Ctrl+Z and Ctrl+Y on the real keyboard"
