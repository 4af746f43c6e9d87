#!/bin/sh
# Writes the maker's default word list as C++ source, from SCOWL's English
# and American words of size classes 10 to 70 (Debian's scowl package): words
# of the letters a to z only, so no proper names, abbreviations, possessives
# or accented words. A word's score is 100 less its smallest class, so the
# most common score highest. Vulgar and offensive words are left out: those
# of a published block list (one word a line) and their inflections, so that
# a puzzle's answers never need an apology. Each class's words are sorted and
# front-coded: an upper-case letter says how many letters ('A' none, 'B'
# one, ...) a word shares with the one before it, then come the rest of its
# letters.
#   scripts/make-word-list.sh SCOWL_FOLDER BLOCKED_WORDS OUT.cpp
set -e
dir=$1
blocked=$2
out=$3
export LC_ALL=C
[ -f "$blocked" ] || { echo "$blocked: missing" >&2; exit 1; }
for class in 10 20 35 40 50 55 60 70; do
  for list in english american; do
    [ -f "$dir/$list-words.$class" ] || { echo "$dir/$list-words.$class: missing" >&2; exit 1; }
    sed "s/^/$class /" "$dir/$list-words.$class"
  done
done | grep '^[0-9]* [a-z]*$' | awk '
  # A blocked word of four letters or more stands for its inflections too,
  # spelt as English spells them (the last consonant doubled, a final e
  # dropped, a final y turned to i). Shorter ones would take innocent words
  # with them (BUTTER, TITTER), and a few longer inflections are words of
  # their own, kept by name.
  function block(stem, n, i, last) {
    blocked[stem] = 1
    blocked[stem "s"] = 1
    if (length(stem) < 4) return
    last = substr(stem, length(stem), 1)
    n = split("ed ing y ier iest iness", endings, " ")
    for (i = 1; i <= n; i++) blocked[stem endings[i]] = 1
    n = split("ed ing y ier iest", endings, " ")
    for (i = 1; i <= n; i++) blocked[stem last endings[i]] = 1
    if (stem ~ /([sxz]|ch|sh)$/) blocked[stem "es"] = 1
    if (last == "e") { blocked[stem "d"] = 1; blocked[substr(stem, 1, length(stem) - 1) "ing"] = 1 }
    if (last == "y") {
      n = split("ies ied ier iest", endings, " ")
      for (i = 1; i <= n; i++) blocked[substr(stem, 1, length(stem) - 1) endings[i]] = 1
    }
  }
  BEGIN { split("bustier spiced spicier spiciest spiciness spicing spicy", innocent, " ") }
  FILENAME != "-" { listed[$1] = 1; block($1); next }
  FNR == 1 { for (i in innocent) if (!(innocent[i] in listed)) delete blocked[innocent[i]] }
  !($2 in blocked)' "$blocked" - | sort -k2,2 -k1,1n | awk '
  $2 != last { print; last = $2 }' | sort -k1,1n -k2,2 | awk '
  BEGIN {
    print "// Made by scripts/make-word-list.sh from SCOWL, less a block list (see the README for their licences)."
    print "#include \"maker/construct/word_list.h\""
    print "namespace maker {"
    print "namespace {"
    print "const char DefaultWordData[] ="
  }
  function emit(text) {
    line = line text
    if (length(line) >= 96) { print "    \"" line "\""; line = "" }
  }
  {
    if ($1 != class) { class = $1; emit(sprintf("#%02d", 100 - class)); previous = "" }
    shared = 0
    while (shared < 25 && shared < length($2) && shared < length(previous) &&
           substr($2, shared + 1, 1) == substr(previous, shared + 1, 1)) shared++
    emit(sprintf("%c%s", 65 + shared, substr($2, shared + 1)))
    previous = $2
  }
  END {
    if (line != "") print "    \"" line "\""
    print "    ;"
    print "}  // namespace"
    print "WordList DefaultWordList() { return ReadPackedWordList(DefaultWordData); }"
    print "}  // namespace maker"
  }' >"$out.tmp"
mv "$out.tmp" "$out"
