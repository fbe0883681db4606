#!/bin/sh
# Builds the fuzz targets (the `fuzz` preset, clang's libFuzzer) and runs one of them for a bounded
# time:   tools/fuzz/run.sh [SECONDS] [TARGET]     (default 60 s, fuzz_guardado; from any folder)
# Targets: fuzz_guardado (saved records), fuzz_ajustes (stored settings), fuzz_guion (input
# scripts), fuzz_escena (scene files with every class of the game). bench/fuzz.sh runs them all.
# Each corpus starts from its seeds and grows in build/fuzz/corpus/TARGET; crashes land in
# build/fuzz/ as crash-* files, which the target reproduces when given one as its argument.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build/fuzz"
seconds=${1:-60}
target=${2:-fuzz_guardado}
. "$root/tools/fuzz/targets.sh"
cd "$root"
fuzz_build
fuzz_seed "$target"
cd "$out"
exec ./tools/fuzz/"$target" "corpus/$target" $(fuzz_options "$target") -max_total_time="$seconds" -print_final_stats=1
