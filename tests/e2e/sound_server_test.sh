#!/usr/bin/env bash
# The program on a desktop's sound server, left to choose its driver: under PipeWire (with WirePlumber and
# pipewire-pulse, Debian 12's GNOME default) its streams speak PipeWire's own protocol, not the PulseAudio
# emulation; under PulseAudio they reach PulseAudio. Either way the music's stream asks for long buffers, and
# a click's effect sounds on a stream of its own, which ends after the silence.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sound_server.sh"
e2e_init "${1:?usage: $0 PATH_TO_TINTWELL17}" "${2:-$PWD/sound_server_test}"
start_xvfb 1024x768x24
seed_pages
cp "$(dirname "$E2E_BINARY")/data/tintwell17.mid" "$E2E_WORK/"
export XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -p "$XDG_CONFIG_HOME/tintwell17"

stream_count() { sound_server_streams | grep -c . || true; }
streams_are() { [[ $(stream_count) -eq $1 ]]; }

# Server $1: the music's stream, then a click's second stream, then back to one.
plays_on() {
  start_sound_server "$1"
  start_tintwell
  wait_for_window "$TW_PID"
  enter_coloring_screen
  wait_until streams_are 1 || fail "the music's stream did not reach $1: $(pactl list sink-inputs 2>&1)"
  sound_server_streams >"$E2E_OUT/streams-$1-music.txt"
  if [[ $1 == pipewire ]]; then
    grep -q "client.api=pipewire-pulse" "$E2E_OUT/streams-$1-music.txt" &&
      fail "under PipeWire the music went through its PulseAudio emulation: $(cat "$E2E_OUT/streams-$1-music.txt")"
    grep -q "node.latency=8192/" "$E2E_OUT/streams-$1-music.txt" ||
      fail "the music's stream does not ask for long buffers: $(cat "$E2E_OUT/streams-$1-music.txt")"
  fi
  xdotool mousemove 46 204 click 1
  wait_until streams_are 2 || fail "a click's effect got no stream of its own under $1: $(sound_server_streams)"
  sound_server_streams >"$E2E_OUT/streams-$1-effect.txt"
  # The effects' device closes after ten seconds in which nothing sounds.
  wait_until streams_are 1 || fail "the effect's stream stayed open under $1: $(sound_server_streams)"
  kill "$TW_PID"
  wait_exit "$TW_PID" 10
}

for tool in pipewire wireplumber pipewire-pulse pulseaudio pactl dbus-daemon; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
plays_on pipewire
stop_sound_server "$E2E_TMP/runtime-pulseaudio"
plays_on pulseaudio
echo "PASS: the streams reach PipeWire natively and PulseAudio, the effects' only around their sounding"
