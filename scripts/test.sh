#!/usr/bin/env bash
# Installs missing packages, configures, builds and runs every test.
#   scripts/test.sh              g++ build in build/
#   scripts/test.sh --sanitize   clang++ with AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/
#   scripts/test.sh --tsan       clang++ with ThreadSanitizer in build-tsan/ (concurrency tests only)
#   scripts/test.sh --i386       the plug-in libraries built for i386 (g++ -m32) in build-i386/, the
#                                32-bit program that loads and checks them, and a comparison of
#                                their map samples with those of the x86-64 libraries in build/
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-plain}"
case "$mode" in
  plain | "") "$(pwd)/scripts/deps.sh" test ;;
  --sanitize | --tsan) "$(pwd)/scripts/deps.sh" sanitize ;;
  --i386) "$(pwd)/scripts/deps.sh" i386 ;;
esac

jobs="$(nproc)"
targets=()
filter=()
case "$mode" in
  plain | "")
    dir="$(scripts/configure.sh plain)"
    ;;
  --sanitize)
    # The fuzz targets are built here too, for scripts/fuzz.sh to run.
    dir="$(scripts/configure.sh sanitize)"
    # The browser tests run in the plain mode; the API tests cover the server under the sanitizers.
    filter=(-LE "slow|browser")
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  --tsan)
    dir="$(scripts/configure.sh tsan)"
    # Only the test programs that hold such tests, each made of its files that do (the build's
    # ZELKAN_TSAN_TESTS), and the host program some of them run.
    filter=(-R "$(sed -n 's/^ZELKAN_TSAN_TESTS:STRING=//p' "$dir/CMakeCache.txt")")
    targets=(tsan_tests)
    export TSAN_OPTIONS="halt_on_error=1 suppressions=$(pwd)/scripts/tsan.supp"
    ;;
  --i386)
    # deps.sh has installed the multilib compiler; without it there is no 32-bit build to test.
    if ! printf '#include <string>\nint main() { return std::string("i386").size() == 4 ? 0 : 1; }\n' |
      "${CXX:-c++}" -m32 -x c++ - -o /dev/null; then
      echo "scripts/test.sh --i386: ${CXX:-c++} cannot build for i386 (-m32); install g++-multilib" >&2
      exit 1
    fi
    # The x86-64 map_samples, configured as the plain mode configures build/ and brought up to
    # date with the sources: the i386 build's samples must equal its output bit for bit.
    cmake --build "$(scripts/configure.sh plain)" -j "$jobs" --target map_samples
    dir="$(scripts/configure.sh i386)"
    ;;
  *)
    echo "usage: scripts/test.sh [--sanitize|--tsan|--i386]" >&2
    exit 2
    ;;
esac

cmake --build "$dir" -j "$jobs" ${targets[@]+--target "${targets[@]}"}
ctest --test-dir "$dir" -j "$jobs" --output-on-failure ${filter[@]+"${filter[@]}"}
