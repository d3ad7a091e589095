#!/usr/bin/env bash
# Whether two builds play the music the same: the first seconds of the song as each program plays it,
# recorded through SDL's disk audio driver, each from its first audible sample on (so a constant latency
# does not count), compared by peak, RMS and the RMS of six frequency bands, in dB.
# usage: tools/bench/music_sounds_same.sh BUILD_A BUILD_B [SECONDS]   (BENCH_OUT names another folder)
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/lib.sh"
a=$(readlink -f "${1:?usage: $0 BUILD_A BUILD_B [SECONDS]}")
b=$(readlink -f "${2:?usage: $0 BUILD_A BUILD_B [SECONDS]}")
seconds=${3:-8}
e2e_init "$a/tintwell17" "${BENCH_OUT:-$a/bench/music_sounds_same}"
start_xvfb 1024x768x24
command -v sox >/dev/null || skip "sox is not installed"
export SDL_AUDIODRIVER=disk
# sox's sinc: -F low-pass, F1-F2 band-pass, F high-pass.
readonly BANDS=("-250" "250-1000" "1000-4000" "4000-8000" "8000-16000" "16000")

# Records build $1's first $seconds of music, from its first audible sample, into $2 (raw float stereo).
record() {
  export SDL_DISKAUDIOFILE=$E2E_TMP/whole.raw
  rm -f "$E2E_WORK/tintwell17.mid"
  cp "$1/data/tintwell17.mid" "$E2E_WORK/"
  E2E_BINARY=$1/tintwell17
  record_disk_audio $((seconds + 3)) 30 || true
  sox -t raw -r 48000 -e floating-point -b 32 -c 2 "$SDL_DISKAUDIOFILE" -t raw "$2" silence 1 0.0005 0.05% trim 0 "$seconds"
}

# "PEAK_DB RMS_DB BAND_DB..." of recording $1.
levels() {
  local raw=(-t raw -r 48000 -e floating-point -b 32 -c 2 "$1") band
  sox "${raw[@]}" -n stats 2>&1 | awk '/^Pk lev dB/ { p = $4 } /^RMS lev dB/ { r = $4 } END { printf "%s %s", p, r }'
  for band in "${BANDS[@]}"; do
    printf " %s" "$(sox "${raw[@]}" -n sinc "$band" stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')"
  done
  echo
}

record "$a" "$E2E_TMP/a.raw"
record "$b" "$E2E_TMP/b.raw"
read -ra la <<<"$(levels "$E2E_TMP/a.raw")"
read -ra lb <<<"$(levels "$E2E_TMP/b.raw")"
names=(peak RMS "below 250 Hz" "250-1000 Hz" "1-4 kHz" "4-8 kHz" "8-16 kHz" "above 16 kHz")
echo "the first ${seconds} s of the music, A = $a, B = $b (dB of full scale):"
for i in "${!names[@]}"; do
  awk -v n="${names[$i]}" -v x="${la[$i]}" -v y="${lb[$i]}" \
    'BEGIN { printf "  %-16s A %7.2f  B %7.2f  B-A %+5.2f\n", n, x, y, y - x }'
done
