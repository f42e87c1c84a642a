#!/usr/bin/env bash
# Fuzzes every target of a fuzz build for a short time, all at once, each on a copy of its
# corpus. Fails when any of them finds something. Usage: fuzz_briefly.sh BUILD SECONDS
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
sandboxes=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work" "$sandboxes"' EXIT
export XUHOPSI_FUZZ_FOLDER=$sandboxes

pids=()
names=()
for program in "$build"/tests/fuzz/fuzz_*; do
  name=${program##*/fuzz_}
  mkdir -p "$work/$name/corpus"
  cp "$here/corpus/$name/"* "$work/$name/corpus/"
  (cd "$work/$name" && nice "$program" -max_total_time="$seconds" -timeout=20 \
    -print_final_stats=1 -dict="$here/parts.dict" -artifact_prefix="$work/$name/" \
    corpus >log.txt 2>&1) &
  pids+=($!)
  names+=("$name")
done
((${#pids[@]})) || { echo "no fuzz programs in $build"; exit 1; }

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log.txt")
    echo "fuzz $name: ${runs:-?} runs in ${seconds}s, nothing found"
  else
    failed=1
    echo "fuzz $name: FOUND SOMETHING"
    tail -n 60 "$work/$name/log.txt"
    for artifact in "$work/$name"/crash-* "$work/$name"/timeout-* "$work/$name"/leak-* \
      "$work/$name"/oom-*; do
      [[ -e $artifact ]] && { echo "input (base64):"; base64 -w0 "$artifact"; echo; }
    done
  fi
done
exit $failed
