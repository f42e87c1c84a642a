#!/usr/bin/env bash
# Plays a short session of the real program in a window, built with sanitizers: the title
# screen, a game with moves and a give up, then the editor with a save. Fails on any
# sanitizer report, on an exit code other than 0 and when the save did not reach the files.
# Usage: sanitizer_session.sh PROGRAM DATA_FOLDER   (run it on an X server: with_xvfb.sh)
set -euo pipefail
program=$1
data=$2
work=$(mktemp -d)
pid=
cleanup() {
  if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The program works in its own folder: a copy beside a copy of the data.
cp "$data"/* "$work/"
cp "$program" "$work/xuhopsi"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
# The GL driver and the sound library are unloaded at exit with memory they keep, so
# leaks are not looked for here: the headless tests under ASan look for them in our code.
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:log_path=$work/report"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$work/report"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:log_path=$work/report"

fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/report* "$work"/stderr.*; do
    [[ -s $f ]] && { echo "--- $f" >&2; head -n 80 "$f" >&2; }
  done
  exit 1
}

# start NAME ARGS...: starts the program and focuses its window.
start() {
  local name=$1
  shift
  (cd "$work" && exec ./xuhopsi "$@" >"$work/stdout.$name" 2>"$work/stderr.$name") &
  pid=$!
  local window
  window=$(timeout 60 xdotool search --sync --name Untitled | head -n 1) || true
  [[ -n $window ]] || fail "$name: no window"
  timeout 30 xdotool windowfocus --sync "$window" || fail "$name: the window takes no focus"
  shown "$window" || fail "$name: the window shows nothing"
}

# gone: waits until the last program's window has left the server, so that the next
# search cannot find it instead of the new one.
gone() {
  local deadline=$((SECONDS + 20))
  while xdotool search --name Untitled >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "the last window stays"
    sleep 0.1
  done
}

# shown WINDOW: waits until the window shows the program's first picture, so that no key
# comes before the program is ready for it.
shown() {
  local deadline=$((SECONDS + 30)) brightest
  while ((SECONDS < deadline)); do
    brightest=$(xwd -silent -id "$1" 2>/dev/null | convert xwd:- -format '%[fx:maxima]' info: 2>/dev/null) || true
    [[ -n $brightest && $brightest != 0 ]] && return 0
    sleep 0.2
  done
  return 1
}

# keys DELAY KEY...: types the keys a little apart, as a person would.
keys() {
  local delay=$1
  shift
  for k in "$@"; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before the key $k"
    xdotool key "$k"
    sleep "$delay"
  done
}

# finish NAME: waits for the program to end by itself with exit code 0.
finish() {
  local code=0 deadline=$((SECONDS + 60))
  while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "$1: the program did not end"
    sleep 0.2
  done
  wait "$pid" || code=$?
  pid=
  ((code == 0)) || fail "$1: exit code $code"
  gone
}

no_reports() {
  if compgen -G "$work/report*" >/dev/null; then fail "$1: sanitizer report"; fi
  if grep -qE "Sanitizer|runtime error" "$work/stderr.$1"; then fail "$1: sanitizer report"; fi
}

# The game: a key completes the title screen's ticker, M starts a monochrome game; steps,
# a jump, a give up with its tune, Esc back to the title screen, where again a key
# completes the ticker; Esc to the end prompt and a key to end.
start game
sleep 3
keys 0.5 space m
sleep 2
keys 0.4 Right Right Right Left 8 Right Right
sleep 1
keys 0.2 F1
sleep 5
keys 0.5 Right Right Escape
sleep 2
keys 1 space Escape space
finish game
no_reports game

# The editor: the help screen, a heart (F9) and a diamond (F10) placed, saved as level 5.
cp "$work/HUPS.VZS" "$work/directory.before"
start editor EDIT
sleep 2
keys 0.3 Return
sleep 1
keys 0.25 Right Right F9 Right F10 Down
keys 0.3 shift+s 5 Return
sleep 2
keys 1 Escape space
finish editor
no_reports editor

level=$(find "$work" -maxdepth 1 -iname hups5.lev)
[[ -n $level ]] || fail "editor: no level file 5"
[[ $(stat -c %s "$level") -ge 1920 ]] || fail "editor: level file 5 not written whole"
od -An -tu1 -v -N1920 "$level" | tr -s ' ' '\n' | grep -qx 3 || fail "editor: no heart saved"
cmp -s "$work/HUPS.VZS" "$work/directory.before" && fail "editor: the directory was not written"
echo "session without sanitizer reports: title, game, give up, editor save"
