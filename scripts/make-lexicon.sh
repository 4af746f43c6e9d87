#!/bin/sh
# Writes the maker's lexicon, packed as text, from WordNet 3.0 (Debian's
# wordnet-base): every lemma of one word and the phrases a word list may take,
# with their senses per part of speech and how often the semantic
# concordance tagged them, the glosses of the senses, and the exception
# lists of WordNet's morphology. maker/lexicon/lexicon.h reads it
# and describes the layout. A sense is marked unfit for a family newspaper
# when WordNet files it under a usage it names for offensive words, or under
# one of the topics listed in FAMILY_TOPICS (a synset's offset and part of
# speech a line, then a comment), with every kind of it below.
# Only the first four senses of a word readers know carry their gloss: a
# word of SCOWL's size classes 50 and under, or a phrase kept, so that the
# studio's page stays small (under 2 MB gzip-packed); and so do all senses
# unfit for a family newspaper, for the filter.
#   scripts/make-lexicon.sh WORDNET_FOLDER SCOWL_FOLDER FAMILY_TOPICS OUT.txt
set -e
dir=$1
scowl=$2
topics=$3
out=$4
export LC_ALL=C
for f in data.noun data.verb data.adj data.adv index.noun index.verb index.adj index.adv \
  noun.exc verb.exc adj.exc adv.exc cntlist.rev; do
  [ -f "$dir/$f" ] || { echo "$dir/$f: missing" >&2; exit 1; }
done
[ -f "$topics" ] || { echo "$topics: missing" >&2; exit 1; }

