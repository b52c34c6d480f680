#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# TANKS_SANITIZE=1 builds and tests in build-asan with AddressSanitizer and
# UBSan instead, which catches memory faults that a normal build hides.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
if [ "${TANKS_SANITIZE:-0}" = 1 ]; then
  build=build-asan
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" >/dev/null
  # Leak checks stay off: the font libraries keep caches for the process's life.
  export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
else
  build=build
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
