#!/usr/bin/env bash
# Lays out the C++ sources by .clang-format: every tracked .cpp and .h, or
# the files named. With --check, changes nothing and fails when a file would
# change (the files are named).
#   tools/format.sh [--check] [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "format: clang-format is missing (apt-get install clang-format)" >&2
  exit 2
fi
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
if [ $check -eq 1 ]; then
  "$format" --style=file --dry-run --Werror "${files[@]}"
else
  "$format" --style=file -i "${files[@]}"
fi
