# The error box opens with its title; Yes (a click, or Return) lets the program go on,
# No (a click, or Escape) ends it with exit code 0. Running out of memory shows the
# critical box, whose OK ends the program. Closing the window while a box is open ends the
# program with exit code 0 and takes the box away.
source "$TEST_LIB"
WORK=$(mktemp -d)
trap 'stop_probe; rm -rf "$WORK"' EXIT
first="Unhandled Error #5 - window_probe"
second="Unhandled Error #53 - window_probe"

answer_box() {  # answer_box TITLE click-yes|click-no|Return|Escape
  local box
  box=$(wait_for_window "$1")
  sleep 0.2  # the box draws itself after it is mapped
  case $2 in
    click-yes) click_in "$box" 28 25 ;;
    click-no) click_in "$box" 72 25 ;;
    *) xdotool windowfocus --sync "$box"; xdotool key "$2" ;;
  esac
}

start_probe box
answer_box "$first" click-yes
wait_for_line "^went on\$"
answer_box "$second" Escape
wait_probe_end
[[ $probe_code == 0 ]] || fail "No gave exit code $probe_code"
[[ $(grep -c '^went on$' "$WORK/out") == 1 ]] || fail "the program went on after No"
echo "click on Yes goes on, Escape ends with 0"

start_probe box
answer_box "$first" Return
wait_for_line "^went on\$"
answer_box "$second" click-no
wait_probe_end
[[ $probe_code == 0 ]] || fail "No gave exit code $probe_code"
[[ $(grep -c '^went on$' "$WORK/out") == 1 ]] || fail "the program went on after No"
echo "Return goes on, click on No ends with 0"

start_probe memory
box=$(wait_for_window "Critical Error #7")
sleep 0.2
click_in "$box" 50 25
wait_probe_end
[[ $probe_code == 0 ]] || fail "OK in the critical box gave exit code $probe_code"
echo "the critical box's OK ends with 0"

start_probe box
window=$(wait_for_window Untitled)
box=$(wait_for_window "$first")
"$CLOSE_WINDOW" "$window"
wait_probe_end
[[ $probe_code == 0 ]] || fail "closing the window under the box gave exit code $probe_code"
expect_window_gone "$first" "the box stayed after the program ended"
echo "closing the window under the box ends with 0 and takes the box away"
