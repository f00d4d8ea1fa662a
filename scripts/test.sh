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
# Sanitizer builds: optimised enough to run the suite quickly, with line tables for the reports
# and without full debug information, which doubles their compile time.
sanitizer_flags="-O1 -gline-tables-only -DNDEBUG"
targets=()
case "$mode" in
  plain | "")
    dir=build
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    filter=()
    ;;
  --sanitize)
    dir=build-asan
    CXX=clang++ CC=clang cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitizer_flags" -DZELKAN_SANITIZE=ON -DZELKAN_BENCH=OFF \
      >/dev/null
    # The browser tests run in the plain mode; the API tests cover the server under the sanitizers.
    filter=(-LE "slow|browser")
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  --tsan)
    dir=build-tsan
    CXX=clang++ CC=clang cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitizer_flags" -DZELKAN_TSAN=ON -DZELKAN_BENCH=OFF \
      >/dev/null
    filter=(-R "Concurren|Thread")
    # Only the test programs that hold such tests, and the host program some of them run.
    mapfile -t targets < <(grep -rlE 'Concurren|Thread' tests --include='*.cpp' | xargs -n1 dirname |
      sort -u | sed -e 's#^tests/##' -e 's#/#_#g' -e 's#$#_tests#')
    targets+=(zelkan)
    export TSAN_OPTIONS="halt_on_error=1 suppressions=$(pwd)/scripts/tsan.supp"
    ;;
  --i386)
    dir=build-i386
    # deps.sh has installed the multilib compiler; without it there is no 32-bit build to test.
    if ! printf '#include <string>\nint main() { return std::string("i386").size() == 4 ? 0 : 1; }\n' |
      "${CXX:-c++}" -m32 -x c++ - -o /dev/null; then
      echo "scripts/test.sh --i386: ${CXX:-c++} cannot build for i386 (-m32); install g++-multilib" >&2
      exit 1
    fi
    # The x86-64 map_samples, configured as the plain mode configures build/ and brought up to
    # date with the sources: the i386 build's samples must equal its output bit for bit.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs" --target map_samples
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/i386.cmake" -DZELKAN_LIBRARIES_ONLY=ON \
      -DZELKAN_X64_MAP_SAMPLES="$(pwd)/build/tests/crossbuild/map_samples" >/dev/null
    filter=()
    ;;
  *)
    echo "usage: scripts/test.sh [--sanitize|--tsan|--i386]" >&2
    exit 2
    ;;
esac

cmake --build "$dir" -j "$jobs" ${targets[@]+--target "${targets[@]}"}
ctest --test-dir "$dir" -j "$jobs" --output-on-failure "${filter[@]}"
