#!/usr/bin/env bash
# How lean the real program is under a private Xvfb at 1024x768 (FOOTPRINT_SCREEN=3840x2160x24 for another
# monitor), music playing: the time from start to the first drawn intro frame (read back from the X server) and
# the CPU the program took until then, the CPU of the whole process and of the X server during a whole-page fill,
# then its peak resident memory and its thread count from /proc.
# usage: tools/bench/footprint.sh BUILD_FOLDER [RUNS]   (the first frame is the median of RUNS starts, 5 unless told)
# BENCH_OUT names another folder for the logs, FIRST_FRAME_PROBE another probe: to measure a build made elsewhere.
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/lib.sh"
build=$(readlink -f "${1:?usage: $0 BUILD_FOLDER [RUNS]}")
runs=${2:-5}
probe=${FIRST_FRAME_PROBE:-$build/tools/tw_first_frame_probe}
[[ -x $probe ]] || fail "no $probe (the build makes it where the X11 headers are installed)"
e2e_init "$build/tintwell17" "${BENCH_OUT:-$build/bench/footprint}"
readonly SCREEN=${FOOTPRINT_SCREEN:-1024x768x24}
start_xvfb "$SCREEN"
screen_size=${SCREEN%x*}
readonly MIDDLE_X=$((${screen_size%x*} / 2)) MIDDLE_Y=$((${screen_size#*x} / 2))
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
readonly TICKS=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
status_of() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

seed_pages
cp "$build/data/tintwell17.mid" "$E2E_WORK/"
# The first page blank from edge to edge (palette index 225, octal 341), so one click fills all of it.
offset=$(od -An -tu4 -j10 -N4 "$FIRST_PAGE" | tr -d ' ')
size=$(stat -c %s "$FIRST_PAGE")
{ head -c "$offset" "$FIRST_PAGE"; head -c $((size - offset)) /dev/zero | tr '\0' '\341'; } >"$E2E_TMP/blank.t17"
mv "$E2E_TMP/blank.t17" "$FIRST_PAGE"

frames=()
frame_cpus=()
for ((run = 0; run < runs; run++)); do
  # To a file: the program keeps the probe's output open.
  (cd "$E2E_WORK" && "$probe" "$E2E_BINARY" >"$E2E_TMP/probe.out" 2>"$E2E_OUT/tintwell-$run.log") ||
    fail "no first frame: $(cat "$E2E_OUT/tintwell-$run.log")"
  frames+=("$(sed -n 1p "$E2E_TMP/probe.out")")
  TW_PID=$(sed -n 2p "$E2E_TMP/probe.out")
  frame_cpus+=("$(sed -n 3p "$E2E_TMP/probe.out")")
  E2E_PIDS+=("$TW_PID")
  if ((run < runs - 1)); then
    kill "$TW_PID"
    while kill -0 "$TW_PID" 2>/dev/null; do sleep 0.05; done
  fi
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
first_frame=$(median "${frames[@]}")
first_frame_cpu=$(median "${frame_cpus[@]}")

wait_for_window "$TW_PID"
xdotool mousemove "$MIDDLE_X" "$MIDDLE_Y"
sleep 1
xdotool key Return
sleep 2
# A whole-page fill lasts about 3.1 s (199 refreshes at 64 a second): CPU over those 3.1 s.
before=$(cpu_ticks "$TW_PID")
server_before=$(cpu_ticks "$E2E_XVFB_PID")
xdotool click 1
sleep 3.1
after=$(cpu_ticks "$TW_PID")
server_after=$(cpu_ticks "$E2E_XVFB_PID")
percent_of_fill() { awk -v t="$1" -v hz="$TICKS" 'BEGIN { printf "%.1f", 100 * t / hz / 3.1 }'; }
fill_cpu=$(percent_of_fill $((after - before)))
server_cpu=$(percent_of_fill $((server_after - server_before)))
sleep 1
rss_kb=$(status_of "$TW_PID" VmHWM)
threads=$(status_of "$TW_PID" Threads)
kill "$TW_PID"

echo "first intro frame ${first_frame} ms after start (median of ${runs}: ${frames[*]}), ${first_frame_cpu} ms of CPU until then (${frame_cpus[*]})"
echo "whole-page fill at ${SCREEN%x*}: the program ${fill_cpu} %, the X server ${server_cpu} % of one core"
echo "peak RSS $((rss_kb / 1024)) MB, ${threads} threads on $(nproc) cores"
