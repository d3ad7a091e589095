#!/usr/bin/env bash
# Hostile pictures for the page command, each under a limit the test sets with prlimit: a FIFO and a device,
# an SVG that draws for ever, compressed and plain SVGs that fill memory, a 7000 x 7000 PNG in too little
# memory, an SVG of an absurd size. Each gets exit 1 and one line that starts with "tintwell17:", and page 3
# stays as it was. No display is needed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

use_page_command
launcher=$E2E_LAUNCHER page=$E2E_PAGE3
# The sanitizer reserves terabytes of address space, so a memory limit stops it before the picture does.
sanitized=false
grep -q __asan_init "$E2E_BINARY" && sanitized=true

pictures=$E2E_TMP/pictures
mkdir "$pictures"
cd "$pictures"
mkfifo fifo
python3 - <<'PY'
import gzip, struct, zlib

svg = '<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">'
open('turbulence.svg', 'w').write(
    svg + '<filter id="f"><feTurbulence baseFrequency="0.9" numOctaves="1000000"/></filter>'
    '<rect width="800" height="600" filter="url(#f)"/></svg>')
open('tiny.svg', 'w').write(
    '<svg xmlns="http://www.w3.org/2000/svg" width="1e-300" height="10"><rect width="5" height="5"/></svg>')
with open('huge.svg', 'w') as f:
    line = '<path d="M10 10 L790 590 L10 590 Z" fill="none" stroke="black"/>\n'
    f.write(svg + line * (50_000_000 // len(line)) + '</svg>')
with gzip.open('spaces.svgz', 'wb') as f:
    f.write(svg.encode())
    block = b' ' * (1 << 20)
    for _ in range(1024):
        f.write(block)
    f.write(b'</svg>')
with gzip.open('groups.svgz', 'wb') as f:
    f.write(svg.encode() + b'<g/>' * (64 << 20) + b'</svg>')

# 7000 x 7000, under the 50-megapixel limit: a grid of black lines on white.
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
size = 7000
row = bytearray(b'\xff' * (size * 3))
for x in range(0, size, 500):
    row[x * 3:(x + 20) * 3] = bytes(60)
packer = zlib.compressobj(1)
data = b''.join(packer.compress(b'\0' + (bytes(size * 3) if y % 500 < 20 else bytes(row))) for y in range(size))
open('large.png', 'wb').write(b'\x89PNG\r\n\x1a\n' +
    chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0)) +
    chunk(b'IDAT', data + packer.flush()) + chunk(b'IEND', b''))
PY

bash "$launcher" --restore --page 3 >"$E2E_OUT/out" 2>"$E2E_OUT/err" || fail "no page folder: $(cat "$E2E_OUT/err")"
cp "$page" "$E2E_TMP/before"

# name | prlimit's options | what the sentence says
cases=(
  "fifo||is not a regular file"
  "/dev/zero||is not a regular file"
  "turbulence.svg|--cpu=2|takes too long to read (over 2 seconds)"
  "tiny.svg||is not a PNG, JPEG or SVG picture"
)
if ! $sanitized; then
  cases+=(
    "huge.svg|--as=1073741824 --cpu=20|could not be read within 1 GB of memory"
    "spaces.svgz|--as=1073741824|could not be read within 1 GB of memory"
    "groups.svgz|--as=1073741824|could not be read within 1 GB of memory"
    "large.png|--as=419430400|could not be read within 400 MB of memory"
  )
fi
for entry in "${cases[@]}"; do
  IFS='|' read -r picture limits says <<<"$entry"
  status=0
  # shellcheck disable=SC2086  # the limits are words for prlimit
  prlimit $limits bash "$launcher" --import "$picture" --page 3 >"$E2E_OUT/out" 2>"$E2E_OUT/err" || status=$?
  [[ $status -eq 1 ]] || fail "$picture: exit $status, not 1: $(head -c 500 "$E2E_OUT/err")"
  [[ ! -s $E2E_OUT/out ]] || fail "$picture: a report on stdout: $(cat "$E2E_OUT/out")"
  [[ $(wc -l <"$E2E_OUT/err") -eq 1 ]] || fail "$picture: not one line: $(head -c 500 "$E2E_OUT/err")"
  grep -q '^tintwell17: ' "$E2E_OUT/err" || fail "$picture: not the program's line: $(cat "$E2E_OUT/err")"
  grep -qF "$says" "$E2E_OUT/err" || fail "$picture: expected \"$says\", got: $(cat "$E2E_OUT/err")"
  cmp -s "$page" "$E2E_TMP/before" || fail "$picture: page 3 changed"
  [[ -z $(find "$(dirname "$page")" -name '*.new' -o -name '*.tmp') ]] || fail "$picture: files left behind"
done

# The same picture in memory enough for it is a page, as before.
if ! $sanitized; then
  bash "$launcher" --import large.png --page 3 >"$E2E_OUT/out" 2>"$E2E_OUT/err" ||
    fail "the 7000 x 7000 picture was refused: $(cat "$E2E_OUT/err")"
  grep -q '^Regions to colour: ' "$E2E_OUT/out" || fail "no report: $(cat "$E2E_OUT/out")"
fi
echo "PASS: ${#cases[@]} hostile pictures refused in one line each"
