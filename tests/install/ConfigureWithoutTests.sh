#!/usr/bin/env bash
# Configures the project as a user building from source does, with nothing
# but -DBUILD_TESTING=OFF, while CMake is told that GoogleTest and Google
# Benchmark do not exist: the configuration must succeed (the benchmarks
# follow the tests), the build type must be Release, and no warning may
# be an error, so that a newer compiler cannot stop the build.
#
#   ConfigureWithoutTests.sh SOURCE_DIR
set -euo pipefail
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintrax-configure.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

cmake -S "$1" -B "$scratch/build" -G Ninja -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$scratch/log" 2>&1 \
    || { cat "$scratch/log" >&2; exit 1; }

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$scratch/build/CMakeCache.txt"; }
[ "$(cache_value CMAKE_BUILD_TYPE)" = Release ] || fail "the build type is \"$(cache_value CMAKE_BUILD_TYPE)\", not Release"
[ "$(cache_value TINTRAX_BENCH)" = OFF ] || fail "the benchmarks are on without the tests"
commands="$scratch/build/compile_commands.json"
grep -q '"command"' "$commands" || fail "no compile command was written"
! grep -q -- '-Werror[" ]' "$commands" || fail "a user's build treats warnings as errors"

exit "$failed"
