#!/usr/bin/env bash
# Builds the Debian package from a clean copy of this tree (so nothing of the developer's build trees goes in) and
# puts tintwell17_<version>_<arch>.deb into dist/, with the coloring-screen screenshot that its AppStream entry shows.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

stage=build-package
rm -rf "$stage"
mkdir -p "$stage/tintwell17" dist
# The checkout may have no git (a tarball, a fresh machine), so the copy leaves out the build trees by name.
tar --exclude='./build*' --exclude=./dist --exclude=./.git --exclude=./.cache --exclude=./out -cf - . |
  tar -xf - -C "$stage/tintwell17"

(cd "$stage/tintwell17" && dpkg-buildpackage --build=binary --no-sign --jobs-try=auto)

rm -f dist/tintwell17_*.deb
mv "$stage"/tintwell17_*.deb dist/
cp "$stage"/tintwell17/obj-*/screenshots/coloring.png dist/tintwell17-coloring-screen.png
rm -rf "$stage"
ls dist/tintwell17_*.deb
