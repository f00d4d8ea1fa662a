#!/usr/bin/env bash
# Installs missing packages, configures, builds and runs every test.
#   scripts/test.sh              g++ build in build/
#   scripts/test.sh --sanitize   clang++ with AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/
#   scripts/test.sh --tsan       clang++ with ThreadSanitizer in build-tsan/ (concurrency tests only)
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-plain}"
"$(pwd)/scripts/deps.sh"

jobs="$(nproc)"
case "$mode" in
  plain | "")
    dir=build
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    filter=()
    ;;
  --sanitize)
    dir=build-asan
    CXX=clang++ CC=clang cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZELKAN_SANITIZE=ON -DZELKAN_BENCH=OFF >/dev/null
    filter=(-LE slow)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  --tsan)
    dir=build-tsan
    CXX=clang++ CC=clang cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZELKAN_TSAN=ON -DZELKAN_BENCH=OFF >/dev/null
    filter=(-R "Concurren|Thread")
    export TSAN_OPTIONS="halt_on_error=1 suppressions=$(pwd)/scripts/tsan.supp"
    ;;
  *)
    echo "usage: scripts/test.sh [--sanitize|--tsan]" >&2
    exit 2
    ;;
esac

cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" -j "$jobs" --output-on-failure "${filter[@]}"
