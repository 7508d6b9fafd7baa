#!/usr/bin/env bash
# Installs the build into a staging prefix and checks the installed tree: programs, licence where the
# window looks for it, desktop entry, icons, AppStream metadata, man pages, copyright and changelog;
# the library with its header, CMake package and pkg-config file, against which examples/cpp is built
# out of tree (shared and static); the Python module.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/usr" >/dev/null

fail() { echo "install check: $*" >&2; exit 1; }
for f in bin/velquorant bin/velquorant-cli share/doc/velquorant/License.txt share/applications/velquorant.desktop \
         share/metainfo/org.velquorant.velquorant.metainfo.xml share/icons/hicolor/scalable/apps/velquorant.svg \
         share/man/man1/velquorant-cli.1.gz share/man/man1/velquorant.1.gz share/doc/velquorant/copyright \
         share/doc/velquorant/changelog.gz; do
  [ -e "$stage/usr/$f" ] || fail "missing $f"
done
for size in 16 32 48 64 128 256; do
  [ -e "$stage/usr/share/icons/hicolor/${size}x${size}/apps/velquorant.png" ] || fail "missing ${size}px icon"
done
[ -x "$stage/usr/bin/velquorant" ] && [ -x "$stage/usr/bin/velquorant-cli" ] || fail "programs not executable"
# The window opens <bin>/../share/doc/velquorant/License.txt.
[ -f "$stage/usr/bin/../share/doc/velquorant/License.txt" ] || fail "licence not where the window looks"
[ "$("$stage/usr/bin/velquorant-cli" --version)" = "velquorant-cli 2.5.0.0" ] || fail "installed companion"
[ "$("$stage/usr/bin/velquorant-cli" --language German --words 1101)" = "eintausendeinhunderteins" ] || fail "words"
desktop-file-validate "$stage/usr/share/applications/velquorant.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/org.velquorant.velquorant.metainfo.xml" >/dev/null
for page in velquorant-cli velquorant; do
  [ -z "$(man --warnings -l "$stage/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)" ] || fail "man page $page warns"
done

# The library.
multiarch=$(gcc -print-multiarch)
lib=$stage/usr/lib/$multiarch
for f in include/velquorant/velquorant.h lib/$multiarch/libvelquorant.so.1 lib/$multiarch/libvelquorant.so \
         lib/$multiarch/libvelquorant.a lib/$multiarch/cmake/Velquorant/VelquorantConfig.cmake \
         lib/$multiarch/cmake/Velquorant/VelquorantConfigVersion.cmake lib/$multiarch/pkgconfig/velquorant.pc; do
  [ -e "$stage/usr/$f" ] || fail "missing $f"
done
[ "$(readlink "$lib/libvelquorant.so")" = libvelquorant.so.1 ] || fail "libvelquorant.so does not point at the SONAME"
grep -q "^prefix=$stage/usr\$" "$lib/pkgconfig/velquorant.pc" || fail "pkg-config prefix is not the install prefix"
! ldd "$stage/usr/bin/velquorant-cli" | grep -qi qt || fail "velquorant-cli needs Qt"

# examples/cpp, out of tree, with find_package(Velquorant) against the staged prefix.
cmake -S "$root/examples/cpp" -B "$stage/example" -DCMAKE_PREFIX_PATH="$stage/usr" >/dev/null
cmake --build "$stage/example" >/dev/null
[ "$("$stage/example/words")" = eintausendeinhunderteins ] || fail "examples/cpp against the installed library"
# The same program with pkg-config, linked with the static library alone.
flags=$(PKG_CONFIG_PATH=$lib/pkgconfig pkg-config --cflags velquorant)
# shellcheck disable=SC2086
c++ -std=c++20 $flags "$root/examples/cpp/words.cpp" "$lib/libvelquorant.a" -o "$stage/words-static"
[ "$("$stage/words-static")" = eintausendeinhunderteins ] || fail "the static library"
! ldd "$stage/words-static" | grep -q libvelquorant || fail "the static example needs the shared library"

# The Python module, when it was built.
if [ -d "$stage/usr/lib/python3/dist-packages" ]; then
  [ -f "$stage/usr/lib/python3/dist-packages/velquorant.pyi" ] || fail "missing velquorant.pyi"
  words=$(PYTHONPATH=$stage/usr/lib/python3/dist-packages LD_LIBRARY_PATH=$lib /usr/bin/python3 -c \
          'import velquorant; print(velquorant.spell(1101, language="de"))')
  [ "$words" = eintausendeinhunderteins ] || fail "the Python module"
fi
echo "install check: passed"
