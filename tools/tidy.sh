#!/usr/bin/env bash
# Runs clang-tidy's checks (.clang-tidy, tests/.clang-tidy for the tests)
# over every source the build compiles, each file once, as many at once as
# there are cores; fails when any check finds something (each finding is
# named with its file and line). The build folder is the default preset's,
# configured if need be; it need not be built.
#   tools/tidy.sh [BUILD_DIR] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc)}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "tidy: clang-tidy is missing (apt-get install clang-tidy)" >&2
  exit 2
fi
cmake --preset default -B "$build" -DROSACE_TESTS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
root=$PWD
# The tests' precompiled header is GCC's, which clang cannot read: the
# commands are read without it, each test file with its own includes.
commands=$(mktemp -d)
trap 'rm -rf "$commands"' EXIT
sed 's# -Winvalid-pch -include [^ ]*/cmake_pch\.hxx##g' "$build/compile_commands.json" >"$commands/compile_commands.json"
# The compiler's warnings are the build's to judge (GCC's, errors in CI): a
# folder configured with ROSACE_WERROR makes no error of clang's here.
grep -o '"file": "[^"]*"' "$commands/compile_commands.json" | sed 's/^"file": "//; s/"$//' |
  grep -E "^$root/(src|tests|tools)/" | sort -u |
  xargs -P "$jobs" -n 1 "$tidy" -p "$commands" --quiet --extra-arg=-Wno-error 2> >(grep -v "warnings generated\|Suppressed .* warnings\|Use -header-filter\|Use -system-headers" >&2) || {
  echo "tidy: findings above" >&2
  exit 1
}
echo "tidy: no findings"
