#!/usr/bin/env bash
# Every line the program says to a parent on stderr, or the page command on stdout, is marked for the catalogues:
# no English text goes straight into TellGrownUp, TellGrownUpOnce, a settings file's or a language's complaint,
# the page command's Refuse or Say, the printing module's tell or Report, an fprintf or fputs to stderr, or a
# reason or line kept for saying later (why, detail, unsafe, line). The few lines left English on purpose are named
# below with the reason. Run with the source tree as its argument.
set -euo pipefail
cd "$1"

# file:text of a line that stays English, and why.
readonly ENGLISH_ON_PURPOSE=(
  # A fault of the program's own start-up order, for its developer.
  "platform/display/screen_registry.cpp:no screen backend installed"
  "platform/kernel/clock_registry.cpp:the clock was read before a backend installed one"
  # The X server's own English words for a request it refused, for a developer.
  "platform/display/backends/sdl/x11_watch.cpp:X error ignored"
  # The headless twin's reason, which only tests and tools meet.
  "platform/display/backends/headless/headless_screen.cpp:cannot open a window: no display"
  # Said only when no catalogue fits, so it is English in any case.
  "app/language_choice.cpp:the language"
)

mapfile -t sources < <(find app audio diag import page platform print screen resources -name '*.cpp' \
  -not -path 'resources/generator/*' -not -path 'resources/music/*' | LC_ALL=C sort)

# Each call whose line is a bare string literal, as file:text, read across line breaks.
readonly FIND_BARE_LINES='
  my $file = $ARGV;
  s{//[^\n]*}{}g;
  my $literal = q{(?:std::string\(\s*)?"((?:[^"\\\\]|\\\\.)*)"};
  my $first = q{[^,()]*(?:\([^()]*\)[^,()]*)*};
  my @calls = (
    qr{\bTellGrownUp\(\s*$literal},
    qr{\bTellGrownUpOnce\(\s*$first,\s*$literal},
    qr{\bComplain\(\s*$first,\s*$literal},
    qr{\bcomplain\(\s*$literal},
    qr{\bRefuse\(\s*err,\s*$literal},
    qr{\bSay\(\s*out,\s*$literal},
    qr{\bm_tell\(\s*$literal},
    qr{\bReport\(\s*$literal},
    qr{\bfprintf\(\s*(?:stderr|err|out),\s*$literal},
    qr{\bfputs\(\s*$literal\s*,\s*stderr},
    # A reason or a line kept for saying later.
    qr{\b(?:why|detail|unsafe|line)\s*[+]?=\s*$literal},
  );
  for my $call (@calls) {
    while (/$call/g) {
      my $text = $1;
      # A format that only carries a marked sentence, with or without the prefix.
      next if $text =~ /^(?:tintwell17: )?%s\\n$/;
      print "$file:$text\n";
    }
  }
'
unmarked=$(perl -0777 -ne "$FIND_BARE_LINES" "${sources[@]}")

status=0
while IFS= read -r found; do
  [[ -z $found ]] && continue
  allowed=0
  for entry in "${ENGLISH_ON_PURPOSE[@]}"; do
    [[ $found == "${entry%%:*}:"*"${entry#*:}"* ]] && allowed=1
  done
  if [[ $allowed -eq 0 ]]; then
    echo "FAIL: a line for the parent is not marked for translation: $found" >&2
    status=1
  fi
done <<<"$unmarked"

# The check itself must see a bare line where there is one, and pass a marked one.
probe=$(mktemp)
trap 'rm -f "$probe"' EXIT
printf '%s\n' 'void F() {' '  platform::TellGrownUpOnce(Key(n) + "x",' '    "music: gone");' \
  '  platform::TellGrownUp(TranslatedWith("page %s", {path}));' '}' >"$probe"
[[ $(perl -0777 -ne "$FIND_BARE_LINES" "$probe") == "$probe:music: gone" ]] ||
  { echo "FAIL: the check does not tell a bare line from a marked one" >&2; status=1; }

[[ $status -eq 0 ]] && echo "marked lines: ${#sources[@]} files, every line for a parent marked"
exit $status
