# Sourced by the other scripts: installs the Debian packages the build needs, when missing.
# Usage: orb7_need_packages pkg...
orb7_need_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# fonts-liberation2 gives the Arial metrics the window's layout was drawn with.
# zlib and libpng for the font formats of orb7rom.
ORB7_BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev qt6-translations-l10n
                     fonts-liberation2 libgtest-dev libgmock-dev zlib1g-dev libpng-dev)
# orb7rom's tests: srec_cat as the reference for record files, Debian's console fonts and
# kbd's font tools.
ORB7_TEST_PACKAGES=(srecord console-setup-linux kbd)
# The end-to-end tests in a real X display, some under a window manager (openbox, with
# xprop and xwininfo to see its frames and stacking; console-setup-linux for a console font
# to import), and the fuzz targets (clang's libFuzzer).
ORB7_E2E_PACKAGES=(xvfb xdotool imagemagick python3 openbox x11-utils console-setup-linux)
ORB7_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# scripts/check_format, run by scripts/test.
ORB7_FORMAT_PACKAGES=(clang-format)
# scripts/bench: Google Benchmark, and Xlib with DAMAGE to see the first paint from outside;
# bench/orb7rom.sh: hyperfine, and srec_cat to race.
ORB7_BENCH_PACKAGES=(libbenchmark-dev libx11-dev libxdamage-dev xvfb hyperfine srecord)
# The Windows programs: cross-compiled with mingw-w64 (GoogleTest from its source package,
# zlib for the formats), tested under Wine with Wine's own fonts in an X display.
ORB7_WIN32_PACKAGES=(mingw-w64 g++-mingw-w64-x86-64-posix googletest libz-mingw-w64-dev wine
                     wine64 fonts-wine xvfb xdotool imagemagick python3)
# scripts/package: the Debian build (the build dependencies in debian/control beyond the ones
# above). scripts/test-package: lintian, the AppStream and desktop-entry validators, and
# mmdebstrap for the fresh Debian root of the install test (Xvfb runs inside that root).
ORB7_PACKAGE_BUILD_PACKAGES=(debhelper dpkg-dev libpng-dev zlib1g-dev)
ORB7_PACKAGE_TEST_PACKAGES=(lintian appstream desktop-file-utils python3 mmdebstrap
                            debian-archive-keyring util-linux)
