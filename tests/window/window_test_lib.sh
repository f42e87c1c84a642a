# Shared steps of the window tests: start the probe, wait for its lines, find its window.
# Expects PROBE (the probe program) and WORK (a scratch folder).
set -euo pipefail
# The GL driver and X libraries keep memory until exit; leak reports there are not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export LIBGL_ALWAYS_SOFTWARE=1

probe_pid=
fail() {
  echo "FAIL: $*" >&2
  if [[ -f $WORK/out ]]; then echo "--- probe output:" >&2; cat "$WORK/out" >&2; fi
  if [[ -f $WORK/err ]]; then echo "--- probe errors:" >&2; cat "$WORK/err" >&2; fi
  exit 1
}
stop_probe() {
  if [[ -n $probe_pid ]] && kill -0 "$probe_pid" 2>/dev/null; then kill "$probe_pid"; fi
}
trap stop_probe EXIT

start_probe() {
  "$PROBE" "$@" >"$WORK/out" 2>"$WORK/err" &
  probe_pid=$!
}

# wait_for_line PATTERN [SECONDS]: waits until the probe printed a line matching PATTERN.
wait_for_line() {
  local deadline=$((SECONDS + ${2:-15}))
  until grep -q -- "$1" "$WORK/out" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "no line '$1' from the probe"
    kill -0 "$probe_pid" 2>/dev/null || fail "the probe ended before '$1'"
    sleep 0.05
  done
}

# window_named NAME: the id of the top-level window called NAME, if there is one. (The
# error box names itself in UTF-8 only, which xdotool's search does not see.)
window_named() {
  xwininfo -root -children 2>/dev/null | awk -v name="\"$1\":" 'index($0, name) { print $1; exit }'
}

# wait_for_window NAME: prints the id of the window called NAME once it is mapped.
wait_for_window() {
  local deadline=$((SECONDS + 30)) id
  while :; do
    id=$(window_named "$1")
    if [[ -n $id ]] && xwininfo -id "$id" | grep -q IsViewable; then
      # Without a window manager a new window sits at -1,-1, partly off the screen.
      if [[ $1 == Untitled ]]; then xdotool windowmove --sync "$id" 10 10; fi
      echo "$id"
      return
    fi
    ((SECONDS < deadline)) || fail "no window '$1'"
    sleep 0.05
  done
}

# expect_window_gone NAME WHAT: the window called NAME goes within five seconds.
expect_window_gone() {
  for _ in $(seq 50); do
    [[ -z $(window_named "$1") ]] && return
    sleep 0.1
  done
  fail "$2"
}

# click_in WINDOW FX Y_FROM_BOTTOM: clicks at that fraction of the width, so far up.
click_in() {
  local geometry x y w h
  geometry=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$geometry")
  y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$geometry")
  w=$(awk '/Width:/ { print $2 }' <<<"$geometry")
  h=$(awk '/Height:/ { print $2 }' <<<"$geometry")
  xdotool mousemove --sync $((x + w * $2 / 100)) $((y + h - $3)) click 1
}

# wait_probe_end: waits for the probe to end and sets probe_code to its exit code.
wait_probe_end() {
  local deadline=$((SECONDS + 15))
  while kill -0 "$probe_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the probe did not end"
    sleep 0.05
  done
  probe_code=0
  wait "$probe_pid" || probe_code=$?
  probe_pid=
}

focus() {
  xdotool windowfocus --sync "$1"
}
