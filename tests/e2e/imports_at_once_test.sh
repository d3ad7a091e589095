#!/usr/bin/env bash
# Twenty imports to page 3 at once: each waits for the one before it and puts its page in place, none says
# the page is on a screen, and page 3 ends as a whole page file. No display is needed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

use_page_command
launcher=$E2E_LAUNCHER page=$E2E_PAGE3

mkdir "$E2E_TMP/drawings"
cd "$E2E_TMP/drawings"
cat >rings.svg <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">
  <circle cx="120" cy="150" r="90" fill="none" stroke="black" stroke-width="4"/>
  <circle cx="290" cy="150" r="90" fill="none" stroke="black" stroke-width="4"/>
</svg>
SVG

pids=()
for i in $(seq 20); do
  bash "$launcher" --import rings.svg --page 3 >"$E2E_OUT/import.$i.out" 2>"$E2E_OUT/import.$i.err" &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { failed=$((failed + 1)); echo "import $((i + 1)): $(cat "$E2E_OUT/import.$((i + 1)).err")" >&2; }
done
((failed == 0)) || fail "$failed of 20 imports failed"
! grep -l "on the screen" "$E2E_OUT"/import.*.err || fail "an import said the page was on a screen"
[[ $(stat -c %s "$page") -eq 497350 ]] || fail "page 3 is not a whole page file"
echo "PASS: 20 imports at once, each in turn"
