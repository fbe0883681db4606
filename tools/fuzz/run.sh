#!/bin/sh
# Builds the saved-record reader's fuzz target (the `fuzz` preset, clang's libFuzzer) and runs it for
# a bounded time:   tools/fuzz/run.sh [SECONDS]     (default 60; from any folder)
# The corpus starts from the two default files and grows in build/fuzz/corpus; crashes land in
# build/fuzz/ as crash-* files, which the target reproduces when given one as its argument.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build/fuzz"
seconds=${1:-60}
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_guardado semillas
mkdir -p "$out/corpus"
"$out/tools/fuzz/semillas" "$out/corpus"
cd "$out"
exec ./tools/fuzz/fuzz_guardado corpus -max_total_time="$seconds" -max_len=4096 -timeout=5 -rss_limit_mb=1024 \
  -print_final_stats=1
