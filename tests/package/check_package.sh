#!/usr/bin/env bash
# Checks the Debian package in the folder given (default dist/): lintian, the desktop entry, the AppStream entry,
# the files it ships, its dependencies, that removing it cannot reach a home folder, and that the installed
# program starts from a scratch root under a private X server, seeds a user's pages and ends cleanly.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

folder=${1:-dist}
out=$(readlink -f "${TW_PACKAGE_CHECK_OUT:-build-package-check}")
shopt -s nullglob
packages=("$folder"/tintwell17_*_*.deb)
((${#packages[@]} == 1)) || fail "expected one tintwell17_<version>_<arch>.deb in $folder, found ${#packages[@]}"
deb=$(readlink -f "${packages[0]}")

# lintian says once that it would rather not run as root; that line is no finding.
report=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $report"
report=$(grep -v 'running with root privileges' <<<"$report" || true)
[[ -z $report ]] || fail "lintian: $report"
echo "ok: lintian"

# The package as it would be installed, kept beside the check's screenshots and logs.
root=$out/root
rm -rf "$root"
mkdir -p "$root"
dpkg-deb -x "$deb" "$root"

expected=(
  usr/bin/tintwell17
  usr/libexec/tintwell17/tintwell17
  usr/libexec/tintwell17/tintwell17-pictures.so
  usr/libexec/tintwell17/tintwell17-printing.so
  usr/share/tintwell17/tintwell17.mid
  usr/share/tintwell17/screenshots/coloring.png
  usr/share/applications/tintwell17.desktop
  usr/share/metainfo/org.tintwell17.Tintwell17.metainfo.xml
  usr/share/man/man6/tintwell17.6.gz
  usr/share/doc/tintwell17/copyright
  etc/tintwell17.conf
)
for page in p0000 p0004 p0008 p0009 p0016 p0037; do
  expected+=("usr/share/tintwell17/SaveTW17/$page.t17")
done
for code in $(sed -e 's/#.*//' "$(dirname "${BASH_SOURCE[0]}")/../../po/LINGUAS"); do
  expected+=("usr/share/locale/$code/LC_MESSAGES/tintwell17.mo")
done
for side in 16 24 32 48 64 128 256 512; do
  expected+=("usr/share/icons/hicolor/${side}x${side}/apps/tintwell17.png")
  size=$(file -b "$root/usr/share/icons/hicolor/${side}x${side}/apps/tintwell17.png" | grep -o '[0-9]* x [0-9]*' || true)
  [[ $size == "$side x $side" ]] || fail "the ${side}x${side} icon is $size"
done
for path in "${expected[@]}"; do
  [[ -f $root/$path ]] || fail "the package lacks /$path"
done
[[ -x $root/usr/bin/tintwell17 ]] || fail "/usr/bin/tintwell17 is not executable"
[[ -d $root/var/lib/tintwell17/SaveTW17 ]] || fail "the package lacks the folder for everyone's pages, /var/lib/tintwell17/SaveTW17"
echo "ok: the package ships all ${#expected[@]} files and each icon at its own size"

report=$(desktop-file-validate "$root/usr/share/applications/tintwell17.desktop" 2>&1) ||
  fail "desktop-file-validate: $report"
[[ -z $report ]] || fail "desktop-file-validate warns: $report"
echo "ok: desktop-file-validate"

appstreamcli validate --no-net "$root/usr/share/metainfo/org.tintwell17.Tintwell17.metainfo.xml" ||
  fail "appstreamcli validate fails (above)"
echo "ok: appstreamcli validate"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libfluidsynth3 libcups2 libcairo2 libasound2 \
  libgdk-pixbuf-2.0-0 librsvg2-2 libpng16-16 libfribidi0 fonts-dejavu-core fonts-liberation2 soundfont-gm; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
simulated=$(apt-get install --simulate "$deb" 2>&1) || fail "apt cannot install the package: $simulated"
echo "ok: the run-time dependencies are declared and apt can resolve them"

# The package owns nothing outside /usr and /etc but the empty folder for everyone's pages in /var/lib, and no
# script of its own reaches into home folders: removing or purging it leaves a child's pages where they are.
control=$out/control
rm -rf "$control"
dpkg-deb -e "$deb" "$control"
for script in preinst postinst prerm postrm; do
  [[ ! -e $control/$script ]] || ! grep -q -E 'HOME|/home|\.local' "$control/$script" ||
    fail "$script reaches into home folders"
done
grep -qx /etc/tintwell17.conf "$control/conffiles" ||
  fail "/etc/tintwell17.conf is not a conffile, so an update would overwrite the grown-up's settings"
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' |
  grep -v -E '^\./((usr|etc)/.*|var/|var/lib/|var/lib/tintwell17/|var/lib/tintwell17/SaveTW17/)?$' || true)
[[ -z $outside ]] || fail "the package installs outside /usr and /etc: $outside"
echo "ok: removing the package cannot touch a home folder"

# Every package in the run list of the set-up script is one that the package builds or runs with.
build_depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' debian/control)
package_depends=$(sed -n '/^Depends:/,/^[A-Z]/p' debian/control)
run_list=$(sed -n '/^RUN_PACKAGES=(/,/^)/p' scripts/install-deps.sh | sed '1d;$d' | tr -s ' \n' ' ')
for name in $run_list; do
  [[ $build_depends == *"$name"* || $package_depends == *"$name"* ]] ||
    fail "scripts/install-deps.sh installs $name, which debian/control does not name"
done
for name in $(echo "$build_depends" | grep -o -E '^ *[a-z0-9.+-]+,' | tr -d ' ,'); do
  [[ " $run_list " == *" $name "* || $name == debhelper-compat ]] ||
    fail "debian/control builds with $name, which scripts/install-deps.sh run does not install"
done
echo "ok: debian/control and the set-up script name the same packages"

# The installed program, started through its launcher, in a fresh home folder.
e2e_init "$root/usr/bin/tintwell17" "$out"
export TINTWELL17_BINARY=$root/usr/libexec/tintwell17/tintwell17 TINTWELL17_DATA_DIR=$root/usr/share/tintwell17
export HOME=$E2E_TMP/home
unset XDG_DATA_HOME
mkdir "$HOME"
start_xvfb 1024x768x24
start_tintwell
wait_for_window "$TW_PID"
pages=("$HOME"/.local/share/tintwell17/SaveTW17/*.t17)
((${#pages[@]} == 6)) || fail "the launcher seeded ${#pages[@]} pages into the home folder, not 6"
[[ -f $HOME/.local/share/tintwell17/tintwell17.mid ]] || fail "the launcher did not seed the music"
kill -TERM "$TW_PID"
wait_exit "$TW_PID" "$E2E_SETTLE_SECONDS"
((EXIT_CODE == 0)) || fail "the installed program exited with $EXIT_CODE after SIGTERM"
echo "PASS: the package"
