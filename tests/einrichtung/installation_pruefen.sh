#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs from a folder outside
# the source tree and the build: velion-cli design on an example (its texts come from the installed
# language folder) and, with a desktop program, velion --bildschirmfoto on a virtual display. Then
# checks the desktop entry, the scene type and, when dpkg-deb is there, the Debian package.
#
#   installation_pruefen.sh BUILD_DIR SOURCE_DIR [XVFB_RUN [KEY=VALUE...]]
#
# The KEY=VALUE pairs are the environment of the desktop program on the virtual display.
set -euo pipefail
build=$1
source=$2
xvfb=${3:-}
shift $(( $# < 3 ? $# : 3 ))

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
work=$tmp/arbeit
mkdir -p "$work"

fail() { echo "FAILED: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/velion-cli lib/velion/velion-cli lib/velion/Velion.ini \
         lib/velion/VELION_DOC/DEUTSCH/Ausgabetexte/Ausgabetexte.txt \
         lib/velion/VELION_DOC/ENGLISH/Fehlertexte/Fehlertexte.txt lib/velion/VELION_DOC/DEUTSCH/hilfe/index.html; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -L "$prefix/bin/velion-cli" ] || fail "bin/velion-cli is no link to lib/velion"

# The installed command line, from a folder of its own, with no variable pointing anywhere.
cp "$source/examples/Nurfluegel.vel" "$work/"
cd "$work"
for sprache in DEUTSCH ENGLISH; do
  "$prefix/bin/velion-cli" design Nurfluegel.vel --sprache "$sprache" --quiet \
      >"design_$sprache.txt" 2>"design_$sprache.err" || { cat "design_$sprache.err" >&2; fail "velion-cli design ($sprache)"; }
  if grep -q VELION_DOC "design_$sprache.err"; then cat "design_$sprache.err" >&2; fail "the installed velion-cli misses its language folder"; fi
done
grep -q "Gleitzahl" design_DEUTSCH.txt || fail "the German report lacks its texts"
grep -q "Glide ratio E" design_ENGLISH.txt || fail "the English report lacks its texts"

[ -e "$prefix/bin/velion" ] || { echo "no desktop program built: the rest is skipped"; exit 0; }
for f in share/applications/velion.desktop share/mime/packages/velion.xml share/icons/hicolor/scalable/apps/velion.svg; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
grep -qx 'Exec=velion %f' "$prefix/share/applications/velion.desktop" || fail "the desktop entry does not open a file"
grep -qx 'MimeType=application/x-velion-scene;' "$prefix/share/applications/velion.desktop" || fail "the desktop entry names no scene type"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/velion.desktop"; fi
# The scene type as a desktop's MIME database sees it: a .vel file is a Velion scene.
if command -v update-mime-database >/dev/null; then
  meldung=$(update-mime-database "$prefix/share/mime" 2>&1) || { echo "$meldung" >&2; fail "update-mime-database"; }
  grep -q 'application/x-velion-scene' "$prefix/share/mime/globs2" || fail "the MIME database has no scene type"
  grep -q 'application/x-velion-scene:\*\.vel' "$prefix/share/mime/globs2" || fail "*.vel is not a Velion scene"
fi

if [ -n "$xvfb" ]; then
  env "$@" "$xvfb" -a -s "-screen 0 1280x1024x24" "$prefix/bin/velion" --bildschirmfoto fenster.png Nurfluegel.vel \
      || fail "velion --bildschirmfoto"
  [ "$(stat -c %s fenster.png)" -gt 10000 ] || fail "the picture of the window is empty"
fi

# The Debian package: the same files under /usr, with the desktop entry and the scene type.
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  # Uncompressed: the test reads the file list only, and packing the sanitizer build takes long.
  (cd "$build" && cpack -G DEB -B "$tmp/paket" -D CPACK_DEBIAN_COMPRESSION_TYPE=none >/dev/null) || fail "cpack -G DEB"
  deb=$(ls "$tmp"/paket/*.deb)
  dpkg-deb -c "$deb" >inhalt.txt
  for f in ./usr/bin/velion ./usr/bin/velion-cli ./usr/lib/velion/velion ./usr/lib/velion/VELION_DOC/ENGLISH/hilfe/index.html \
           ./usr/share/applications/velion.desktop ./usr/share/mime/packages/velion.xml \
           ./usr/share/icons/hicolor/scalable/apps/velion.svg; do
    grep -q " $f\( \|$\)" inhalt.txt || { cat inhalt.txt >&2; fail "the package lacks $f"; }
  done
  dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt"
fi
echo "installation checked"
