# What ./play and ./check both do first: install the missing packages, build the programs and bake the assets.
# Sourced from the project's folder.

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "this needs Debian 12; elsewhere, install the likes of packages.txt and use CMake."
    local missing=() package as_root=()
    for package in $(grep -v '^#' packages.txt); do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "packages are missing and there is no sudo; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || fail "the package lists could not be fetched; check the network and try again."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed; mend what apt says above and try again."
}

# Under sudo only the packages need root: the build and the save belong to the person who asked.
drop_root() {
    if [ "$(id -u)" -eq 0 ] && [ "${SUDO_USER:-root}" != root ] && sudo -u "$SUDO_USER" test -w .; then
        exec sudo -H -u "$SUDO_USER" --preserve-env=DISPLAY,WAYLAND_DISPLAY,XAUTHORITY "./$(basename "$0")" "$@"
    fi
}

# Usage: build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null ||
        fail "configuring failed; mend what CMake says above, or delete build/ and try again."
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "the build failed; the first error above says where."
}
