#!/usr/bin/env bash
# Checks that every C++ file follows .clang-format (clang-format 14, from scripts/install-deps.sh):
#   scripts/check-format.sh            lists the files that differ and fails if any does
#   scripts/check-format.sh --fix      formats them in place
#   scripts/check-format.sh FILE...    the same for just these files (either form)
set -euo pipefail
cd "$(dirname "$0")/.."
fix=false
if [ "${1:-}" = "--fix" ]; then
  fix=true
  shift
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git -c core.quotepath=off ls-files '*.cpp' '*.h')
fi
formatter=$(command -v clang-format-14 || command -v clang-format)
if $fix; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$formatter" -i --style=file
  exit 0
fi
differ=0
for f in "${files[@]}"; do
  if ! "$formatter" --style=file --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "not formatted: $f"
    differ=$((differ + 1))
  fi
done
if [ "$differ" -gt 0 ]; then
  echo "$differ of ${#files[@]} files differ from .clang-format: run scripts/check-format.sh --fix"
  exit 1
fi
echo "all ${#files[@]} files follow .clang-format"
