#!/usr/bin/env bash
# The CPU that the whole program takes while it sits on the coloring screen, with the music playing and
# without it: the real binary under a private Xvfb, audio to SDL's disk driver, time from /proc/PID/stat.
# usage: tools/bench/music_cpu.sh BUILD_FOLDER [SECONDS]   (BENCH_OUT names another folder for the logs)
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/lib.sh"
build=$(readlink -f "${1:?usage: $0 BUILD_FOLDER [SECONDS]}")
seconds=${2:-30}
e2e_init "$build/tintwell17" "${BENCH_OUT:-$build/bench/music_cpu}"
start_xvfb
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
readonly TICKS=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Percent of one core over $seconds on the coloring screen, with or without the music file.
measure() {
  rm -f "$E2E_WORK/tintwell17.mid"
  [[ $1 == music ]] && cp "$build/data/tintwell17.mid" "$E2E_WORK/"
  start_tintwell
  wait_for_window "$TW_PID"
  xdotool key --window "$WINDOW_ID" Return
  sleep 3
  local before after
  before=$(cpu_ticks "$TW_PID")
  sleep "$seconds"
  after=$(cpu_ticks "$TW_PID")
  kill "$TW_PID"
  wait_exit "$TW_PID" 10
  awk -v t=$((after - before)) -v hz="$TICKS" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

cp -r "$build/data/SaveTW17" "$E2E_WORK/" 2>/dev/null || true
with=$(measure music)
without=$(measure none)
echo "coloring screen over ${seconds} s: ${with} % of one core with the music, ${without} % without"
