#!/usr/bin/env bash
# A staged install (DESTDIR and a prefix) puts the program, its launcher, pages, music, menu entry, icons, AppStream
# entry and manual page in place with the launcher pointing at the prefix; uninstall takes all of it away again and
# leaves what was there before.
set -euo pipefail
build=$(readlink -f "$1")
source_dir=$(readlink -f "$2")
stage=$(mktemp -d)
manifest=$(mktemp)
trap 'rm -rf "$stage" "$manifest"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Something of somebody else's in a folder the install shares.
mkdir -p "$stage/opt/tw/share/applications"
touch "$stage/opt/tw/share/applications/other.desktop"

DESTDIR=$stage cmake --install "$build" --prefix /opt/tw >/dev/null
for path in bin/tintwell17 libexec/tintwell17/tintwell17 share/tintwell17/tintwell17.mid \
  share/tintwell17/SaveTW17/p0004.t17 share/applications/tintwell17.desktop \
  share/icons/hicolor/16x16/apps/tintwell17.png share/icons/hicolor/512x512/apps/tintwell17.png \
  share/metainfo/org.tintwell17.Tintwell17.metainfo.xml share/man/man6/tintwell17.6 \
  share/locale/fr/LC_MESSAGES/tintwell17.mo share/locale/ar/LC_MESSAGES/tintwell17.mo; do
  [[ -e $stage/opt/tw/$path ]] || fail "the install lacks $path"
done
grep -q '/opt/tw/libexec/tintwell17/tintwell17' "$stage/opt/tw/bin/tintwell17" ||
  fail "the launcher does not start the program below the prefix"
echo "ok: the staged install is complete"

cp "$build/install_manifest.txt" "$manifest"
DESTDIR=$stage cmake -DMANIFEST="$manifest" -P "$source_dir/cmake/Uninstall.cmake" >/dev/null
left=$(find "$stage" -type f)
[[ $left == "$stage/opt/tw/share/applications/other.desktop" ]] || fail "after uninstall these files are left: $left"
[[ ! -e $stage/opt/tw/share/tintwell17 && ! -e $stage/opt/tw/libexec/tintwell17 ]] ||
  fail "uninstall leaves the program's folders behind"
echo "PASS: staged install and uninstall"
