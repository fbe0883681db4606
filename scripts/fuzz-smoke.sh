#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build (build/fuzz/tools/fuzz/fuzz_*) for SECONDS each, a few at
# a time, and reports each target's runs and whether it found a fault:
#   scripts/fuzz-smoke.sh [SECONDS]      (default 30; build first: cmake --preset fuzz && cmake --build --preset fuzz)
# The targets are found by their name, so a new one is run as soon as the build makes it. Where
# tools/fuzz/targets.sh gives a target its seeds (fuzz_seed) and options (fuzz_options), they are
# used; a target it does not know starts from an empty corpus with the default options below. A
# target's corpus grows in build/fuzz/corpus/NAME; a fault leaves its input in build/fuzz/artifacts/
# and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
root=$PWD
out="$root/build/fuzz"
parallel=${FUZZ_PARALLEL:-4}
if [ -f tools/fuzz/targets.sh ]; then
  # shellcheck source=/dev/null
  . tools/fuzz/targets.sh
fi

mapfile -t targets < <(find "$out/tools/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets under $out/tools/fuzz: build the fuzz preset first" >&2
  exit 1
fi
mkdir -p "$out/artifacts" "$out/logs"

run_one() {
  local target=$1 name corpus
  name=$(basename "$target")
  corpus="$out/corpus/$name"
  mkdir -p "$corpus"
  local options="-timeout=10 -rss_limit_mb=1024"
  if declare -F fuzz_seed >/dev/null; then fuzz_seed "$name"; fi
  if declare -F fuzz_options >/dev/null; then options=$(fuzz_options "$name"); fi
  # shellcheck disable=SC2086 # the options are separate words
  "$target" "$corpus" $options -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$name-" >"$out/logs/$name.log" 2>&1
}

declare -A status=()
for ((i = 0; i < ${#targets[@]}; i += parallel)); do
  declare -A pids=()
  for target in "${targets[@]:i:parallel}"; do
    run_one "$target" &
    pids[$target]=$!
  done
  for target in "${!pids[@]}"; do
    if wait "${pids[$target]}"; then status[$target]=ok; else status[$target]=fault; fi
  done
  unset pids
done

passed=0 failed=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$name.log" | grep -o '[0-9]*$' || true)
  if [ "${status[$target]}" = ok ]; then
    passed=$((passed + 1))
    echo "$name: ${runs:-?} runs in ${seconds} s, no fault"
  else
    failed=$((failed + 1))
    echo "$name: FAULT after ${runs:-?} runs; its log:"
    tail -n 60 "$out/logs/$name.log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
