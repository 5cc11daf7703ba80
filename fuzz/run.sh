#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: fuzz/run.sh [build-dir] [seconds-per-target]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-fuzz}")"
seconds="${2:-20}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if ! { CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
           -DORB7_BUILD_FUZZ=ON -DORB7_BUILD_QT=OFF -DBUILD_TESTING=OFF &&
       cmake --build "$build" -j"$(nproc)"; } >"$work/build.log" 2>&1; then
    cat "$work/build.log"
    exit 1
fi
mkdir -p "$work/tmp"
export TMPDIR="$work/tmp"
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

# The reader decides by size alone, so the seeds sit on and beside the two accepted sizes.
mkdir -p "$work/image_file" "$work/command_line" "$work/session"
for n in 0 1 1023 1024 1025 2047 2048 2049 4096 4097; do
    head -c "$n" /dev/zero >"$work/image_file/zero-$n"
    head -c "$n" /dev/zero | tr '\0' '\377' >"$work/image_file/ones-$n"
done
printf 'orb7zg.exe /G/I/E' >"$work/command_line/switches"
printf '"C:\\Programme\\orb7zg.exe" "/G /I"\t/E' >"$work/command_line/quoted"
# Sessions, one event per group of bytes (see session_fuzz.cpp): the extended template with
# 0Fh picked and shifted; an extended file loaded, edited and committed; a template saved as
# a new file, edited, and another code picked answering Yes; a template commit to a new
# file; a photo.
printf '\004 \010\017\000\000\001 \003 \000\020\000 \003' | tr -d ' ' >"$work/session/shift"
printf '\000 \006\001 \000\007\000 \010\101\000\000\001 \010\000\000\015\000\001 \003 \000\014\000 \003' |
    tr -d ' ' >"$work/session/commit"
printf '\000 \006\006 \000\010\000 \010\000\003\000\000\001 \003 \005\000 \010\102\000\000\001 \003' |
    tr -d ' ' >"$work/session/save-as"
printf '\000 \010\000\000\000\000\001 \003 \006\006 \000\014\000 \003' | tr -d ' ' >"$work/session/template"
printf '\000 \006\007 \000\011\000 \003' | tr -d ' ' >"$work/session/photo"

# The format readers start from what orb7rom writes and from Debian's console fonts.
rom="$build/orb7rom"
mkdir -p "$work/psf" "$work/bdf" "$work/png" "$work/intel_hex" "$work/srecord"
for t in Vorlage_ZG1 Vorlage_ZG2; do
    "$rom" template "$t" -o "$work/$t.bin"
    "$rom" export "$work/$t.bin" -o "$work/psf/$t.psf"
    "$rom" export "$work/$t.bin" -o "$work/psf/$t.psf.gz"
    "$rom" export "$work/$t.bin" -o "$work/bdf/$t.bdf"
    "$rom" export "$work/$t.bin" -o "$work/png/$t.png"
    "$rom" export "$work/$t.bin" -o "$work/png/$t-2.png" --scale 2
    "$rom" hex "$work/$t.bin" -o "$work/intel_hex/$t.hex"
    "$rom" hex "$work/$t.bin" -o "$work/intel_hex/$t-far.hex" --address 0xFFF0
    "$rom" hex "$work/$t.bin" -o "$work/srecord/$t.s19"
    "$rom" hex "$work/$t.bin" -o "$work/srecord/$t-far.s19" --address 0x12345678
done
for f in Lat15-VGA8 Lat15-Terminus12x6; do
    if [ -f "/usr/share/consolefonts/$f.psf.gz" ]; then
        cp "/usr/share/consolefonts/$f.psf.gz" "$work/psf/"
        gzip -dc "/usr/share/consolefonts/$f.psf.gz" >"$work/psf/$f.psf"
    fi
done

max_len() {
    case "$1" in
        psf | bdf | png | intel_hex | srecord) echo 32768 ;;
        *) echo 4100 ;;
    esac
}

status=0
for target in command_line image_file session psf bdf png intel_hex srecord; do
    echo "== fuzzing $target for ${seconds}s"
    if ! "$build/fuzz/${target}_fuzz" "$work/$target" -seed=1 -max_len="$(max_len "$target")" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/${target}-" >"$work/$target.log" 2>&1; then
        tail -n 40 "$work/$target.log"
        echo "fuzzing $target found a fault; the input is in $artifacts" >&2
        status=1
    else
        grep -E "^Done|stat::(number_of_executed_units|new_units_added)" "$work/$target.log"
    fi
done
exit "$status"
