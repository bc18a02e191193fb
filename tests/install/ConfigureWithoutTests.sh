#!/usr/bin/env bash
# Configures the project with tests and benchmarks off while CMake is told
# that GoogleTest and Google Benchmark do not exist: the configuration must
# succeed, so nothing outside the tests and benchmarks asks for them.
#
#   ConfigureWithoutTests.sh SOURCE_DIR
set -euo pipefail
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-configure.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cmake -S "$1" -B "$scratch" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTINTRAX_BENCH=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$scratch.log" 2>&1 \
    || { cat "$scratch.log" >&2; rm -f "$scratch.log"; exit 1; }
rm -f "$scratch.log"
