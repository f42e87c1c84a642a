#!/usr/bin/env bash
# Measures the window backend on an Xvfb of its own with the software GL renderer. The
# figures that a shared machine makes noisy are taken RUNS times (5 unless set) and given
# as min / median / max of the runs.
#   bench/window/run_window_bench.sh BUILD_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
timing=$build/bench/window/window_timing
export LIBGL_ALWAYS_SOFTWARE=1
export RUNS=${RUNS:-5}

echo "== instructions to build one frame's picture (callgrind, 1000 frames)"
valgrind --tool=callgrind --callgrind-out-file=/tmp/frame_picture.$$.out \
  --toggle-collect='*buildFramePicture*' "$build/bench/window/frame_picture_bench" --count 1000 \
  >/dev/null 2>&1 || true
total=$(callgrind_annotate /tmp/frame_picture.$$.out 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
rm -f /tmp/frame_picture.$$.out
echo "frame picture: $((total / 1000)) instructions"

bash "$here/../../tests/window/with_xvfb.sh" bash -c '
  set -euo pipefail
  timing=$1 program=$2 data=$3
  out=$(mktemp -d)
  trap "rm -rf $out" EXIT
  # spread NAME UNIT: min / median / max of the numbers, one a line, in $out/NAME.
  spread() {
    sort -g "$out/$1" | awk -v name="$1" -v unit="$2" "{ v[NR] = \$1 } END {
      printf \"%s: min %s, median %s, max %s %s (%d runs)\n\", name, v[1], v[int((NR + 1) / 2)], v[NR], unit, NR }"
  }
  # field LINE N: the N-th word of LINE, without a trailing comma.
  field() { awk -v n="$2" "{ gsub(\",\", \"\"); print \$n }" <<<"$1"; }

  echo "== start"
  for i in 1 2 3; do "$timing" first-frame 2>/dev/null; done
  echo "== frames, still screen, memory"
  "$timing" frames 2>/dev/null

  echo "== still game, editor key loop and title screen (10 s each), ticker"
  for i in $(seq "$RUNS"); do
    for what in game editor; do
      line=$("$timing" still "$what" 10 2>/dev/null)
      echo "  $line"
      field "$line" 3 >>"$out/still-$what-core-percent"
    done
    lines=$("$timing" title 10 2>/dev/null)
    echo "$lines" | sed "s/^/  /"
    field "$(grep ^ticker <<<"$lines")" 2 >>"$out/ticker-seconds"
    field "$(grep "^title key loop" <<<"$lines")" 4 >>"$out/title-core-percent"
  done
  spread still-game-core-percent "% of one core"
  spread still-editor-core-percent "% of one core"
  spread title-core-percent "% of one core"
  spread ticker-seconds "s"
  "$timing" pause 2>/dev/null

  echo "== the real program on the shipped data: title screen, then a game standing still (10 s each)"
  # Processor time of all its threads so far, in seconds.
  cpu_of() { cat /proc/"$1"/task/*/schedstat | awk "{ ns += \$1 } END { printf \"%.6f\", ns / 1e9 }"; }
  share_over() {  # share_over PID SECONDS: its share of a core, in %, over the next SECONDS
    local before after
    before=$(cpu_of "$1")
    sleep "$2"
    after=$(cpu_of "$1")
    awk -v a="$before" -v b="$after" -v s="$2" "BEGIN { printf \"%.2f\", (b - a) / s * 100 }"
  }
  for i in $(seq "$RUNS"); do
    folder=$(mktemp -d)
    cp "$data"/* "$program" "$folder"/
    "$folder/$(basename "$program")" 2>/dev/null &
    pid=$!
    until window=$(xwininfo -root -children | awk "/\"Untitled\":/ { print \$1; exit }") && [[ -n $window ]]; do sleep 0.05; done
    sleep 3  # the ticker has ended
    title=$(share_over "$pid" 10)
    xdotool windowfocus --sync "$window"
    xdotool key m
    sleep 1
    game=$(share_over "$pid" 10)
    kill -TERM "$pid"
    wait "$pid"
    rm -rf "$folder"
    echo "  title screen $title %, game standing still $game % of one core"
    echo "$title" >>"$out/real-title-core-percent"
    echo "$game" >>"$out/real-still-game-core-percent"
  done
  spread real-title-core-percent "% of one core"
  spread real-still-game-core-percent "% of one core"

  echo "== key to screen (250 keys a run, 6 and 4 in turn, 90 ms apart)"
  keys=$(for i in $(seq 125); do printf "6 4 "; done)
  for what in game editor; do
    for i in $(seq "$RUNS"); do
      "$timing" latency "$what" 250 >"$out/latency" 2>/dev/null &
      pid=$!
      until window=$(xwininfo -root -children | awk "/\"Untitled\":/ { print \$1; exit }") && [[ -n $window ]]; do sleep 0.05; done
      sleep 0.5
      xdotool windowfocus --sync "$window"
      xdotool key --delay 90 $keys
      # Keys that came too close together are not counted; a few more make up for them.
      for extra in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; xdotool key --delay 90 6 4; done
      wait "$pid"
      line=$(grep -v ready "$out/latency")
      echo "  $line"
      field "$line" 7 >>"$out/$what-median-ms"
      field "$line" 10 >>"$out/$what-p99-ms"
    done
    spread "$what-median-ms" "ms"
    spread "$what-p99-ms" "ms"
  done
' bash "$timing" "$build/program/xuhopsi" "$build/data/files"
