# Sourced by the music benchmarks after tests/e2e/lib.sh's e2e_init: a private PulseAudio user server with a
# null sink named "family" as the default, as a family machine's sound server takes the program's stream.
start_pulse_null_sink() {
  command -v pulseaudio >/dev/null && command -v pactl >/dev/null || skip "pulseaudio is not installed"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
    -L module-native-protocol-unix -L "module-null-sink sink_name=family" -L module-always-sink \
    2>"$E2E_OUT/pulseaudio.log" &
  E2E_PIDS+=("$!")
  PULSE_SERVER_PID=$!
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  pactl set-default-sink family 2>/dev/null || fail "the PulseAudio server did not start: $(tail -5 "$E2E_OUT/pulseaudio.log")"
  export SDL_AUDIODRIVER=pulseaudio
}
