#!/usr/bin/env bash
# Builds the libFuzzer targets (clang++ with AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-asan/, the sanitized test build, whose layer libraries carry the fuzzer's coverage
# instrumentation, and runs each for a bounded time from a scratch copy of its seed corpus
# fuzz/corpus/<target>/, with the dictionary fuzz/<target>.dict where there is one. The targets
# run side by side, as many at once as there are cores, each for the full time. Every target runs
# to its end whatever another finds, and each is reported. A crash, leak, sanitizer report, hang
# or memory blow-up is a finding: its input is kept in build-asan/findings/ and copied into the
# target's corpus as fuzz/corpus/<target>/finding-<hash>, a regression input that every later run
# tries first (commit it with the fix). Exits 1 when any target found something.
# The image target may not allocate more than 256 MiB at once: it reads with an admission of
# 64 MiB pictures, and the readers keep their own memory to the picture's.
#   scripts/fuzz.sh [SECONDS]   run time per target, default 60
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
"$(pwd)/scripts/deps.sh" fuzz

dir="$(scripts/configure.sh sanitize)"
cmake --build "$dir" -j "$(nproc)" --target fuzzers

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
findings="$(pwd)/$dir/findings"
mkdir -p "$findings"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The findings kept so far of one target, by name.
findings_of() {
  (cd "$findings" && ls -- "$1"-* 2>/dev/null) || true
}

# Fuzzes one target; what it has to report goes to $scratch/<target>.report, and the file
# $scratch/<target>.found says it found something.
fuzz_target() {
  local program="$1" target corpus log options=() before runs finding hash
  target="$(basename "$program" _fuzz)"
  corpus="$scratch/$target"
  log="$scratch/$target.log"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  options=(-max_total_time="$seconds" -timeout=20 -artifact_prefix="$findings/$target-"
    -print_final_stats=1)
  case "$target" in
    image) options+=(-rss_limit_mb=2048 -malloc_limit_mb=256) ;;
    *) options+=(-rss_limit_mb=2560) ;;
  esac
  [ -f fuzz/"$target".dict ] && options+=(-dict=fuzz/"$target".dict)
  # Each target writes its findings under its own prefix, so the new ones are told apart from
  # those of earlier runs and of the targets running beside it.
  before="$(findings_of "$target")"
  if "$program" "${options[@]}" "$corpus" </dev/null >"$log" 2>&1; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    echo "fuzz: $target: $runs executions in ${seconds} s, no finding" >"$scratch/$target.report"
    return
  fi
  touch "$scratch/$target.found"
  {
    tail -n 60 "$log"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    for finding in $(findings_of "$target" | comm -13 <(echo "$before") -); do
      hash="$(sha1sum "$findings/$finding" | cut -c1-16)"
      cp "$findings/$finding" fuzz/corpus/"$target"/finding-"$hash"
      echo "fuzz: $target: found something after ${runs:-?} executions: $findings/$finding," \
        "kept as fuzz/corpus/$target/finding-$hash"
    done
  } >"$scratch/$target.report"
}

# One core per running target.
slots="$(nproc)"
running=0
programs=("$dir"/fuzz/*_fuzz)
for program in "${programs[@]}"; do
  if [ "$running" -ge "$slots" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_target "$program" &
  running=$((running + 1))
done
wait

failed=0
for program in "${programs[@]}"; do
  target="$(basename "$program" _fuzz)"
  if [ ! -f "$scratch/$target.report" ]; then
    failed=1
    echo "fuzz: $target: the run stopped before its report" >&2
  elif [ -f "$scratch/$target.found" ]; then
    failed=1
    cat "$scratch/$target.report" >&2
  else
    cat "$scratch/$target.report"
  fi
done
exit "$failed"
