#!/bin/sh
# Checks the release package as a user would get it: builds it here, then
# again from a copy of the sources in another folder, and compares the bytes;
# checks the package's checksum and the checksums inside it.
set -e
cd "$(dirname "$0")/.."
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || echo 946684800)
export SOURCE_DATE_EPOCH
first=$(scripts/release.sh | tail -n 1)
again=$(mktemp -d /tmp/vorlix-release-XXXXXX)
trap 'rm -rf "$again"' EXIT
git ls-files -co --exclude-standard -z | tar --null -T - -cf - | tar -xf - -C "$again"
second=$("$again/scripts/release.sh" "$again/dist" | tail -n 1)

(cd "$(dirname "$first")" && sha256sum --quiet -c "$(basename "$first").sha256")
unzip -q "$first" -d "$again/first"
(cd "$again/first"/* && sha256sum --quiet -c SHA256SUMS)
if ! cmp "$first" "$second"; then
  unzip -q "$second" -d "$again/second"
  echo "The release package differs when built in another folder:" >&2
  diff -r "$again/first" "$again/second" >&2 || true
  exit 1
fi
echo "$(basename "$first"): the same bytes when built again in another folder; checksums hold"
