#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy's checks) on C++ sources, with the compile commands of a clang build:
#   scripts/tidy.sh [--last-commit] [BUILD_DIR] [FILE...]
# BUILD_DIR defaults to build/tidy, configured here with clang and the fuzz targets (configured only:
# clang-tidy needs the compile commands, not the objects). With --last-commit, the files are the .cpp
# files that the last commit added or changed; in a clone without the commit before it (a first
# commit, a shallow clone), that is nothing, and the script says so. A header is checked through the
# sources that include it.
set -euo pipefail
cd "$(dirname "$0")/.."
last=false
if [ "${1:-}" = "--last-commit" ]; then
  last=true
  shift
fi
build=build/tidy
if [ $# -gt 0 ] && [ -d "$1" ]; then
  build=$1
  shift
elif [ ! -f "$build/compile_commands.json" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DENCIERRO_FUZZ=ON \
    >/dev/null
fi
[ -f "$build/compile_commands.json" ] || {
  echo "no $build/compile_commands.json: configure a clang build there first" >&2
  exit 1
}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)

files=("$@")
if $last; then
  if ! git rev-parse -q --verify HEAD~1 >/dev/null; then
    echo "clang-tidy: no commit before this one in this clone, so no changed files to check"
    exit 0
  fi
  mapfile -t files < <(git diff --name-only --diff-filter=AM HEAD~1 HEAD -- '*.cpp')
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "clang-tidy: no C++ sources to check"
  exit 0
fi

compiled=()
for f in "${files[@]}"; do
  if grep -q "\"file\": \"$PWD/$f\"" "$build/compile_commands.json" ||
    grep -q "\"file\": \"$f\"" "$build/compile_commands.json"; then
    compiled+=("$f")
  else
    echo "clang-tidy: $f is not compiled in $build; skipped"
  fi
done
[ ${#compiled[@]} -gt 0 ] || exit 0
# clang-tidy counts on stderr the warnings of outside headers that it does not show; keep only the rest.
printf '%s\0' "${compiled[@]}" | xargs -0 -n 1 -P "${TIDY_JOBS:-8}" "$tidy" -p "$build" --quiet \
  2> >(grep -Ev '^[0-9]+ warnings? generated\.$' >&2)
echo "clang-tidy: ${#compiled[@]} files checked, no finding"
