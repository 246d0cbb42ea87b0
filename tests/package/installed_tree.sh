#!/usr/bin/env bash
# Installs the game into an empty folder as a package would, checks every
# file a desktop looks for with the desktop's own validators, then starts the
# installed program from / with no --data and plays a whole game through it.
#   installed_tree.sh BUILD_DIR SOURCE_DIR REPLAY WORK_DIR "DATA_FILES..."
set -euo pipefail
build=$1 source=$2 replay=$3 work=$4 data_files=${5//;/ }
id=org.gloambeast.Gloambeast
rm -rf "$work" && mkdir -p "$work"
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log"
usr="$stage/usr"

fail() { echo "installed tree: $*" >&2; exit 1; }

for file in games/gloambeast share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/man/man6/gloambeast.6.gz \
            share/doc/gloambeast/copyright share/doc/gloambeast/changelog.gz \
            $(printf 'share/games/gloambeast/%s ' $data_files); do
  [ -f "$usr/$file" ] || fail "no $file"
done
# Each hicolor icon is as large as the folder it is in says.
for size in 16 24 32 48 64 128 256 512; do
  icon="$usr/share/icons/hicolor/${size}x$size/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size} px icon"
  # Width and height are the PNG header's bytes 16-23.
  [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | xargs)" = "$size $size" ] ||
    fail "$icon is not $size px"
done
gzip -t "$usr/share/doc/gloambeast/changelog.gz" "$usr/share/man/man6/gloambeast.6.gz"

desktop-file-validate "$usr/share/applications/$id.desktop"
appstreamcli validate-tree --no-net "$stage" >"$work/appstream.log" || { cat "$work/appstream.log"; exit 1; }
warnings=$(man --warnings -l "$usr/share/man/man6/gloambeast.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"

# The metainfo shows pictures that the source keeps in docs/screenshots.
grep -o '<image>[^<]*</image>' "$usr/share/metainfo/$id.metainfo.xml" | sed 's|</image>||; s|.*/||' |
  while read -r shot; do
    [ -f "$source/docs/screenshots/$shot" ] || fail "the metainfo shows $shot, not in docs/screenshots"
  done

# From /, with no --data: the installed pictures are found and the game is
# played to its end, where it exits with 0.
status=0
(cd / && "$usr/games/gloambeast" --headless --replay "$replay" --screenshots "$work/shots") \
  >"$work/out.txt" 2>"$work/err.txt" || status=$?
[ "$status" -eq 0 ] || fail "the installed game ended with $status: $(cat "$work/out.txt" "$work/err.txt")"
[ ! -s "$work/err.txt" ] || fail "the installed game wrote to stderr: $(cat "$work/err.txt")"
echo "installed tree: valid, and the installed game played to its end ($(ls "$work/shots" | wc -l) screenshots)"
