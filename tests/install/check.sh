#!/bin/sh
# Installs the build into a scratch prefix and checks that every file lands in its standard place
# and that the desktop entry and the AppStream metainfo validate. Exit 77 (skipped) without the
# validators.
set -eu
build=$1
command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null || exit 77
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
id=io.github.kestrin.harmovel
for f in bin/harmovel lib/harmovel/harmovel-devices.so lib/harmovel/harmovel-printer.so \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/harmovel.svg \
         share/icons/hicolor/256x256/apps/harmovel.png; do
  [ -f "$stage/usr/$f" ] || { echo "not installed: $f"; exit 1; }
done
desktop-file-validate "$stage/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml"
echo "installed tree complete"
