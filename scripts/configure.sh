#!/usr/bin/env bash
# Configures the build folder of one kind of build and prints the folder's name:
#   scripts/configure.sh plain      g++ in build/
#   scripts/configure.sh sanitize   clang++ with AddressSanitizer + UndefinedBehaviorSanitizer in
#                                   build-asan/: the tests, and the libFuzzer targets, for which the
#                                   layer libraries also carry the fuzzer's coverage instrumentation
#   scripts/configure.sh tsan       clang++ with ThreadSanitizer in build-tsan/
#   scripts/configure.sh i386       the plug-in libraries for i386 (g++ -m32) in build-i386/, compared
#                                   with the map samples of build/
# scripts/test.sh and scripts/fuzz.sh share build-asan/ through this one configuration.
set -euo pipefail
cd "$(dirname "$0")/.."

# Sanitizer builds: optimised enough to run the suite quickly, with line tables for the reports
# and without full debug information, which doubles their compile time.
sanitizer_flags="-O1 -gline-tables-only -DNDEBUG"
case "${1:-}" in
  plain)
    dir=build
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    ;;
  sanitize)
    dir=build-asan
    CXX=clang++ CC=clang cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitizer_flags" -DZELKAN_SANITIZE=ON -DZELKAN_FUZZ=ON \
      -DZELKAN_BENCH=OFF >/dev/null
    ;;
  tsan)
    dir=build-tsan
    CXX=clang++ CC=clang cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitizer_flags" -DZELKAN_TSAN=ON -DZELKAN_BENCH=OFF \
      >/dev/null
    ;;
  i386)
    dir=build-i386
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/i386.cmake" -DZELKAN_LIBRARIES_ONLY=ON \
      -DZELKAN_X64_MAP_SAMPLES="$(pwd)/build/tests/crossbuild/map_samples" >/dev/null
    ;;
  *)
    echo "usage: scripts/configure.sh plain|sanitize|tsan|i386" >&2
    exit 2
    ;;
esac
echo "$dir"
