#!/usr/bin/env bash
# Makes po/tintwell17.pot from every source that marks words for people, the menu entry and the AppStream entry,
# then brings each language's .po up to it (new words come in untranslated, for the translator to write).
# With a path, it only writes the template there (the tests compare it with po/'s).
set -euo pipefail
cd "$(dirname "$0")/.."

pot=${1:-po/tintwell17.pot}
readonly KEYWORDS='\b(Translated|TranslatedWith|TranslatedPlural|Words|N_)\('
mapfile -t sources < <(grep -rlE --include='*.cpp' --include='*.h' "$KEYWORDS" \
  app audio diag import page platform print resources screen | LC_ALL=C sort)
xgettext --from-code=UTF-8 --language=C++ --keyword=Translated --keyword=TranslatedWith \
  --keyword=TranslatedPlural:1,2 --keyword=Words --keyword=N_ \
  --add-comments=TRANSLATORS: --package-name=tintwell17 --msgid-bugs-address=https://tintwell17.org/ \
  --sort-by-file --no-wrap -o "$pot.code" "${sources[@]}"
xgettext --language=Desktop --keyword=Name --keyword=GenericName --keyword=Comment --keyword=Keywords \
  --no-wrap -o "$pot.desktop" packaging/tintwell17.desktop
xgettext --its=/usr/share/gettext/its/metainfo.its --no-wrap -o "$pot.metainfo" packaging/tintwell17.metainfo.xml.in
# The parts are all UTF-8; saying so lets msgcat join them.
sed -i 's/charset=CHARSET/charset=UTF-8/' "$pot.code" "$pot.desktop" "$pot.metainfo"
msgcat --no-wrap --use-first -o "$pot" "$pot.code" "$pot.desktop" "$pot.metainfo"
rm -f "$pot.code" "$pot.desktop" "$pot.metainfo"
sed -i -e '1s/.*/# The words of Tintwell 17, for translators./' \
  -e "2s/.*/# Copyright (C) The Tintwell 17 developers/" -e '4s/.*/# The Tintwell 17 developers./' "$pot"

[[ $# -gt 0 ]] && exit 0
while read -r code; do
  [[ -z $code || $code == \#* ]] && continue
  [[ -f po/$code.po ]] && msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching "po/$code.po" "$pot"
done < po/LINGUAS
echo "update-pot: $(grep -c '^msgid "' "$pot") texts in $pot"
