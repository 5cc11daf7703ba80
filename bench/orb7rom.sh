#!/usr/bin/env bash
# orb7rom against the yardsticks of its start-up and its HEX writer, side by side in one
# hyperfine run each: `orb7rom info` on a 2K set against /bin/true (goal: within 1.5 times),
# `orb7rom hex` against srec_cat converting the same set (goal: no slower).
# Release build in build-bench (ORB7_BENCH_BUILD), scratch files in ORB7_BENCH_DIR (default
# a fresh folder under /tmp); ORB7_BENCH_RUNS runs of each command (default 2000).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/deps.sh"
orb7_need_packages "${ORB7_BUILD_PACKAGES[@]}" "${ORB7_BENCH_PACKAGES[@]}"
build="${ORB7_BENCH_BUILD:-$root/build-bench}"
runs="${ORB7_BENCH_RUNS:-2000}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORB7_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target orb7rom >/dev/null
rom="$build/orb7rom"

work="${ORB7_BENCH_DIR:-}"
if [ -z "$work" ]; then
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
fi
cd "$work"
"$rom" template Vorlage_ZG2 -o set.bin

echo "== machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
     "scratch folder on $(df -T . | awk 'NR == 2 { print $2 }')"
echo "== orb7rom: $(ldd "$rom" 2>&1 | sed "s/^[[:space:]]*//" | cut -d" " -f1-2 | paste -sd" ")"

median() { awk -F, -v name="$2" 'NR > 1 && $1 == name { print $4 }' "$1"; }
race() {
    local title="$1" goal="$2" ours="$3" theirs="$4"
    echo "== $title"
    hyperfine -N --warmup 200 --runs "$runs" --export-csv race.csv "$theirs" "$ours"
    awk -v t="$(median race.csv "$theirs")" -v o="$(median race.csv "$ours")" -v g="$goal" \
        'BEGIN { printf "median %s %.3f ms, orb7rom %.3f ms, ratio %.3f (goal <= %s)\n",
                 "yardstick", t * 1000, o * 1000, o / t, g }'
}

race "start-up: orb7rom info on a 2K set against /bin/true" 1.5 \
    "$rom info set.bin" "/bin/true"
race "Intel HEX: orb7rom hex against srec_cat on the same set" 1.0 \
    "$rom hex set.bin -o ours.hex" "srec_cat set.bin -binary -o theirs.hex -intel -obs=16"
