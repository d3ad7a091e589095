#!/usr/bin/env bash
# Starts Tintwell 17 in the child's own folder, seeding the shipped pages and music only where they are missing.
set -euo pipefail

# The installed copy has its paths filled in at configure time; `make run` passes the build's paths instead.
data_dir=${TINTWELL17_DATA_DIR:-@TW_LAUNCHER_DATA_DIR@}
binary=${TINTWELL17_BINARY:-@TW_LAUNCHER_BINARY@}

if [[ ! -x $binary ]]; then
  echo "tintwell17: cannot find the program at $binary" >&2
  exit 1
fi

# The child's pages live in the user's data folder; without one there is nowhere to keep them.
if [[ -n ${XDG_DATA_HOME:-} ]]; then
  folder=$XDG_DATA_HOME/tintwell17
elif [[ -n ${HOME:-} ]]; then
  folder=$HOME/.local/share/tintwell17
else
  echo "tintwell17: neither HOME nor XDG_DATA_HOME is set, so there is no folder to keep the pages in" >&2
  exit 1
fi
if ! why=$(mkdir -p -- "$folder/SaveTW17" 2>&1); then
  why=${why##*: }
  # A read-only, full or over-quota home still lets the child colour, on the shipped pages, in memory; never in
  # a shipped folder that this user could write into.
  if [[ -d $data_dir/SaveTW17 && ! -w $data_dir/SaveTW17 ]]; then
    # The program itself then says, once, that nothing coloured can be kept.
    echo "tintwell17: cannot make the folder for the pages, $folder/SaveTW17 (${why:-unknown}): starting on the" \
      "pages that come with the program" >&2
    folder=$data_dir
  else
    echo "tintwell17: cannot make the folder for the pages, $folder/SaveTW17 (${why:-unknown})" >&2
    exit 1
  fi
fi

# Copy file by file and never over an existing one: those are the child's coloured pages. Copied aside and
# moved in without replacing, so that two commands started at once neither fail nor show a half-copied page. A
# copy that does not fit (a full disk) leaves nothing behind; the program shows that page from its own copy.
seed() {
  local source=$1 target=$2
  if [[ -f $source && ! -e $target ]]; then
    { cp -- "$source" "$target.seed.$$" 2>/dev/null && mv -n -- "$target.seed.$$" "$target"; } || true
    rm -f -- "$target.seed.$$"
  fi
}

shopt -s nullglob
if [[ $folder != "$data_dir" ]]; then
  for page in "$data_dir"/SaveTW17/*; do
    seed "$page" "$folder/SaveTW17/${page##*/}"
  done
  seed "$data_dir/tintwell17.mid" "$folder/tintwell17.mid"
fi

# A parent's --import names a picture from where they typed the command, which is not the folder the
# program runs in; --restore finds the shipped pages through TINTWELL17_DATA_DIR.
export TINTWELL17_DATA_DIR=$data_dir
absolute() { [[ -z $1 || $1 == /* ]] && printf '%s\n' "$1" || printf '%s\n' "$PWD/$1"; }
# The pictures (or folders) are every word after --import up to the next option.
args=()
pictures=0
while [[ $# -gt 0 ]]; do
  arg=$1
  shift
  case $arg in
    --import=*) arg=--import=$(absolute "${arg#--import=}") pictures=1 ;;
    --import) pictures=1 ;;
    --*) pictures=0 ;;
    *) ((pictures)) && arg=$(absolute "$arg") ;;
  esac
  args+=("$arg")
done

cd "$folder"
exec "$binary" "${args[@]}"
