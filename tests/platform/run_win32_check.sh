#!/usr/bin/env bash
# Builds the Windows file checks (safe_file_win32_check.cpp with the whole core) with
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
for dir in app charset editor screen photo dialogs platform; do
    for f in "$root"/src/$dir/*.cpp; do
        [[ $f == *_posix.cpp ]] || sources+=("$f")
    done
done
sources+=("$root/tests/platform/safe_file_win32_check.cpp")
flags=(-std=c++20 -O1 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror
       -I"$root/src" -I"$root/tests")
printf '"%s"\n' "${flags[@]}" >"$work/flags"
printf '%s\0' "${sources[@]}" | xargs -0 -P "$jobs" -I{} bash -c \
    'exec "$1" @"$2/flags" -c "$3" -o "$2/obj/$(basename "$(dirname "$3")")_$(basename "$3").o"' \
    _ "$cxx" "$work" {}
"$cxx" -static -o "$work/check.exe" "$work"/obj/*.o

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
