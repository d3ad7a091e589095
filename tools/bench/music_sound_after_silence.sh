#!/usr/bin/env bash
# How much later a sound starts when the audio device has been closed for the silence: the real program
# under a private Xvfb, its output to a private PulseAudio user server with a null sink, recorded from the
# sink's monitor. A swatch is clicked with the device open, then after 15 s of quiet (the device closed),
# then 1.5 s later again (open): how much later the first of these two sounded than the second.
# usage: tools/bench/music_sound_after_silence.sh BUILD_FOLDER   (BENCH_OUT names another folder for the logs)
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/sound_server.sh"
build=$(readlink -f "${1:?usage: $0 BUILD_FOLDER}")
e2e_init "$build/tintwell17" "${BENCH_OUT:-$build/bench/music_sound_after_silence}"
start_xvfb 1024x768x24
for tool in parec sox python3; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
start_sound_server "${SOUND_SERVER:-pulseaudio}"
seed_pages
readonly RATE=44100 RECORDING=$E2E_OUT/monitor.raw

now() { date +%s.%N; }
parec -d family.monitor --format=s16le --rate=$RATE --channels=1 --latency-msec=5 --raw >"$RECORDING" &
E2E_PIDS+=("$!")
start_tintwell
wait_for_window "$TW_PID"
enter_coloring_screen
# Two swatches of the left column: each click plays the colour click.
xdotool mousemove 46 204 click 1
sleep 2
xdotool mousemove 46 265 click 1
sleep 1
xdotool mousemove 46 204
sleep 15
threads_asleep=$(ls "/proc/$TW_PID/task" | wc -l)
clicks=()
xdotool click 1
clicks+=("$(now)")
sleep 1
xdotool mousemove 46 265
sleep 0.5
xdotool click 1
clicks+=("$(now)")
sleep 1.5
kill "$TW_PID"
wait_exit "$TW_PID" 10

# Where each sound starts (a tenth of full scale after 0.3 s below it): the last two are the two clicks. The
# recording runs on the sink's clock, so the time between the two onsets, against the time between the two
# clicks, tells how much later the first one sounded.
python3 - "$RECORDING" "$RATE" "${clicks[@]}" <<'EOF'
import array, sys
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
rate = int(sys.argv[2])
onsets, quiet = [], rate
for i, s in enumerate(samples):
    if abs(s) > 3276:
        if quiet >= 0.3 * rate:
            onsets.append(i / rate)
        quiet = 0
    else:
        quiet += 1
if len(onsets) < 2:
    sys.exit(f"FAIL: {len(onsets)} sounds recorded")
click_gap = float(sys.argv[4]) - float(sys.argv[3])
sound_gap = onsets[-1] - onsets[-2]
print(f"sounds at {', '.join(f'{t:.3f}' for t in onsets)} s of the recording")
print(f"the sound after 15 s of silence (device closed) came {1000 * (click_gap - sound_gap):.0f} ms later "
      f"than the one right after it (device open): clicks {click_gap:.3f} s apart, sounds {sound_gap:.3f} s")
EOF
echo "threads while asleep: $threads_asleep; load: $(uptime)"
