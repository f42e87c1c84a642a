# SIGINT and SIGTERM end the program promptly through its normal end: exit code 0 and its
# files closed (a written file holds its new bytes), also while Pause holds it and while
# an error box is open (which goes with it).
source "$TEST_LIB"
WORK=$(mktemp -d)
trap 'stop_probe; rm -rf "$WORK"' EXIT
# The probe's files are those of its own folder.
cp "$PROBE" "$WORK/probe"
PROBE=$WORK/probe
box_title="Unhandled Error #5 - probe"

# ends_by SIGNAL: the probe ends within two seconds of SIGNAL, with exit code 0 and the
# file it wrote closed.
ends_by() {
  local sent=$SECONDS
  kill "-$1" "$probe_pid"
  wait_probe_end
  ((SECONDS - sent <= 2)) || fail "$1 took $((SECONDS - sent)) s to end the program"
  [[ $probe_code == 0 ]] || fail "$1 gave exit code $probe_code"
  [[ $(cat "$WORK/SAVED.TXT") == $'new bytes\r' ]] || fail "SAVED.TXT holds '$(cat "$WORK/SAVED.TXT")'"
  rm -f "$WORK/SAVED.TXT"
}

for signal in INT TERM; do
  start_probe save
  wait_for_window Untitled >/dev/null
  wait_for_line "^written"
  ends_by "$signal"
  echo "SIG$signal ends the polling program with 0, its file closed"
done

start_probe save
window=$(wait_for_window Untitled)
wait_for_line "^written"
focus "$window"
xdotool key Pause
sleep 0.3
ends_by TERM
echo "SIGTERM ends a program that Pause holds"

start_probe save box
wait_for_window "$box_title" >/dev/null
ends_by INT
expect_window_gone "$box_title" "the box stayed after the program ended"
echo "SIGINT ends the program under an error box and takes the box away"
