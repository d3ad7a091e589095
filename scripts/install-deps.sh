#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing Tintwell 17 needs and that are missing.
set -euo pipefail

# The one place to add a package: `run` builds and starts the program, `package` adds what making and checking
# the Debian package needs, `test` adds what the tests need. debian/control's Build-Depends and Depends repeat the
# run list (tests/package/check_package.sh checks that they agree). dpkg-buildpackage asks for build-essential
# itself, whatever Build-Depends says, so the package list names it.
RUN_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libx11-dev libxcursor-dev libxrandr-dev libfontconfig-dev libfribidi-dev
  fonts-dejavu-core fonts-liberation2 fonts-comfortaa fonts-noto-core fonts-noto-cjk gettext
  libcairo2-dev libpango1.0-dev libpng-dev
  libfluidsynth-dev libasound2-dev timgm6mb-soundfont
  libcups2-dev
  libgdk-pixbuf-2.0-dev librsvg2-dev
)
PACKAGE_PACKAGES=(
  "${RUN_PACKAGES[@]}"
  build-essential debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream
  xvfb xauth xdotool x11-utils imagemagick file
)
TEST_PACKAGES=(
  "${PACKAGE_PACKAGES[@]}"
  make libgtest-dev libgmock-dev libbenchmark-dev openbox wmctrl
  weston xwayland xserver-xephyr x11-xserver-utils
  clang libclang-rt-14-dev sox python3-xlib
  pipewire wireplumber pipewire-pulse pulseaudio pulseaudio-utils dbus-daemon
  cups-daemon cups-client cups-filters printer-driver-cups-pdf poppler-utils
)

usage() {
  echo "usage: $0 run|package|test" >&2
  exit 2
}

[[ $# -eq 1 ]] || usage
case "$1" in
  run) wanted=("${RUN_PACKAGES[@]}") ;;
  package) wanted=("${PACKAGE_PACKAGES[@]}") ;;
  test) wanted=("${TEST_PACKAGES[@]}") ;;
  *) usage ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ $status == installed ]] || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: all ${#wanted[@]} packages for '$1' are installed"
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: these packages are missing: ${missing[*]}" >&2
  echo "install-deps: run this script as root (or install sudo) to install them" >&2
  exit 1
fi

# apt's own message says what went wrong; this line says what to do about it.
apt_failed() {
  echo "install-deps: the package manager failed (above); check the network and /etc/apt/sources.list," \
    "let any other package manager finish, then run this command again" >&2
  exit 1
}

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update || apt_failed
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}" || apt_failed
