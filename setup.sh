#!/usr/bin/env bash
# Sets up Tintwell 17 from nothing on Debian 12: installs what is missing, then builds and runs the program,
# runs every test, or makes the Debian package. Only the package installation asks for root (through sudo).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

readonly CONFIGURE=(cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)

usage() {
  cat >&2 <<'EOF'
usage: ./setup.sh run [ARGUMENTS...]   build the program and start it (arguments go to the program)
       ./setup.sh test                 build everything and run every test, plain and under the sanitizers
       ./setup.sh package              build dist/tintwell17_<version>_<arch>.deb and check it
       ./setup.sh install [PREFIX]     install into PREFIX (default /usr/local), below $DESTDIR if set
EOF
  exit 2
}

# The program alone, in build/: a tree that the test path configured keeps its tests, since they are built anyway.
build_program() {
  local options=("$@")
  [[ -f build/CMakeCache.txt ]] || options+=(-DTW_BUILD_TESTS=OFF)
  "${CONFIGURE[@]}" -S . -B build "${options[@]}" >/dev/null
  cmake --build build --target tintwell17 tw_resources tw_music
}

run() {
  scripts/install-deps.sh run
  build_program
  TINTWELL17_DATA_DIR=$PWD/build/data TINTWELL17_BINARY=$PWD/build/tintwell17 \
    exec scripts/tintwell17-launcher.sh "$@"
}

build_and_check_package() {
  scripts/build-package.sh
  tests/package/check_package.sh dist
}

run_tests() {
  scripts/install-deps.sh test
  "${CONFIGURE[@]}" -S . -B build -DTW_BUILD_TESTS=ON
  cmake --build build
  ctest --test-dir build --output-on-failure -j"$(nproc)"
  "${CONFIGURE[@]}" -S . -B build-asan -DTW_SANITIZE=ON -DTW_BUILD_TESTS=ON
  cmake --build build-asan
  # Leaks inside system libraries (D-Bus) are suppressed by name; the program's own still fail.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp \
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
  build_and_check_package
}

install_program() {
  scripts/install-deps.sh run
  build_program -DCMAKE_INSTALL_PREFIX="${1:-/usr/local}"
  cmake --install build
}

package() {
  scripts/install-deps.sh package
  build_and_check_package
}

[[ $# -ge 1 ]] || usage
command=$1
shift
case "$command" in
  run) run "$@" ;;
  test) [[ $# -eq 0 ]] || usage; run_tests ;;
  package) [[ $# -eq 0 ]] || usage; package ;;
  install) [[ $# -le 1 ]] || usage; install_program "$@" ;;
  *) usage ;;
esac
