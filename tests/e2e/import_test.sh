#!/usr/bin/env bash
# A parent's page command through the installed launcher, from a folder of their own: a picture named from
# there becomes page 3 in the child's folder with the old page kept beside it; several pictures and a folder
# named from there fill pages in turn; a wrong page number changes nothing; --restore puts the shipped page
# back. No display is needed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

launcher=$(dirname "${BASH_SOURCE[0]}")/../../scripts/tintwell17-launcher.sh
shipped=$(dirname "$E2E_BINARY")/data
[[ -f $shipped/SaveTW17/p0009.t17 ]] || fail "no shipped pages at $shipped (the build writes them)"
export XDG_DATA_HOME=$E2E_TMP/data TINTWELL17_DATA_DIR=$shipped TINTWELL17_BINARY=$E2E_BINARY
page=$XDG_DATA_HOME/tintwell17/SaveTW17/p0009.t17

mkdir "$E2E_TMP/drawings"
cat >"$E2E_TMP/drawings/boat.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">
  <path d="M60 200 L340 200 L290 260 L110 260 Z" fill="none" stroke="black" stroke-width="3"/>
  <path d="M200 40 L200 200 M200 50 L300 180 L200 180" fill="none" stroke="black" stroke-width="3"/>
</svg>
SVG
cd "$E2E_TMP/drawings"

bash "$launcher" --import boat.svg --page 3 >"$E2E_OUT/import.out" 2>"$E2E_OUT/import.err" ||
  fail "the import failed: $(cat "$E2E_OUT/import.err")"
grep -q '^Regions to colour: ' "$E2E_OUT/import.out" || fail "no report: $(cat "$E2E_OUT/import.out")"
cmp -s "$page" "$shipped/SaveTW17/p0009.t17" && fail "page 3 is still the shipped page"
cmp -s "$page.bak.1" "$shipped/SaveTW17/p0009.t17" || fail "the page it replaced is not kept beside it"
[[ $(stat -c %s "$page") -eq 497350 ]] || fail "the new page is not a whole page file"
cp "$page" "$E2E_TMP/imported"

# Several pictures named from the parent's folder, and a folder of them, fill the pages in turn.
cp boat.svg kite.svg
mkdir more
cp boat.svg more/a.svg
cp boat.svg more/b.svg
bash "$launcher" --import boat.svg kite.svg --page 4 >"$E2E_OUT/several.out" 2>"$E2E_OUT/several.err" ||
  fail "the import of two pictures failed: $(cat "$E2E_OUT/several.err")"
[[ $(grep -c '^Page [45] ' "$E2E_OUT/several.out") -eq 2 ]] || fail "not one line for each: $(cat "$E2E_OUT/several.out")"
bash "$launcher" --import more --page 5 >"$E2E_OUT/folder.out" 2>"$E2E_OUT/folder.err" ||
  fail "the import of a folder failed: $(cat "$E2E_OUT/folder.err")"
grep -q '^Page 6 ("B") is now a colouring page of .*/more/b.svg' "$E2E_OUT/folder.out" ||
  fail "the folder's second picture is not page 6: $(cat "$E2E_OUT/folder.out")"

status=0
bash "$launcher" --import boat.svg --page 9 >"$E2E_OUT/bad.out" 2>"$E2E_OUT/bad.err" || status=$?
((status != 0)) || fail "page 9 was taken"
[[ $(grep -c '' "$E2E_OUT/bad.err") -eq 1 ]] || fail "not one sentence: $(cat "$E2E_OUT/bad.err")"
cmp -s "$page" "$E2E_TMP/imported" || fail "a refused import changed page 3"

bash "$launcher" --restore --page 3 >"$E2E_OUT/restore.out" 2>"$E2E_OUT/restore.err" ||
  fail "the restore failed: $(cat "$E2E_OUT/restore.err")"
cmp -s "$page" "$shipped/SaveTW17/p0009.t17" || fail "page 3 is not the shipped page again"
echo "PASS: $(head -n 3 "$E2E_OUT/import.out" | tr '\n' ' ')"
