#!/usr/bin/env bash
# Measures the window backend on an Xvfb of its own with the software GL renderer.
#   bench/window/run_window_bench.sh BUILD_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
timing=$build/bench/window/window_timing
export LIBGL_ALWAYS_SOFTWARE=1

echo "== instructions to build one frame's picture (callgrind, 1000 frames)"
valgrind --tool=callgrind --callgrind-out-file=/tmp/frame_picture.$$.out \
  --toggle-collect='*buildFramePicture*' "$build/bench/window/frame_picture_bench" --count 1000 \
  >/dev/null 2>&1 || true
total=$(callgrind_annotate /tmp/frame_picture.$$.out 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
rm -f /tmp/frame_picture.$$.out
echo "frame picture: $((total / 1000)) instructions"

bash "$here/../../tests/window/with_xvfb.sh" bash -c '
  set -euo pipefail
  timing=$1
  echo "== start"
  for i in 1 2 3; do "$timing" first-frame 2>/dev/null; done
  echo "== frames, still screen, memory"
  "$timing" frames 2>/dev/null
  echo "== key to screen"
  "$timing" latency 20 >/tmp/latency.$$ 2>/dev/null &
  pid=$!
  until window=$(xwininfo -root -children | awk "/\"Untitled\":/ { print \$1; exit }") && [[ -n $window ]]; do sleep 0.05; done
  sleep 0.5
  xdotool windowfocus --sync "$window"
  for i in $(seq 20); do xdotool key x; sleep 0.13; done
  wait "$pid"
  grep -v ready /tmp/latency.$$
  rm -f /tmp/latency.$$
' bash "$timing"
