# Sourced after lib.sh's e2e_init, by the sound tests and the music benchmarks: a private sound server with a
# null sink named "family" as the default, as a family machine's sound server takes the program's stream. In the
# test's own XDG_RUNTIME_DIR, with a private D-Bus session for WirePlumber; nothing of the desktop's.
#   start_sound_server pulseaudio       PulseAudio
#   start_sound_server pipewire         PipeWire, WirePlumber and pipewire-pulse (Debian 12's GNOME default)
#   start_sound_server pipewire-pulse   the same server, the program made to take SDL's pulseaudio driver, which
#                                       SDL 2.26 would choose by itself there
# Otherwise SDL_AUDIODRIVER is left as it is: the program chooses its driver as on a family's machine.
# SOUND_SERVER_PIDS holds the server's processes, for sound_server_ns.

SOUND_SERVER_PIDS=()

# Starts `$@` in the background, its stderr to the log named $1, as one of the server's processes.
sound_server_process() {
  "$@" 2>"$E2E_OUT/$1.log" >&2 &
  E2E_PIDS+=("$!")
  SOUND_SERVER_PIDS+=("$!")
}

server_answers() { pactl info >/dev/null 2>&1; }
# Under PipeWire the default is WirePlumber's to keep: asked too early, before it is up, the server answers
# "Not supported".
null_sink_made_default() {
  pactl set-default-sink family 2>/dev/null && [[ $(pactl get-default-sink 2>/dev/null) == family ]]
}

# Waits until pactl reaches the server, then makes the null sink the default.
null_sink_as_default() {
  wait_until server_answers || fail "the sound server did not start: $(tail -5 "$E2E_OUT"/*.log)"
  pactl list short sinks | grep -q family || pactl load-module module-null-sink sink_name=family >/dev/null
  wait_until null_sink_made_default ||
    fail "the null sink did not become the default: $(pactl set-default-sink family 2>&1);" \
      "$(tail -n 5 "$E2E_OUT"/*.log)"
}

start_sound_server() {
  command -v pactl >/dev/null || skip "pactl (pulseaudio-utils) is not installed"
  unset SDL_AUDIODRIVER
  case "$1" in
    pulseaudio)
      command -v pulseaudio >/dev/null || skip "pulseaudio is not installed"
      sound_server_process pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
        -L module-native-protocol-unix -L "module-null-sink sink_name=family" -L module-always-sink ;;
    pipewire-pulse | pipewire)
      local tool
      for tool in pipewire wireplumber pipewire-pulse dbus-daemon; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
      done
      local bus
      bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | tr '\n' ' ')
      export DBUS_SESSION_BUS_ADDRESS=${bus%% *}
      E2E_PIDS+=("$(awk '{ print $2 }' <<<"$bus")")
      sound_server_process pipewire
      wait_until test -S "$XDG_RUNTIME_DIR/pipewire-0" ||
        fail "PipeWire did not start: $(tail -5 "$E2E_OUT/pipewire.log")"
      # A private server needs no Bluetooth, and WirePlumber's Bluetooth monitor wants logind: where there is
      # none (a chroot, a container) WirePlumber ends and nothing keeps the default or links the streams.
      local config=${XDG_CONFIG_HOME:-$HOME/.config}/wireplumber/bluetooth.lua.d
      mkdir -p "$config"
      echo "bluez_monitor.enabled = false" >"$config/60-no-bluetooth.lua"
      sound_server_process wireplumber
      sound_server_process pipewire-pulse
      [[ $1 == pipewire-pulse ]] && export SDL_AUDIODRIVER=pulseaudio ;;
    *) fail "the sound server is pulseaudio, pipewire-pulse or pipewire, not $1" ;;
  esac
  null_sink_as_default
}

# Ends the server's processes, so another can start in a fresh runtime folder ($1).
stop_sound_server() {
  local pid
  for pid in "${SOUND_SERVER_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${SOUND_SERVER_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  SOUND_SERVER_PIDS=()
  export XDG_RUNTIME_DIR=$1
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# Nanoseconds run by the sound server's threads, all its processes (0 without one).
sound_server_ns() {
  local pid
  for pid in "${SOUND_SERVER_PIDS[@]}"; do cat /proc/"$pid"/task/*/schedstat 2>/dev/null; done |
    awk '{ s += $1 } END { print s + 0 }'
}

# The program's streams as the server lists them, one line each: its name, its client API (PipeWire's own or
# its PulseAudio emulation), the latency it asked for.
sound_server_streams() {
  pactl list sink-inputs 2>/dev/null | awk -F' = ' '
    /^Sink Input/ { if (line != "") print line; line = "stream" }
    /application.name|client.api|node.latency|media.name/ {
      gsub(/"/, "", $2); gsub(/^[ \t]+/, "", $1); line = line " " $1 "=" $2
    }
    END { if (line != "") print line }' | grep "application.name=Tintwell 17" || true
}
