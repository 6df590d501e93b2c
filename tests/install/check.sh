#!/bin/sh
# Installs the build into a scratch prefix and checks that every file lands in its standard place,
# that the installed program finds its files there even though the tree was moved (started with
# --home in a fresh data directory, which it seeds), and that the desktop entry and the AppStream
# metainfo validate. Exit 77 (skipped) without the validators.
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null || exit 77
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
id=io.github.kestrin.harmovel
for f in bin/harmovel lib/harmovel/harmovel-devices.so lib/harmovel/harmovel-printer.so \
         share/harmovel/helpmc.rtf share/harmovel/harmovel.txt \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/harmovel.svg \
         share/icons/hicolor/256x256/apps/harmovel.png \
         share/man/man1/harmovel.1.gz share/man/man1/harmovel-chord.1.gz \
         share/doc/harmovel/copyright share/doc/harmovel/changelog.Debian.gz; do
  [ -f "$stage/usr/$f" ] || { echo "not installed: $f"; exit 1; }
done

# Only a leak in the system's D-Bus library is forgiven, as in the other real-window tests.
export LSAN_OPTIONS="suppressions=$here/../qt/lsan.supp:print_suppressions=0"
XDG_DATA_HOME="$stage/data" QT_QPA_PLATFORM=offscreen timeout 5 "$stage/usr/bin/harmovel" --home \
    >"$stage/out.txt" 2>&1 || [ $? = 124 ] || { cat "$stage/out.txt"; exit 1; }
cmp "$stage/data/harmovel/harmovel.txt" "$stage/usr/share/harmovel/harmovel.txt" ||
    { echo "the moved install did not seed the data directory"; exit 1; }

desktop-file-validate "$stage/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml"
echo "installed tree complete"
