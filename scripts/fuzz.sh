#!/usr/bin/env bash
# Builds the libFuzzer targets (clang++ with AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for a bounded time from a scratch copy of its seed corpus
# fuzz/corpus/<target>/, with the dictionary fuzz/<target>.dict where there is one. Every target
# runs to its end whatever another finds, and each is reported. A crash, leak, sanitizer report,
# hang or memory blow-up is a finding: its input is kept in build-fuzz/findings/ and copied into
# the target's corpus as fuzz/corpus/<target>/finding-<hash>, a regression input that every later
# run tries first (commit it with the fix). Exits 1 when any target found something.
# The image target may not allocate more than 256 MiB at once: it reads with an admission of
# 64 MiB pictures, and the readers keep their own memory to the picture's.
#   scripts/fuzz.sh [SECONDS]   run time per target, default 60
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
"$(pwd)/scripts/deps.sh" fuzz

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

failed=0
for program in "$dir"/fuzz/*_fuzz; do
  target="$(basename "$program" _fuzz)"
  corpus="$scratch/$target"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  options=(-max_total_time="$seconds" -timeout=20 -artifact_prefix="$findings/$target-"
    -print_final_stats=1)
  case "$target" in
    image) options+=(-rss_limit_mb=2048 -malloc_limit_mb=256) ;;
    *) options+=(-rss_limit_mb=2560) ;;
  esac
  [ -f fuzz/"$target".dict ] && options+=(-dict=fuzz/"$target".dict)
  log="$scratch/$target.log"
  known="$scratch/$target.known"
  ls "$findings" >"$known"
  if "$program" "${options[@]}" "$corpus" </dev/null >"$log" 2>&1; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    echo "fuzz: $target: $runs executions in ${seconds} s, no finding"
    continue
  fi
  failed=1
  tail -n 60 "$log" >&2
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  for finding in $(ls "$findings" | comm -13 "$known" -); do
    hash="$(sha1sum "$findings/$finding" | cut -c1-16)"
    cp "$findings/$finding" fuzz/corpus/"$target"/finding-"$hash"
    echo "fuzz: $target: found something after ${runs:-?} executions: $findings/$finding," \
      "kept as fuzz/corpus/$target/finding-$hash" >&2
  done
done
exit "$failed"
