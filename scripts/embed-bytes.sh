#!/bin/sh
# Writes a file's bytes as a C++ array, so a program carries the file inside.
#   scripts/embed-bytes.sh IN OUT.cpp NAME    (defines maker::NAME and maker::NAMESize)
set -e
in=$1
out=$2
name=$3
[ -f "$in" ] || { echo "$in: missing" >&2; exit 1; }
{
  echo "// Made by scripts/embed-bytes.sh from $(basename "$in")."
  echo "#include <cstddef>"
  echo "namespace maker {"
  echo "extern const unsigned char $name[];"
  echo "extern const std::size_t ${name}Size;"
  echo "const unsigned char $name[] = {"
  od -An -v -tu1 "$in" | sed 's/  */,/g; s/^,//; s/$/,/'
  echo "};"
  echo "const std::size_t ${name}Size = sizeof $name;"
  echo "}  // namespace maker"
} >"$out.tmp"
mv "$out.tmp" "$out"
