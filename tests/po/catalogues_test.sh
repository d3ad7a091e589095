#!/usr/bin/env bash
# The catalogues of po/: each language of LINGUAS compiles with msgfmt --check and has every text translated,
# nothing fuzzy, its values the English ones; the template holds exactly the texts that today's sources mark;
# the menu entry and the AppStream entry with every language merged in are valid and carry each language's name.
set -euo pipefail
build=$1
source=$2
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

mapfile -t languages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$source/po/LINGUAS" | grep -v '^$')
[[ ${#languages[@]} -ge 25 ]] || fail "only ${#languages[@]} languages in po/LINGUAS"

texts=$(msgcat --no-wrap "$source/po/tintwell17.pot" | grep -c '^msgid "..*"$' || true)
for code in "${languages[@]}"; do
  stats=$(msgfmt --check --statistics -o /dev/null "$source/po/$code.po" 2>&1) || fail "$code: $stats"
  [[ $stats == "$texts translated messages." ]] || fail "$code: '$stats', want all $texts translated and nothing else"
done

# A text that carries a value is flagged c-format, so that msgfmt --check above holds every translation to the
# same values as the English.
unflagged=$(msgcat --no-wrap "$source/po/tintwell17.pot" | awk '
  /^#,/ { flags = $0 }
  /^msgid "/ { if ($0 ~ /%[sd]/ && flags !~ /c-format/) print; flags = "" }')
[[ -z $unflagged ]] || fail "texts with values but not flagged c-format: $unflagged"

# The template made afresh from the sources must hold the same texts as the one in po/.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$source/po/update-pot.sh" "$scratch/tintwell17.pot" >/dev/null 2>&1 || fail "po/update-pot.sh failed"
ids() { msgcat --no-wrap --sort-output "$1" | grep '^msgid' | sort; }
if ! diff <(ids "$source/po/tintwell17.pot") <(ids "$scratch/tintwell17.pot") >"$scratch/diff"; then
  fail "po/tintwell17.pot is not what the sources mark; run po/update-pot.sh: $(cat "$scratch/diff")"
fi

desktop=$build/tintwell17.desktop
metainfo=$build/org.tintwell17.Tintwell17.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net --pedantic "$metainfo" >"$scratch/appstream" 2>&1 ||
  fail "appstreamcli validate $metainfo: $(cat "$scratch/appstream")"
for code in "${languages[@]}"; do
  grep -q "^Comment\[$code\]=" "$desktop" || fail "$desktop has no Comment[$code]"
  grep -q "<summary xml:lang=\"$code\">" "$metainfo" || fail "$metainfo has no summary in $code"
done

[[ $failed -eq 0 ]] && echo "po: ${#languages[@]} languages, $texts texts each"
exit $failed
