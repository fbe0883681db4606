#!/bin/sh
# Runs every fuzz target for a given time across the cores and reports, per target, how many
# inputs ran and how many faults (crashes, leaks, time-outs, memory blow-ups) were found:
#   bench/fuzz.sh [SECONDS] [CORES]      (default 60 s, every core; from any folder)
# The cores are shared out among the targets; each process runs its target's corpus
# (build/fuzz/corpus/TARGET, grown as it goes) and stops at its first fault, whose input is kept
# as build/fuzz/faults/TARGET/crash-* (or leak-, timeout-, oom-). Exits 1 when anything was found.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/fuzz"
seconds=${1:-60}
cores=${2:-$(nproc)}
. "$root/tools/fuzz/targets.sh"
cd "$root"
FUZZ_BUILD_JOBS=$cores fuzz_build

count=$(echo $FUZZ_TARGETS | wc -w)
per=$((cores / count))
[ "$per" -ge 1 ] || per=1
logs="$out/logs"
rm -rf "$logs"
mkdir -p "$logs"
for target in $FUZZ_TARGETS; do
  fuzz_seed "$target"
  mkdir -p "$out/faults/$target"
  i=0
  while [ "$i" -lt "$per" ]; do
    (cd "$out" && ./tools/fuzz/"$target" "corpus/$target" $(fuzz_options "$target") -max_total_time="$seconds" \
       -print_final_stats=1 -artifact_prefix="faults/$target/" >"$logs/$target.$i.log" 2>&1 || true) &
    i=$((i + 1))
  done
done
wait

faulty=0
printf '%-14s %9s %12s %7s\n' target processes runs faults
for target in $FUZZ_TARGETS; do
  runs=$(cat "$logs/$target".*.log | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s += $1} END {print s + 0}')
  faults=$(grep -l -E '^==[0-9]+== ?ERROR|^SUMMARY: |deadly signal|ALARM: working on the last Unit|out-of-memory' \
             "$logs/$target".*.log 2>/dev/null | wc -l)
  printf '%-14s %9s %12s %7s\n' "$target" "$per" "$runs" "$faults"
  [ "$faults" -eq 0 ] || faulty=1
done
if [ "$faulty" -ne 0 ]; then
  echo "faults: the inputs are in $out/faults/, the logs in $logs/"
  exit 1
fi
