#!/usr/bin/env bash
# The CPU that the whole program takes while it sits on the coloring screen: with the music playing, with the
# music switched off (the M key), and without a music file. The real binary under a private Xvfb; every
# thread's run time from /proc/PID/task/*/schedstat (nanoseconds), its wakeups from the context switches.
# usage: tools/bench/music_cpu.sh BUILD_FOLDER [SECONDS]   (BENCH_OUT names another folder for the logs)
# MUSIC_CPU_AUDIO=disk (the default: SDL's disk driver, written to /dev/null), or a private sound server with a
# null sink, as a family machine's takes the stream: pulseaudio, pipewire-pulse or pipewire (sound_server.sh);
# the server's own CPU over the same time is shown beside it. MUSIC_CPU_CASES picks some of "music off none"
# (all by default).
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/sound_server.sh"
build=$(readlink -f "${1:?usage: $0 BUILD_FOLDER [SECONDS]}")
seconds=${2:-30}
audio=${MUSIC_CPU_AUDIO:-disk}
e2e_init "$build/tintwell17" "${BENCH_OUT:-$build/bench/music_cpu}"
start_xvfb
# The audio device closes after 10 s of silence: settle past that before measuring.
readonly SETTLE_SECONDS=${MUSIC_CPU_SETTLE:-13}

case "$audio" in
  disk) export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null ;;
  *) start_sound_server "$audio" ;;
esac

# Nanoseconds run and context switches, summed over the threads of process $1; one line per thread to $2.
sample() {
  local task total_ns=0 total_switches=0 ns switches
  : >"$2"
  for task in /proc/"$1"/task/*; do
    ns=$(awk '{ print $1 }' "$task/schedstat" 2>/dev/null) || continue
    switches=$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$task/status" 2>/dev/null) || continue
    echo "${task##*/} $(cat "$task/comm") $ns $switches" >>"$2"
    total_ns=$((total_ns + ns))
    total_switches=$((total_switches + switches))
  done
  echo "$total_ns $total_switches"
}

# "PERCENT WAKEUPS_PER_SECOND" over $seconds on the coloring screen: $1 is music, off (M pressed) or none.
measure() {
  rm -f "$E2E_WORK/tintwell17.mid"
  [[ $1 != none ]] && cp "$build/data/tintwell17.mid" "$E2E_WORK/"
  start_tintwell
  wait_for_window "$TW_PID"
  xdotool key --window "$WINDOW_ID" Return
  [[ $1 == off ]] && { sleep 1; xdotool key --window "$WINDOW_ID" m; }
  sleep "$SETTLE_SECONDS"
  local before after server_before server_after
  server_before=$(sound_server_ns)
  before=$(sample "$TW_PID" "$E2E_OUT/threads-$1-before.txt")
  sleep "$seconds"
  after=$(sample "$TW_PID" "$E2E_OUT/threads-$1-after.txt")
  local threads
  threads=$(wc -l <"$E2E_OUT/threads-$1-after.txt")
  server_after=$(sound_server_ns)
  # Per thread, for a look at where it goes (threads that came or went in between are left out).
  join <(sort "$E2E_OUT/threads-$1-before.txt") <(sort "$E2E_OUT/threads-$1-after.txt") |
    awk -v s="$seconds" '{ printf "  %-16s %6.3f %% %7.1f wakeups/s\n", $2, ($6 - $3) / s / 1e7, ($7 - $4) / s }' \
      >"$E2E_OUT/threads-$1.txt"
  kill "$TW_PID"
  wait_exit "$TW_PID" 10
  awk -v b="$before" -v a="$after" -v s="$seconds" -v sb="$server_before" -v sa="$server_after" 'BEGIN {
    split(b, x, " "); split(a, y, " ")
    printf "%.2f %.0f %.2f ", (y[1] - x[1]) / s / 1e7, (y[2] - x[2]) / s, (sa - sb) / s / 1e7 }'
  echo "$threads"
}

cp -r "$build/data/SaveTW17" "$E2E_WORK/" 2>/dev/null || true
for case in ${MUSIC_CPU_CASES:-music off none}; do
  read -r percent wakeups server threads < <(measure "$case")
  case $case in
    music) what="music playing" ;;
    off) what="music off (M)" ;;
    none) what="no music file" ;;
  esac
  line="coloring screen, ${what}, audio ${audio}: ${percent} % of one core, ${wakeups} wakeups/s"
  line+=" over ${seconds} s, ${threads} threads"
  [[ $audio != disk ]] && line+=" (sound server: ${server} %)"
  echo "$line"
  cat "$E2E_OUT/threads-$case.txt"
done
echo "load: $(uptime)"
