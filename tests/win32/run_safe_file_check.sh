#!/usr/bin/env bash
# Builds the Windows file checks (safe_file_check.cpp with the whole core) with
# mingw-w64 and runs them under Wine in a prefix of their own.
# Environment: ORB7_MINGW_CXX (default x86_64-w64-mingw32-g++), ORB7_JOBS (default 8).
set -euo pipefail
start=$SECONDS

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cxx=${ORB7_MINGW_CXX:-x86_64-w64-mingw32-g++}
jobs=${ORB7_JOBS:-8}
work=$(mktemp -d "${TMPDIR:-/tmp}/orb7-win32-check.XXXXXX")

export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# One server for all runs; the prefix is made while the program builds.
mkdir -p "$WINEPREFIX"
wineserver -p
wine wineboot --init >/dev/null 2>&1 &
boot=$!

mkdir -p "$work/obj"
sources=()
# The core's levels, from the one table that names them.
levels=$(sed -n 's/^set(ORB7_LEVELS \(.*\))$/\1/p' "$root/src/levels.cmake")
for dir in $levels; do
    for f in "$root"/src/$dir/*.cpp; do
        [ -e "$f" ] || continue
        [[ $f == *_posix.cpp ]] || sources+=("$f")
    done
done
# The formats too, which the Extras level uses: their Windows side, PNG through WIC.
for f in "$root"/src/formats/*.cpp; do
    [[ $f == *_libpng.cpp ]] || sources+=("$f")
done
sources+=("$root/tests/win32/safe_file_check.cpp")
flags=(-std=c++20 -O1 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror
       -I"$root/src" -I"$root/tests" -I"$work/generated")
# The version header CMake would write.
mkdir -p "$work/generated/platform"
version=$(sed -n 's/^project(orb7zg VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
sed "s/@PROJECT_VERSION@/$version/" "$root/src/platform/version.h.in" \
    >"$work/generated/platform/version.h"
printf '"%s"\n' "${flags[@]}" >"$work/flags"
printf '%s\0' "${sources[@]}" | xargs -0 -P "$jobs" -I{} bash -c \
    'exec "$1" @"$2/flags" -c "$3" -o "$2/obj/$(basename "$(dirname "$3")")_$(basename "$3").o"' \
    _ "$cxx" "$work" {}
"$cxx" -static -o "$work/check.exe" "$work"/obj/*.o -lz -lwindowscodecs -lole32

wait "$boot"
echo "built, prefix made: $((SECONDS - start)) s" >&2
run() { wine "$work/check.exe" "$@"; }

status=0
run || status=1
# A full disk, as a file size limit of 1 KiB on the writing process only.
run full-disk prepare || status=1
(
    trap '' XFSZ
    ulimit -f 1
    run full-disk write
) || {
    echo "FAILED: the write on a full disk did not report its failure"
    status=1
}
run full-disk verify || status=1
echo "all done: $((SECONDS - start)) s" >&2
exit $status
