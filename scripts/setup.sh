#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and run Tintrax
# (tintrax_install), or to test it as well (tintrax_install test). As root
# it runs apt-get; otherwise it prints the line to run and fails. Sourced
# by run.sh, test.sh and bench.sh.
set -euo pipefail

# Building and running the program (libspng encodes the pictures; pkg-config
# finds it).
tintrax_run_packages=(
    cmake ninja-build g++
    qt6-base-dev fonts-dejavu-core fonts-liberation2
    pkg-config libspng-dev
)
# Testing, fuzzing, benchmarking and packaging it: the test frameworks,
# clang with its fuzzer runtime, llvm-symbolizer (package llvm) for readable
# sanitizer reports, the virtual X session, the checkers of the installed
# files (with shared-mime-info for the MIME type and bash-completion for
# the completion), dpkg-shlibdeps (dpkg-dev) and file, which CPack runs for
# the Debian package, lintian, which checks it, Qt's own translations, a
# session bus with the accessibility bus and Python's AT-SPI binding,
# through which the window sessions read the study panel and what a screen
# reader finds, strace, which counts the threads a run starts, and a real
# browser (chromium) that opens the class page as a teacher would.
tintrax_test_packages=(
    locales
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev llvm
    xvfb xdotool x11-utils x11-apps imagemagick
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
    desktop-file-utils appstream mandoc groff-base dpkg-dev file lintian shared-mime-info bash-completion
    qt6-translations-l10n chromium
    time util-linux strace
)

# The packages of the set asked for (run or test) that are not installed.
tintrax_missing_packages() {
    local p wanted=("${tintrax_run_packages[@]}")
    [ "${1:-run}" = test ] && wanted+=("${tintrax_test_packages[@]}")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || echo "$p"
    done
}

# tintrax_install [run|test]
tintrax_install() {
    local missing
    missing=$(tintrax_missing_packages "${1:-run}" | tr '\n' ' ')
    [ -z "${missing// }" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        # Each command of the line gets its own sudo, so the line works
        # when pasted.
        echo "Tintrax needs these Debian packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing% }" >&2
        echo "Without sudo, as root (su asks for root's password):" >&2
        echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing% }'" >&2
        echo "Then run this again." >&2
        exit 1
    fi
    echo "Installing: $missing"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# How many compilers and tests run at once: JOBS=N in the environment, or
# one per processor. A machine shared with others, or short of memory,
# sets it lower.
tintrax_jobs() {
    local jobs=${JOBS:-$(nproc)}
    if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
        echo "JOBS must be a positive whole number, not \"$jobs\"" >&2
        exit 2
    fi
    echo "$jobs"
}

# Configures and builds one build tree: tintrax_build DIR [cmake options...]
tintrax_build() {
    local dir=$1 jobs
    shift
    jobs=$(tintrax_jobs)
    cmake -S "$TINTRAX_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

TINTRAX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export TINTRAX_ROOT
