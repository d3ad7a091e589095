#!/usr/bin/env bash
# The music volume on the real program's audio output: the same first seconds of the song, recorded once at
# music_volume = 100 and once at 25, are a sixteenth as loud the second time (volumes follow the ear: a
# quarter of the way is a sixteenth of the amplitude), and still not silent. SDL's disk audio driver
# records the output; sox measures it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24
command -v sox >/dev/null || skip "sox is not installed (scripts/install-deps.sh test installs it)"
music=$(dirname "$E2E_BINARY")/data/tintwell17.mid
[[ -f $music ]] || fail "no music file at $music (the build writes it)"
cp "$music" "$E2E_WORK/"
export XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -p "$XDG_CONFIG_HOME/tintwell17"
export SDL_AUDIODRIVER=disk
readonly SECONDS_HEARD=4 FRAME_BYTES=8 # 32-bit float stereo at 48 kHz

# The loudest sample of the first SECONDS_HEARD seconds that the program plays at music volume $1.
loudest_at_volume() {
  echo "music_volume = $1" >"$XDG_CONFIG_HOME/tintwell17/settings.conf"
  export SDL_DISKAUDIOFILE=$E2E_OUT/audio-$1.raw
  record_disk_audio "$SECONDS_HEARD" "$E2E_SETTLE_SECONDS" || fail "less than $SECONDS_HEARD s recorded at volume $1"
  local want=$((SECONDS_HEARD * 48000 * FRAME_BYTES))
  head -c "$want" "$SDL_DISKAUDIOFILE" >"$E2E_TMP/heard.raw"
  sox -t raw -r 48000 -e floating-point -b 32 -c 2 "$E2E_TMP/heard.raw" -n stat 2>&1 |
    awk '/^Maximum amplitude/ { print $3 }'
}

full=$(loudest_at_volume 100)
quarter=$(loudest_at_volume 25)
awk -v f="$full" 'BEGIN { exit !(f > 0.05) }' || fail "the music is hardly heard at volume 100 (loudest $full)"
# A sixteenth, give or take what the synthesizer's timing moves between two runs.
awk -v f="$full" -v q="$quarter" 'BEGIN { r = q / f; exit !(r > 0.03 && r < 0.12) }' ||
  fail "at volume 25 the loudest sample is $quarter against $full at 100, not about a sixteenth"
echo "PASS: loudest sample $full at volume 100, $quarter at 25"
