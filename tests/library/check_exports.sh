#!/usr/bin/env bash
# Every symbol the shared library exports is in velquorant::, versioned VELQUORANT_1, and the SONAME
# is libvelquorant.so.1.
set -euo pipefail
lib=$1
soname=$(readelf -d "$lib" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
[ "$soname" = libvelquorant.so.1 ] || { echo "exports: SONAME is '$soname'"; exit 1; }
others=$(nm -D --defined-only -C "$lib" | awk '{ $1 = ""; $2 = ""; sub(/^  /, ""); print }' |
         grep -v -e '^velquorant::' -e '^VELQUORANT_1$' || true)
[ -z "$others" ] || { echo "exports: symbols outside the interface:"; echo "$others" | head -20; exit 1; }
count=$(nm -D --defined-only "$lib" | grep -c '@@VELQUORANT_1' || true)
[ "$count" -gt 20 ] || { echo "exports: only $count versioned symbols"; exit 1; }
echo "exports: $count symbols, all velquorant::, SONAME $soname"
