#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test
# Tintrax. As root it runs apt-get; otherwise it prints the line to run and
# fails. Sourced by run.sh, test.sh and bench.sh.
set -euo pipefail

tintrax_packages=(
    cmake ninja-build g++ pkg-config locales
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev fonts-dejavu-core fonts-liberation2
    libspng-dev
    clang libclang-rt-14-dev
    xvfb xdotool x11-utils x11-apps imagemagick
    time util-linux
)

tintrax_missing_packages() {
    local p
    for p in "${tintrax_packages[@]}"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || echo "$p"
    done
}

tintrax_install() {
    local missing
    missing=$(tintrax_missing_packages | tr '\n' ' ')
    [ -z "${missing// }" ] && return 0
    local line="apt-get update && apt-get install -y --no-install-recommends $missing"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Tintrax needs these Debian packages. Run as root:" >&2
        echo "  $line" >&2
        exit 1
    fi
    echo "Installing: $missing"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# Configures and builds one build tree: tintrax_build DIR [cmake options...]
tintrax_build() {
    local dir=$1
    shift
    cmake -S "$TINTRAX_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

TINTRAX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export TINTRAX_ROOT