# Each file's lines, tagged with what they are, in the order the program
# below needs them: topics, then synsets, counts, lemmas, exceptions.
{
  for class in $(echo 10 20 35 40 50 55 60 70 | tr ' ' '\n' | awk '$1 <= 50'); do
    for list in english american; do
      [ -f "$scowl/$list-words.$class" ] || { echo "$scowl/$list-words.$class: missing" >&2; exit 1; }
      grep '^[a-z]*$' "$scowl/$list-words.$class" | sed "s/^/S $class /"
    done
  done
  grep -v '^#' "$topics" | sed 's/^/T /'
  for pos in noun verb adj adv; do grep -v '^  ' "$dir/data.$pos" | sed 's/^/D /'; done
  sed 's/^/C /' "$dir/cntlist.rev"
  for pos in noun verb adj adv; do grep -v '^  ' "$dir/index.$pos" | sed 's/^/I /'; done
  for pos in noun verb adj adv; do sed "s/^/X $(echo $pos | cut -c1 | tr j a) /" "$dir/$pos.exc"; done
} | awk -v MostSenses=4 '
  function hex(text, i, n) {
    n = 0
    for (i = 1; i <= length(text); i++) n = n * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
    return n
  }
  # A word of common letters, or a phrase of such words, that readers know.
  function familiar(word, parts, n, i) {
    if (word !~ /^[a-z]+([_-][a-z]+)*$/) return 0
    n = split(word, parts, /[_-]/)
    for (i = 1; i <= n; i++) if (!(parts[i] in known)) return 0
    return 1
  }
  # The phrases kept are those the default word list may take
  # (scripts/make-word-list.sh): names of things of the commonest words
  # (SCOWL size 20 and under), and those the semantic concordance tagged.
  function keptPhrase(phrase, pos, parts, n, i) {
    if (phrase in tagged) return 1
    if (pos != "n") return 0
    n = split(phrase, parts, /[_-]/)
    for (i = 1; i <= n; i++) if (known[parts[i]] > 20) return 0
    return 1
  }
  $1 == "S" { if (!($3 in known)) known[$3] = $2; next }
  $1 == "T" { topic[$3 " " $2] = 1; next }
  $1 == "D" {
    offset = $2; pos = $4; if (pos == "s") pos = "a"
    key = pos " " offset
    synset[key] = ++synsets
    posOf[synsets] = pos
    gloss = $0; sub(/^[^|]*\| /, "", gloss); sub(/ +$/, "", gloss)
    # The definition without its examples, which are quoted after it.
    sub(/; "[^"]*".*$/, "", gloss); sub(/ *; *$/, "", gloss)
    glossOf[synsets] = gloss
    words = hex($5)
    for (w = 0; w < words; w++) {
      word = $(6 + 2 * w); sub(/\([a-z]*\)$/, "", word)
      # Names (upper-case) are no answers, so not synonyms either.
      if (word !~ /^[a-z]/) continue
      # A common noun may name one, as act of God does: it is looked up in
      # lower case, as the index spells it.
      word = tolower(word)
      # Synonyms readers would not know make poor clues; but the senses
      # unfit for a family newspaper keep them all, as a list may have them.
      if (familiar(word)) members[synsets] = members[synsets] " " word
      everyMember[synsets] = everyMember[synsets] " " word
    }
    i = 6 + 2 * words; pointers = $i + 0
    for (p = 0; p < pointers; p++) {
      symbol = $(i + 1 + 4 * p); to = $(i + 3 + 4 * p); if (to == "s") to = "a"
      target = to " " $(i + 2 + 4 * p)
      if (symbol == ";u") usage[synsets] = usage[synsets] " " target
      if (symbol == "~" || symbol == "~i") below[key] = below[key] " " target
      # What is derived from, or pertains to, a topic shares it.
      if (symbol == "+" || symbol == "\\") related[key] = related[key] " " target
    }
    next
  }
  function markTopics(queue, head, tail, k, n, parts, j, key) {
    # Usage domains WordNet gives offensive words: disparagement, ethnic
    # slur, obscenity.
    offensive["n 06717170"] = 1; offensive["n 06718862"] = 1; offensive["n 07124340"] = 1
    for (k in synset) {
      n = split(usage[synset[k]], parts, " ")
      for (j = 1; j < n; j += 2) if ((parts[j] " " parts[j + 1]) in offensive) struck[synset[k]] = 1
    }
    head = 0; tail = 0
    for (k in topic) if (k in synset) queue[tail++] = k
    while (head < tail) {
      key = queue[head++]
      if (struck[synset[key]] == 2) continue
      struck[synset[key]] = 2
      n = split(below[key], parts, " ")
      for (j = 1; j < n; j += 2) queue[tail++] = parts[j] " " parts[j + 1]
    }
    for (k in synset) {
      if (struck[synset[k]] != 2) continue
      n = split(related[k], parts, " ")
      for (j = 1; j < n; j += 2) {
        key = parts[j] " " parts[j + 1]
        if (key in synset && !struck[synset[key]]) struck[synset[key]] = 1
      }
    }
  }
  $1 == "C" {
    lemma = $2; sub(/%.*/, "", lemma); if ($4 > 0) tagged[lemma] += $4; next
  }
  $1 == "I" {
    lemma = $2; pos = $3; senses = $4 + 0; pointers = $5 + 0
    # Only letters make answers; the rest (1-dodecanol) is left out.
    if (lemma !~ /^[a-z][a-z_.'"'"'-]*$/) next
    # A phrase readers would not know is no answer: the lexicon is for answers.
    if (lemma ~ /[_-]/ && !familiar(lemma)) next
    first = 8 + pointers
    for (i = first; i <= NF; i++) rank[synset[pos " " $i] " " lemma] = i - first + 1
    if (!(lemma in entries)) order[++lemmas] = lemma
    entries[lemma] = entries[lemma] " " pos senses
    next
  }
  $1 == "X" {
    line = $2
    for (i = 3; i <= NF; i++) line = line " " $i
    if (line !~ /_/) exceptions[++exceptionCount] = line
    next
  }
  END {
    markTopics()
    # A sense is glossed when it is among the first few of a word readers
    # know: the rest are seldom what a clue wants.
    for (s = 1; s <= synsets; s++) {
      if (struck[s]) {
        members[s] = everyMember[s]; glossed[s] = 1
      } else {
        n = split(members[s], member, " "); members[s] = ""
        for (w = 1; w <= n; w++)
          if (member[w] !~ /[_-]/ || keptPhrase(member[w], posOf[s])) members[s] = members[s] " " member[w]
      }
      n = split(members[s], member, " ")
      for (w = 1; w <= n; w++) {
        r = rank[s " " member[w]]
        if (r != "" && r <= MostSenses) glossed[s] = 1
      }
      if (!glossed[s]) continue
      ++kept
      for (w = 1; w <= n; w++) if (rank[s " " member[w]] != "") ++listed[member[w] " " posOf[s]]
    }
    print "vorlix-lexicon 1"
    print "synsets " kept
    for (s = 1; s <= synsets; s++) {
      if (!glossed[s]) continue
      n = split(members[s], member, " ")
      line = ""
      for (w = 1; w <= n; w++) {
        r = rank[s " " member[w]]
        if (r == "") continue
        entry = member[w]; gsub(/_/, " ", entry)
        line = line (line != "" ? "," : "") entry (r > 1 ? ":" r : "")
      }
      # The first clause of the definition: what follows a semicolon mostly says
      # it again, and the page has no room for it.
      gloss = glossOf[s]; sub(/;.*$/, "", gloss)
      print posOf[s] (struck[s] ? "x" : "-") line "|" gloss
    }
    # The synset lines tell most lemmas in full; the rest, and those the
    # semantic concordance tagged, get a line of their own.
    for (l = 1; l <= lemmas; l++) {
      lemma = order[l]; n = split(entries[lemma], part, " "); line = ""; full = 1; senses = 0
      for (e = 1; e <= n; e++) {
        line = line part[e]
        glossedSenses = listed[lemma " " substr(part[e], 1, 1)] + 0
        senses += glossedSenses
        if (glossedSenses != substr(part[e], 2) + 0) full = 0
      }
      if (full && !(lemma in tagged)) continue
      # A phrase no list takes needs no line: no answer is made of it.
      if (lemma ~ /[_-]/ && senses == 0) continue
      spelt = lemma; gsub(/_/, " ", spelt)
      tag = ""
      if (lemma in tagged) tag = tagged[lemma]
      lines[++lemmaLines] = spelt "\t" tag "\t" line
    }
    print "lemmas " lemmaLines
    for (l = 1; l <= lemmaLines; l++) print lines[l]
    print "exceptions " exceptionCount
    for (e = 1; e <= exceptionCount; e++) print exceptions[e]
  }' >"$out.tmp"
mv "$out.tmp" "$out"
