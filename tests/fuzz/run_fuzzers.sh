#!/usr/bin/env bash
# Runs every fuzz target of a ROSACE_FUZZ build for a while, all at once,
# from a copy of its committed corpus (new inputs stay in the copy).
#   tests/fuzz/run_fuzzers.sh BUILD_DIR [SECONDS] [OUT_DIR]
# A target that finds a fault leaves its input in OUT_DIR (crash-*, timeout-*,
# ...); run the target on that file alone to see it again. Exit 1 then.
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-30}
out=${3:-$build/fuzz-runs}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)

targets=(init portrait script program)
pids=()
for t in "${targets[@]}"; do
  rm -rf "$out/corpus-$t" && mkdir -p "$out/corpus-$t"
  # Absolute folders: a target works in a temporary folder of its own.
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=4096 \
    -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$out/$t-" \
    "$out/corpus-$t" "$here/corpus/$t" >"$out/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$t.log")
  if [ "$status" -eq 0 ]; then
    echo "fuzz_$t: ${runs:-?} inputs in ${seconds} s, no fault"
  else
    failed=1
    echo "fuzz_$t: FAULT (status $status) after ${runs:-?} inputs; log $out/$t.log:"
    grep -E "rosace fuzz|ERROR|SUMMARY|runtime error|Test unit written" "$out/$t.log" | head -20 || true
  fi
done
exit "$failed"
