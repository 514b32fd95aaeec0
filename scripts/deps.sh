# Sourced by run.sh and test.sh: installs the Debian packages the build needs when any is missing.
velmorin_packages=(cmake ninja-build make g++ python3 qt6-base-dev libqt6sql6-sqlite qt6-5compat-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev xvfb xauth fonts-nanum
    desktop-file-utils)

velmorin_install_deps() {
    local missing=()
    local p
    for p in "${velmorin_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing and there is no sudo to install them with." >&2
            echo "Install them as root, then run this again:" >&2
            echo "    apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# velmorin_build DIR BUILD_TYPE TARGET [cmake options...]: configures once (with CMake's
# default generator unless the options name one), then builds TARGET ("all" for everything)
# incrementally.
velmorin_build() {
    local dir=$1 type=$2 target=$3
    shift 3
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" || return 1
    fi
    # Qt's code generators can miss sources that a re-glob has just added: let them look again
    # (they rewrite only what changed, so nothing else is rebuilt).
    find "$dir" -path '*_autogen/timestamp' -delete
    cmake --build "$dir" --parallel "$(nproc)" --target "$target"
}
