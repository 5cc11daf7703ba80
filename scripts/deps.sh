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

ORB7_BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev qt6-translations-l10n
                     libgtest-dev libgmock-dev)
