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
)

# An include however it is spaced: `#include "x"`, `# include "x"`, `  #  include  "x"`.
readonly INCLUDE='^[[:space:]]*#[[:space:]]*include[[:space:]]*"'

status=0
for rule in "${RULES[@]}"; do
  folder=${rule%%:*}
  read -ra above <<<"${rule#*:}"
  pattern="$INCLUDE($(IFS='|'; echo "${above[*]}"))/"
  if hits=$(grep -rnE "$pattern" "$folder" --include='*.cpp' --include='*.h'); then
    echo "FAIL: $folder/ includes a folder above it:" >&2
    echo "$hits" >&2
    status=1
  fi
done

# The parts of platform/, lowest first. A part's core includes only the cores of lower tiers. A backend of a
# part includes its own part, the cores of its tier and below, and backends of lower parts (the headless
# clock); install/ puts the backends together and so sits above every part. Each folder of platform/ must be
# placed here, so that a new one is checked too.
readonly PLATFORM_TIERS=(
  "win"
  "kernel"
  "audio image mmtimer"
  "midi sound gdi"
  "display"
  "ui"
  "printing"
  "install"
)
declare -A tier=()
for ((level = 0; level < ${#PLATFORM_TIERS[@]}; level++)); do
  for part in ${PLATFORM_TIERS[level]}; do tier[$part]=$level; done
done
for folder in platform/*/; do
  part=$(basename "$folder")
  [[ -n ${tier[$part]:-} ]] || { echo "FAIL: platform/$part/ has no tier in this check" >&2; status=1; }
done
while IFS= read -r line; do
  file=${line%%:*}
  target=${line#*\"platform/}
  target=platform/${target%%\"*}
  IFS=/ read -r _ from from_tier_kind _ <<<"$file"
  IFS=/ read -r _ to to_kind _ <<<"$target"
  [[ -n ${tier[$from]:-} && -n ${tier[$to]:-} ]] || continue  # reported above
  if [[ $from_tier_kind == backends ]]; then
    # The display's backends feed the window system its input through the screen interface; of platform/ui
    # they see only the requests that reach the program from outside (signals, the desktop's close).
    [[ $from == display && $target == platform/ui/outside_requests.h ]] && continue
    if [[ $to_kind == backends ]]; then
      [[ $to == "$from" ]] || ((tier[$to] < tier[$from])) && continue
    else
      ((tier[$to] <= tier[$from])) && continue
    fi
  else
    [[ $to_kind != backends ]] && { [[ $to == "$from" ]] || ((tier[$to] < tier[$from])); } && continue
  fi
  echo "FAIL: $file includes $target, which is not below it" >&2
  status=1
done < <(grep -rnE "${INCLUDE}platform/" platform --include='*.cpp' --include='*.h' | sed -E 's/:[0-9]+:/:/')

readonly PRODUCT=(app import print screen page audio diag resources platform)
while IFS=: read -r file _ header; do
  header=${header#*\"}
  header=${header%%\"*}
  if [[ $file != "${header%_testing.h}.cpp" ]]; then
    echo "FAIL: $file includes the test hooks $header" >&2
    status=1
  fi
done < <(grep -rnE "$INCLUDE"'[^"]*_testing\.h"' "${PRODUCT[@]}" --include='*.cpp' --include='*.h' || true)

((status == 0)) && echo "PASS: every folder includes only folders below it, and no test hooks"
exit "$status"
