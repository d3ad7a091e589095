#!/usr/bin/env bash
# The music: the program's audio output sounds soon after its window shows, falls silent when another
# window takes the focus, and sounds again when the program gets the focus back. How soon is a matter
# for a benchmark, not for a test on a loaded machine: this waits as long as the screens may take to answer, and
# measures silence in recorded seconds, not in seconds of the clock. SDL's disk audio driver records the output;
# sox measures it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb
for tool in sox xmessage; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh test installs it)"
done

music=$(dirname "$E2E_BINARY")/data/tintwell17.mid
[[ -f $music ]] || fail "no music file at $music (the build writes it)"
cp "$music" "$E2E_WORK/"

export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE=$E2E_OUT/audio.raw
rm -f "$SDL_DISKAUDIOFILE"
readonly FRAME_BYTES=8 # 32-bit float stereo

audio_bytes() {
  local bytes
  bytes=$(stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0)
  echo $((bytes / FRAME_BYTES * FRAME_BYTES))
}

# The loudest sample of the recording from byte $1 to byte $2.
loudest() {
  # head first: the file keeps growing, and a tail cut short by head would die of SIGPIPE.
  head -c "$2" "$SDL_DISKAUDIOFILE" | tail -c +$(($1 + 1)) >"$E2E_TMP/part.raw"
  sox -t raw -r 48000 -e floating-point -b 32 -c 2 "$E2E_TMP/part.raw" -n stat 2>&1 |
    awk '/^Maximum amplitude/ { print $3 }'
}

is_above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# The loudest sample of the next second of audio that the program records, however long a busy machine takes.
listen() {
  local from want=$((48000 * FRAME_BYTES)) deadline=$((SECONDS + E2E_SETTLE_SECONDS))
  from=$(audio_bytes)
  while (($(audio_bytes) < from + want)); do
    ((SECONDS < deadline)) || fail "not a second of audio recorded within $E2E_SETTLE_SECONDS s"
    sleep 0.1
  done
  loudest "$from" $((from + want))
}

start_tintwell
wait_for_window "$TW_PID"
# The loudest sample from byte $1 on once it is above 0.01, waiting up to $E2E_SETTLE_SECONDS s; what it is then
# otherwise.
wait_for_sound() {
  local from=$1 level=0 deadline=$((SECONDS + E2E_SETTLE_SECONDS))
  while ((SECONDS < deadline)); do
    sleep 0.5
    # The recording may not have started yet.
    (($(audio_bytes) > from)) || continue
    level=$(loudest "$from" "$(audio_bytes)")
    [[ -n $level ]] && is_above "$level" 0.01 && break
  done
  echo "${level:-0}"
}

first=$(wait_for_sound 0)
is_above "$first" 0.01 ||
  fail "the audio is silent for $E2E_SETTLE_SECONDS s after the window showed (loudest sample $first)"

# There is no window manager to move the focus: another window takes it.
xmessage -geometry 200x60+1000+900 elsewhere &
E2E_PIDS+=("$!")
other=$(timeout 10 xdotool search --sync --name '^xmessage$' | head -n 1)
[[ -n $other ]] || fail "the other window did not show"
xdotool windowfocus --sync "$other"
# A whole recorded second of silence, within ten: what was in the device's buffer plays out first.
away=1
for ((tries = 0; tries < 10; tries++)); do
  away=$(listen)
  is_above "$away" 0.0001 || break
done
is_above "$away" 0.0001 && fail "the music plays on without the focus (loudest sample $away)"

xdotool windowfocus --sync "$WINDOW_ID"
back=$(wait_for_sound "$(audio_bytes)")
is_above "$back" 0.01 || fail "the music does not come back with the focus (loudest sample $back)"

kill -0 "$TW_PID" 2>/dev/null || fail "the program ended"
echo "PASS: loudest sample $first at the start, $away without the focus, $back with it again"
