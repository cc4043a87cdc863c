#!/usr/bin/env bash
# Runs clang-tidy's checks (.clang-tidy) over every source the build
# compiles, several files at once; fails when any check finds something
# (each finding is named with its file and line).
#   tools/tidy.sh [BUILD_DIR] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tidy}
jobs=${2:-$(nproc)}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "tidy: clang-tidy is missing (apt-get install clang-tidy)" >&2
  exit 2
fi
cmake --preset default -B "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
root=$PWD
grep -o '"file": "[^"]*"' "$build/compile_commands.json" | sed 's/^"file": "//; s/"$//' |
  grep -E "^$root/(src|tests|tools)/" | sort -u |
  xargs -P "$jobs" -n 4 "$tidy" -p "$build" --quiet 2> >(grep -v "warnings generated\|Suppressed .* warnings\|Use -header-filter\|Use -system-headers" >&2) || {
  echo "tidy: findings above" >&2
  exit 1
}
echo "tidy: no findings"
