#!/usr/bin/env bash
# Installs the build into a staging prefix and checks the installed tree: programs, licence where the
# window looks for it, desktop entry, icons, AppStream metadata, man pages, copyright and changelog.
set -euo pipefail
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
echo "install check: passed"
