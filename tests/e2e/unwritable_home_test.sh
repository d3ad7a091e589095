#!/usr/bin/env bash
# A home that cannot be written never stops the child. Read-only: the launcher starts the program on the shipped
# pages, the child colours in memory, and one line says nothing can be kept. Full (a small tmpfs): the colouring
# stays in memory with one line, and the next save after space is freed writes it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The mounts need a private mount namespace: root's own, or a user namespace's for anyone else.
if [[ -z ${TW_PRIVATE_MOUNTS:-} ]]; then
  command -v unshare >/dev/null || skip "unshare is not installed"
  if ((EUID == 0)); then
    namespace=(unshare --mount --propagation private)
  else
    namespace=(unshare --map-root-user --mount --propagation private)
  fi
  "${namespace[@]}" true 2>/dev/null || skip "no private mount namespace here (user namespaces are off)"
  TW_PRIVATE_MOUNTS=1 exec "${namespace[@]}" bash "$0" "$@"
fi
e2e_init "$@"
# The mounts go first (lazily: the program may still hold them), so the cleanup can remove what was below them.
MOUNTS=()
trap 'status=$?; for m in "${MOUNTS[@]}"; do umount -l "$m"; done; (exit $status); e2e_cleanup' EXIT
start_xvfb 1024x768x24

readonly START_COLOUR="srgb(32,32,34)" PAGE=SaveTW17/p0004.t17
readonly SKY_OFFSET=$((1078 + (587 - 210) * 844 + 210)) # the sky at screen (300, 300), in the page file
launcher=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")/../../scripts/tintwell17-launcher.sh")
program=$E2E_BINARY
# The shipped pages and music, read-only as an installed copy's are.
shipped=$E2E_TMP/shipped
mkdir "$shipped"
cp -r "$(dirname "$program")/data/." "$shipped/"
mount --bind "$shipped" "$shipped" && MOUNTS+=("$shipped") && mount -o remount,bind,ro "$shipped" ||
  fail "cannot make $shipped read-only"
# start_tintwell starts the launcher, as the desktop's menu does.
E2E_BINARY=$E2E_TMP/start
printf '#!/bin/sh\nTINTWELL17_DATA_DIR=%s TINTWELL17_BINARY=%s exec bash %s\n' "$shipped" "$program" "$launcher" \
  >"$E2E_BINARY"
chmod +x "$E2E_BINARY"

fill_sky() {
  local before
  before=$(screen_sum)
  xdotool mousemove 300 300 click 1
  wait_for_screen_change "$before"
}

turn_page() { # $1: Next or Prior
  local before
  before=$(screen_sum)
  xdotool key "$1"
  wait_for_screen_change "$before"
}

told_count() { grep -c "nothing coloured can be kept" "$1" || true; }

# A read-only home: nowhere to make the data folder.
export HOME=$E2E_TMP/read-only-home
mkdir "$HOME"
mount -t tmpfs -o ro,size=64k tmpfs "$HOME" || fail "cannot mount a read-only tmpfs on $HOME"
MOUNTS+=("$HOME")
start_tintwell
wait_for_window "$TW_PID"
enter_coloring_screen
fill_sky
[[ $(colour_at "$(screenshot read-only-filled)" 300 300) == "$START_COLOUR" ]] || fail "the sky was not filled"
turn_page Next
turn_page Prior
[[ $(colour_at "$(screenshot read-only-back)" 300 300) == "$START_COLOUR" ]] ||
  fail "the colouring was not kept in memory across a page turn"
errors=$(stderr_of 1)
grep -q "cannot make the folder for the pages, $HOME/.local/share/tintwell17/SaveTW17 (Read-only file system)" \
  "$errors" || fail "the launcher did not say why: $(cat "$errors")"
(($(told_count "$errors") == 1)) || fail "not one line that nothing can be kept: $(cat "$errors")"
xdotool key q
wait_exit "$TW_PID" 30
((EXIT_CODE == 0)) || fail "Quit ended with $EXIT_CODE"
echo "ok: a read-only home: coloured in memory, one line, exit 0"

# A full home: the program started while there was room, then the disk filled up.
export HOME=$E2E_TMP/full-home
mkdir "$HOME"
mount -t tmpfs -o size=8m tmpfs "$HOME" || fail "cannot mount a small tmpfs on $HOME"
MOUNTS+=("$HOME")
start_tintwell
wait_for_window "$TW_PID"
enter_coloring_screen
data=$HOME/.local/share/tintwell17
[[ -f $data/$PAGE ]] || fail "the pages were not seeded into $data"
dd if=/dev/zero of="$HOME/filler" bs=64k 2>/dev/null || true
fill_sky
turn_page Next
errors=$(stderr_of 2)
wait_for_line "$errors" "nothing coloured can be kept: the pages folder $data/SaveTW17 cannot be written (there is not enough space on the disk)"
turn_page Prior
[[ $(colour_at "$(screenshot full-back)" 300 300) == "$START_COLOUR" ]] || fail "the colouring was lost on a full disk"
rm -f "$HOME/filler"
turn_page Next
sky=$(od -An -tu1 -j "$SKY_OFFSET" -N1 "$data/$PAGE" | tr -d ' ')
[[ $sky == 29 ]] || fail "once there was room the save did not write the colouring (sky is $sky)"
(($(told_count "$errors") == 1)) || fail "not one line that nothing can be kept: $(cat "$errors")"
kill -0 "$TW_PID" || fail "the program ended"
echo "PASS: a read-only and a full home: the child colours on, one line each, saved once there is room"
