#!/bin/sh
# Writes the maker's default word list as C++ source, from SCOWL's English
# and American words of size classes 10 to 70 (Debian's scowl package): words
# of the letters a to z only, so no proper names, abbreviations, possessives
# or accented words. A word's score is 100 less its smallest class, so the
# most common score highest. Each class's words are sorted and front-coded:
# an upper-case letter says how many letters ('A' none, 'B' one, ...) a word
# shares with the one before it, then come the rest of its letters.
#   scripts/make-word-list.sh SCOWL_FOLDER OUT.cpp
set -e
dir=$1
out=$2
export LC_ALL=C
for class in 10 20 35 40 50 55 60 70; do
  for list in english american; do
    [ -f "$dir/$list-words.$class" ] || { echo "$dir/$list-words.$class: missing" >&2; exit 1; }
    sed "s/^/$class /" "$dir/$list-words.$class"
  done
done | grep '^[0-9]* [a-z]*$' | sort -k2,2 -k1,1n | awk '
  $2 != last { print; last = $2 }' | sort -k1,1n -k2,2 | awk '
  BEGIN {
    print "// Made by scripts/make-word-list.sh from SCOWL (see the README for its licence)."
    print "namespace maker {"
    print "extern const char DefaultWordData[];"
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
    print "}  // namespace maker"
  }' >"$out.tmp"
mv "$out.tmp" "$out"
