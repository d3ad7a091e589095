#!/usr/bin/env bash
# How long after its click a sound effect is heard: the real program under a private Xvfb and a private sound
# server with a null sink (sound_server.sh; SOUND_SERVER picks it, pipewire by default), the music playing at
# music_volume = 25 (a sixteenth as loud, so the effects stand out), clicks on two swatches made through XTEST,
# the sink's monitor recorded. The monitor hands over each of the server's cycles as the cycle begins to play, so
# a chunk's first frame is heard when the chunk arrives: the recorded frames are placed on the clock by the most
# punctual chunk within a second of each click (the lower envelope of arrival against first frame), so a late
# chunk does not count and a change of the server's cycle does not shift the clock. Ten clicks 1.5 s apart (the
# effects' device open), then three after 12 s of quiet each (the device closed for the silence): the delay of
# each, the median and the largest.
# usage: tools/bench/effect_delay.sh BUILD_FOLDER   (BENCH_OUT names another folder for the logs)
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/sound_server.sh"
build=$(readlink -f "${1:?usage: $0 BUILD_FOLDER}")
e2e_init "$build/tintwell17" "${BENCH_OUT:-$build/bench/effect_delay}"
start_xvfb 1024x768x24
command -v parec >/dev/null || skip "parec is not installed"
/usr/bin/python3 -c "import Xlib.ext.xtest" 2>/dev/null || skip "python3-xlib is not installed"
start_sound_server "${SOUND_SERVER:-pipewire}"
seed_pages
cp "$build/data/tintwell17.mid" "$E2E_WORK/"
export XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -p "$XDG_CONFIG_HOME/tintwell17"
echo "music_volume = 25" >"$XDG_CONFIG_HOME/tintwell17/settings.conf"
start_tintwell
wait_for_window "$TW_PID"
enter_coloring_screen

export E2E_OUT
/usr/bin/python3 - <<'PYTHON'
import os, statistics, subprocess, threading, time
from Xlib import X, display
from Xlib.ext import xtest

RATE = 48000
parec = subprocess.Popen(["parec", "-d", "family.monitor", "--format=s16le", f"--rate={RATE}", "--channels=1",
                          "--latency-msec=2", "--raw"], stdout=subprocess.PIPE)
chunks = []  # (arrival on the monotonic clock, the chunk's first frame)
samples = bytearray()

def record():
    while True:
        data = os.read(parec.stdout.fileno(), 4096)
        if not data:
            return
        chunks.append((time.monotonic(), len(samples) // 2))
        samples.extend(data)

reader = threading.Thread(target=record, daemon=True)
reader.start()
screen = display.Display()
SWATCHES = [(46, 204), (46, 265)]

def click(n):
    x, y = SWATCHES[n % 2]
    xtest.fake_input(screen, X.MotionNotify, x=x, y=y)
    screen.sync()
    time.sleep(0.05)
    xtest.fake_input(screen, X.ButtonPress, 1)
    screen.sync()
    at = time.monotonic()
    xtest.fake_input(screen, X.ButtonRelease, 1)
    screen.sync()
    return at

time.sleep(2)
clicks = []
for n in range(10):
    clicks.append(("open", click(n)))
    time.sleep(1.5)
for n in range(3):
    time.sleep(12)
    clicks.append(("after 12 s of quiet", click(n)))
time.sleep(1.5)
parec.terminate()
parec.wait()
reader.join()

with open(os.path.join(os.environ["E2E_OUT"], "monitor.raw"), "wb") as f:
    f.write(samples)
level = [abs(int.from_bytes(samples[i:i + 2], "little", signed=True)) / 32768 for i in range(0, len(samples) - 1, 2)]
THRESHOLD = 0.15
delays = {}
for kind, at in clicks:
    # Frame k is heard at start + k / RATE, start from the most punctual chunk around the click.
    start = min(arrived - first / RATE for arrived, first in chunks if abs(arrived - at) < 1.0)
    first = max(0, int((at - start) * RATE))
    onset = next((k for k in range(first, min(len(level), first + RATE // 2)) if level[k] > THRESHOLD), None)
    if onset is None:
        print(f"  {kind}: no sound within 0.5 s of the click")
        continue
    delays.setdefault(kind, []).append(1000 * (start + onset / RATE - at))
for kind, values in delays.items():
    print(f"effect after its click, {kind}: median {statistics.median(values):.1f} ms, largest {max(values):.1f} ms "
          f"({', '.join(f'{v:.0f}' for v in values)})")
PYTHON
kill "$TW_PID"
wait_exit "$TW_PID" 10
echo "sound server: ${SOUND_SERVER:-pipewire}; load: $(uptime)"
