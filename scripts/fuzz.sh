#!/usr/bin/env bash
# Builds the libFuzzer targets (clang++ with AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for a bounded time from a scratch copy of its seed corpus
# fuzz/corpus/<target>/, with the dictionary fuzz/<target>.dict where there is one. Fails on any crash, leak, sanitizer report, hang or memory blow-up,
# keeping the input that caused it in build-fuzz/findings/.
#   scripts/fuzz.sh [SECONDS]   run time per target, default 60
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
"$(pwd)/scripts/deps.sh"

dir=build-fuzz
CXX=clang++ CC=clang cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELKAN_FUZZ=ON -DZELKAN_SANITIZE=ON -DZELKAN_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target fuzzers

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
findings="$(pwd)/$dir/findings"
mkdir -p "$findings"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

for program in "$dir"/fuzz/*_fuzz; do
  target="$(basename "$program" _fuzz)"
  corpus="$scratch/$target"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560
    -artifact_prefix="$findings/$target-" -print_final_stats=1)
  [ -f fuzz/"$target".dict ] && options+=(-dict=fuzz/"$target".dict)
  log="$scratch/$target.log"
  if ! "$program" "${options[@]}" "$corpus" </dev/null >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $target failed; the input is in $findings/" >&2
    exit 1
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  echo "fuzz: $target: $runs executions in ${seconds} s, no failure"
done
