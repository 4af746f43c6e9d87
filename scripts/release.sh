#!/bin/sh
# Builds the release package, dist/vorlix-<version>-win32.zip: the 32-bit
# player and puzzle maker, Vorlix Studio carrying that player, the sample
# puzzle bound to that player and as a web page, a README for players and
# authors and the puzzle text format as text files, the word list's licence,
# and SHA256SUMS of them all; beside
# it, the package's own checksum. One commit gives the same bytes wherever
# and whenever it is built: the files' times in the package are the commit's.
#   scripts/release.sh [OUTPUT_FOLDER]     (dist/ unless given)
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(mkdir -p "${1:-dist}" && cd "${1:-dist}" && pwd)
scripts/deps.sh
: "${SOURCE_DATE_EPOCH:=$(git log -1 --format=%ct 2>/dev/null || echo 946684800)}"

log="$root/build/release.log"
mkdir -p build
page_template="$root/build/wasm/web/vorlix-page.html"
studio_template="$root/build/wasm/studio/vorlix-studio.html"
{
  cmake --preset wasm
  cmake --build --preset wasm -j2
  cmake --preset native -DVORLIX_PAGE_TEMPLATE="$page_template" \
    -DVORLIX_STUDIO_TEMPLATE="$studio_template"
  cmake --build build/native -j2 --target vorlix-make
  cmake --preset mingw32 -DVORLIX_HOST_MAKER="$root/build/native/maker/vorlix-make" \
    -DVORLIX_PAGE_TEMPLATE="$page_template" -DVORLIX_STUDIO_TEMPLATE="$studio_template"
  cmake --build build/mingw32 -j2 --target vorlix-player vorlix-make sample-puzzle sample-page
} >"$log" 2>&1 || { cat "$log"; exit 1; }

version=$(sed -n 's/^#define VORLIX_VERSION "\(.*\)"$/\1/p' build/mingw32/generated/vorlix_version.h)
name="vorlix-$version-win32"
stage="$root/build/release/$name"
rm -rf "$root/build/release"
mkdir -p "$stage"
cp build/mingw32/app/VorlixPlayer.exe build/mingw32/maker/vorlix-make.exe "$stage/"
cp build/mingw32/Sample.exe build/mingw32/Sample.html "$stage/"
# The studio makes in a browser the very program bind makes with this player.
studio="Vorlix Studio.html"
build/native/maker/vorlix-make studio "$stage/$studio" --player build/mingw32/app/VorlixPlayer.exe
# Text files as Windows editors expect them. The package's README speaks to
# the players and authors who download it; the project's README is for its
# developers.
sed -e "s/@VERSION@/$version/" -e 's/$/\r/' resources/package-readme.md >"$stage/README.txt"
sed 's/$/\r/' maker/FORMAT.md >"$stage/FORMAT.txt"
# The maker carries SCOWL's words, whose licence asks for its notices to travel with them.
sed 's/$/\r/' /usr/share/doc/scowl/copyright >"$stage/WORDS-LICENSE.txt"
# And WordNet's lexicon, whose licence asks the same of its notice.
sed 's/$/\r/' /usr/share/doc/wordnet-base/copyright >"$stage/WORDNET-LICENSE.txt"
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
files="VorlixPlayer.exe vorlix-make.exe Sample.exe Sample.html README.txt FORMAT.txt LICENSE.txt WORDS-LICENSE.txt WORDNET-LICENSE.txt"
(cd "$stage" && sha256sum $files "$studio" >SHA256SUMS)

# Zip keeps local times and whatever order and modes it is given: all fixed.
chmod 0755 "$stage"
(cd "$stage" && chmod 0644 $files "$studio" SHA256SUMS &&
  touch -d "@$SOURCE_DATE_EPOCH" $files "$studio" SHA256SUMS)
package="$out/$name.zip"
rm -f "$package" "$package.sha256"
(cd "$stage/.." && TZ=UTC zip -q -X -D "$package" $(for f in $files; do echo "$name/$f"; done) \
  "$name/$studio" "$name/SHA256SUMS")
(cd "$out" && sha256sum "$name.zip" >"$name.zip.sha256")
echo "$package"
