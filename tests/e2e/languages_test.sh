#!/usr/bin/env bash
# The real program speaks the language its environment asks for: under LANGUAGE=fr and LANGUAGE=ar (and under
# LANG=fr_FR.UTF-8, whether or not that locale is generated) the buttons and the title strip show other words
# than in English while the rest of the screen stays as it is; a language it lacks leaves English and one line.
# The page command and the settings file's complaints speak the language too.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
start_xvfb 1024x768x24
seed_pages

# The areas of the coloring screen with words: the Quit and Info buttons, Print and Clear, Up, the title, Down.
label_areas=(128x50+13+20 128x50+885+20 130x60+447+15 64x60+350+694 196x40+414+705 64x60+609+694)

# Starts a copy with the environment given as arguments, shows its coloring screen, saves it as $name.png, ends it.
coloring_screen_under() {
  local name=$1 assignment
  shift
  for assignment; do export "${assignment?}"; done
  start_tintwell
  for assignment; do unset "${assignment%%=*}"; done
  wait_for_window "$TW_PID"
  enter_coloring_screen
  screenshot "$name" >/dev/null
  kill -KILL "$TW_PID"
  wait_exit "$TW_PID" 10
}

# How many pixels of area $3 differ between screenshots $1 and $2.
area_difference() {
  local name
  for name in "$1" "$2"; do
    convert "$E2E_OUT/$name.png" -crop "$3" +repage "$E2E_OUT/$name-area.png"
  done
  compare -metric AE "$E2E_OUT/$1-area.png" "$E2E_OUT/$2-area.png" null: 2>&1 || true
}

# The screen outside the label areas, which no language changes.
without_labels() {
  local draw=() area
  for area in "${label_areas[@]}"; do
    local size=${area%%+*} at=${area#*+}
    local w=${size%x*} h=${size#*x} x=${at%+*} y=${at#*+}
    draw+=(-draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
  done
  convert "$E2E_OUT/$1.png" -fill black "${draw[@]}" "$E2E_OUT/$1-rest.png"
}

unset LANGUAGE LC_ALL LC_MESSAGES
coloring_screen_under english LANG=C.UTF-8
without_labels english
english_stderr=$(stderr_of "$E2E_COPIES")
! grep -q language "$english_stderr" || fail "English run said: $(cat "$english_stderr")"

for run in "french LANGUAGE=fr LANG=C.UTF-8" "arabic LANGUAGE=ar LANG=C.UTF-8" "french-locale LANG=fr_FR.UTF-8"; do
  read -r name environment <<<"$run"
  # shellcheck disable=SC2086 # the environment is words on purpose
  coloring_screen_under "$name" $environment
  for area in "${label_areas[@]}"; do
    [[ $(area_difference english "$name" "$area") -gt 0 ]] || fail "$name: the words at $area are the English ones"
  done
  without_labels "$name"
  differing=$(compare -metric AE "$E2E_OUT/english-rest.png" "$E2E_OUT/$name-rest.png" null: 2>&1) || true
  [[ $differing == 0 ]] || fail "$name: $differing pixels outside the words differ from English"
done
[[ $(area_difference french french-locale 196x40+414+705) -eq 0 ]] ||
  fail "LANG=fr_FR.UTF-8 did not show the French title strip"

coloring_screen_under unknown LANG=xx_YY.UTF-8
[[ $(area_difference english unknown 1024x768+0+0) -eq 0 ]] || fail "an unknown language did not leave English"
stderr=$(stderr_of "$E2E_COPIES")
[[ $(grep -c language "$stderr") -eq 1 ]] &&
  grep -qx 'tintwell17: the language "xx_YY" is not one this program speaks; English is used' "$stderr" ||
  fail "an unknown language was not told in one line: $(cat "$stderr")"

# The lines for grown-ups follow the language too: the page command's answer, and the settings file's own mistake,
# told in the language that the same file chooses.
refusal=$(cd "$E2E_WORK" && LANGUAGE=de LANG=C.UTF-8 "$E2E_BINARY" --import missing.png --page 1 2>&1 >/dev/null) &&
  fail "the page command took a missing picture"
[[ $refusal == "tintwell17: unter missing.png ist kein Bild." ]] || fail "the page command did not answer in German: $refusal"
export XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -p "$XDG_CONFIG_HOME/tintwell17"
printf 'colour = red\nlanguage = fr\n' >"$XDG_CONFIG_HOME/tintwell17/settings.conf"
coloring_screen_under setting LANG=C.UTF-8
unset XDG_CONFIG_HOME
stderr=$(stderr_of "$E2E_COPIES")
grep -qxF "tintwell17: $E2E_TMP/config/tintwell17/settings.conf:1: réglage inconnu \"colour\" = \"red\" ; ignoré" \
  "$stderr" || fail "the settings file's mistake was not told in French: $(cat "$stderr")"
[[ $(area_difference french setting 196x40+414+705) -eq 0 ]] || fail "language = fr did not show the French title strip"

generated=no
locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$' && generated=yes
echo "PASS: French and Arabic words in place of English, the rest unchanged, the parent's lines in German and French;" \
  "fr_FR.UTF-8 generated here: $generated ($E2E_OUT)"
