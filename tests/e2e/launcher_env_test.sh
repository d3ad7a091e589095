#!/usr/bin/env bash
# The launcher checks what it needs before it starts the program: a folder for the pages, and says what is missing.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

launcher=$(dirname "${BASH_SOURCE[0]}")/../../scripts/tintwell17-launcher.sh
data=$E2E_TMP/data
mkdir -p "$data/SaveTW17"
echo page > "$data/SaveTW17/p0004.t17"
# A stand-in for the program that shows where it was started.
stand_in=$E2E_TMP/stand-in
printf '#!/bin/sh\npwd\n' > "$stand_in"
chmod +x "$stand_in"

# Each case: the environment, the exit code, and what stderr must say.
check() {
  local what=$1 code=$2 says=$3 out rc=0
  shift 3
  out=$(env "$@" TINTWELL17_DATA_DIR="$data" TINTWELL17_BINARY="$stand_in" bash "$launcher" 2>&1) || rc=$?
  ((rc == code)) || fail "$what: exit $rc, not $code: $out"
  [[ $out == *"$says"* ]] || fail "$what: said '$out', not '$says'"
  echo "ok: $what: $out"
}

check "no HOME, no XDG_DATA_HOME" 1 "neither HOME nor XDG_DATA_HOME is set" -u HOME -u XDG_DATA_HOME
touch "$E2E_TMP/file"
check "a data folder that cannot be made" 1 "cannot make the folder for the pages, $E2E_TMP/file/tintwell17/SaveTW17" \
  XDG_DATA_HOME="$E2E_TMP/file"
check "HOME only" 0 "$E2E_TMP/home/.local/share/tintwell17" -u XDG_DATA_HOME HOME="$E2E_TMP/home"
[[ -f $E2E_TMP/home/.local/share/tintwell17/SaveTW17/p0004.t17 ]] || fail "the page was not seeded"
echo "PASS"
