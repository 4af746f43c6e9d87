#!/bin/sh
# Writes the maker's default word list as C++ source, from SCOWL's English
# and American words of size classes 10 to 70 (Debian's scowl package): words
# of the letters a to z only, so no proper names, abbreviations, possessives
# or accented words. A word's score is 100 less its smallest class, so the
# most common score highest; past size 50, the words most readers know, 30
# less again (size 55 scores 15, 70 none), so that a fill takes such a word
# only where the letters need it. Vulgar and offensive words are left out: those
# of a published block list (one word a line) and their inflections, so that
# a puzzle's answers never need an apology. Each class's words are sorted and
# front-coded: an upper-case letter says how many letters ('A' none, 'B'
# one, ...) a word shares with the one before it, then come the rest of its
# letters, a hyphen between the words of a phrase.
#
# Long answers need phrases, which SCOWL lacks: those of WordNet's lemmas
# (from the maker's lexicon, scripts/make-lexicon.sh), of 8 letters or more
# in two to four words: the names of things (common nouns) whose words are
# all among the commonest (SCOWL's size 20 and under), and those the
# semantic concordance tagged, of any part of speech, whose words readers
# know (size 50 and under). A
# phrase scores below a word of its words' class, so it comes where the
# letters need it, and a tagged one above an untagged one: 100 less the
# class, less 40, and 20 more when tagged.
#   scripts/make-word-list.sh SCOWL_FOLDER BLOCKED_WORDS LEXICON OUT.cpp
set -e
dir=$1
blocked=$2
lexicon=$3
out=$4
export LC_ALL=C
[ -f "$blocked" ] || { echo "$blocked: missing" >&2; exit 1; }
[ -f "$lexicon" ] || { echo "$lexicon: missing" >&2; exit 1; }
for class in 10 20 35 40 50 55 60 70; do
  for list in english american; do
    [ -f "$dir/$list-words.$class" ] || { echo "$dir/$list-words.$class: missing" >&2; exit 1; }
    sed "s/^/$class /" "$dir/$list-words.$class"
  done
done | grep '^[0-9]* [a-z]*$' | awk '
  # The phrases, after the words whose classes they take, as "class phrase"
  # lines like theirs; the class of a phrase is the one its score makes.
  FILENAME != "-" && FNR == 1 { section = "" }
  FILENAME != "-" && /^(synsets|lemmas|exceptions) / { section = $1; next }
  FILENAME != "-" && section == "lemmas" {
    split($0, field, "\t"); if (field[2] > 0) tagged[field[1]] = 1; next
  }
  FILENAME != "-" && section == "synsets" {
    members = substr($0, 3); sub(/\|.*/, "", members)
    n = split(members, member, ",")
    for (i = 1; i <= n; i++) {
      phrase = member[i]; sub(/:.*/, "", phrase)
      if (phrase !~ /^[a-z]+([ -][a-z]+)+$/) continue
      phrases[phrase] = 1
      if (substr($0, 1, 1) == "n") noun[phrase] = 1
    }
    next
  }
  FILENAME != "-" { next }
  {
    print ($1 > 50 ? $1 + 30 : $1), $2
    if (!($2 in class)) class[$2] = $1
  }
  END {
    for (phrase in phrases) {
      words = split(phrase, part, /[ -]/)
      letters = phrase; gsub(/[ -]/, "", letters)
      if (words > 4 || length(letters) < 8) continue
      most = 0
      for (i = 1; i <= words; i++) {
        if (!(part[i] in class)) { most = 99; break }
        if (class[part[i]] + 0 > most) most = class[part[i]] + 0
      }
      if (most > 50 || (!(phrase in tagged) && (most > 20 || !(phrase in noun)))) continue
      score = 100 - most - 40
      if (phrase in tagged) score += 20
      written = phrase; gsub(/ /, "-", written)
      print 100 - score, written
    }
  }' "$lexicon" - | awk '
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
  # A phrase goes with any of its words.
  {
    n = split($2, part, "-")
    for (i = 1; i <= n; i++) if (part[i] in blocked) next
    print
  }' "$blocked" - | sort -k2,2 -k1,1n | awk '
  $2 != last { print; last = $2 }' | sort -k1,1n -k2,2 | awk '
  BEGIN {
    print "// Made by scripts/make-word-list.sh from SCOWL and WordNet, less a block list (see the README for their licences)."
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
