#!/usr/bin/env bash
# The program's folders depend one way, app/ on top and platform/ at the bottom: no file includes a folder
# above its own. The test hooks in a *_testing.h are for tests and tools: of the program's own files, only
# the source that defines them (name.cpp beside name_testing.h) includes one. Run with the source tree as its
# argument.
set -euo pipefail
cd "$1"

# Each folder, and the folders that its files must not include. The resource generator runs at build time
# and sits above the program's folders. Inside platform/ the rules hold for the core; the backends are a
# tier of their own above it.
readonly RULES=(
  "app:resources/generator"
  "import:app resources/generator"
  "print:app import resources/generator"
  "screen:app import print resources/generator"
  "page:app import print screen resources/generator"
  "audio:app import print screen page resources/generator"
  "diag:app import print screen page audio resources/generator"
  "platform:app import print screen page audio diag resources"
  "platform/kernel:platform/gdi platform/ui platform/display platform/printing"
  "platform/gdi:platform/ui platform/display platform/printing"
  "platform/display:platform/ui platform/printing"
  "platform/ui:platform/printing"
)

status=0
for rule in "${RULES[@]}"; do
  folder=${rule%%:*}
  read -ra above <<<"${rule#*:}"
  pattern="^#include \"($(IFS='|'; echo "${above[*]}"))/"
  skip=()
  [[ $folder == platform/* ]] && skip=(--exclude-dir=backends)
  if hits=$(grep -rnE "$pattern" "$folder" --include='*.cpp' --include='*.h' "${skip[@]}"); then
    echo "FAIL: $folder/ includes a folder above it:" >&2
    echo "$hits" >&2
    status=1
  fi
done

# The display's backends feed the window system its input through the screen interface; of platform/ui they
# see only the requests that reach the program from outside (signals, the desktop's close).
if hits=$(grep -rnE '^#include "platform/ui/' platform/display/backends --include='*.cpp' --include='*.h' |
          grep -v '"platform/ui/outside_requests.h"'); then
  echo "FAIL: a display backend includes the window system beyond its outside requests:" >&2
  echo "$hits" >&2
  status=1
fi

readonly PRODUCT=(app import print screen page audio diag resources platform)
while IFS=: read -r file _ header; do
  header=${header#*\"}
  header=${header%%\"*}
  if [[ $file != "${header%_testing.h}.cpp" ]]; then
    echo "FAIL: $file includes the test hooks $header" >&2
    status=1
  fi
done < <(grep -rnE '^#include "[^"]*_testing\.h"' "${PRODUCT[@]}" --include='*.cpp' --include='*.h' || true)

((status == 0)) && echo "PASS: every folder includes only folders below it, and no test hooks"
exit "$status"
