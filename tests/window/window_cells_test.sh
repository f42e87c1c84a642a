# Every code in every foreground colour shows pixel for pixel as the software rendering of
# the same cells; blinking cells show in both phases; closing the window then ends the
# program with exit code 0.
source "$TEST_LIB"
WORK=$(mktemp -d)
trap 'stop_probe; rm -rf "$WORK"' EXIT

start_probe cells "$WORK"
window=$(wait_for_window Untitled)
for page in 0 1 2; do
  wait_for_line "^page $page\$"
  # The window presents about 30 times a second; give it a few tries.
  for try in $(seq 20); do
    xwd -silent -id "$window" | convert xwd:- "$WORK/shot.ppm"
    if "$SCREEN_RENDER" compare "$WORK/page$page.cells" "$WORK/shot.ppm" >/dev/null 2>"$WORK/compare"; then
      break
    fi
    ((try < 20)) || { cat "$WORK/compare" >&2; fail "page $page differs from the software rendering"; }
    sleep 0.1
  done
  echo "page $page identical"
  focus "$window"
  xdotool key space
done
wait_for_line "^page 3\$"
seen_on= seen_off=
for try in $(seq 40); do
  xwd -silent -id "$window" | convert xwd:- "$WORK/shot.ppm"
  "$SCREEN_RENDER" compare "$WORK/page3.cells" "$WORK/shot.ppm" >/dev/null 2>&1 && seen_on=1
  "$SCREEN_RENDER" --blink-off compare "$WORK/page3.cells" "$WORK/shot.ppm" >/dev/null 2>&1 && seen_off=1
  [[ -n $seen_on && -n $seen_off ]] && break
  sleep 0.1
done
[[ -n $seen_on && -n $seen_off ]] || fail "blinking cells did not show both phases (on: ${seen_on:-no}, off: ${seen_off:-no})"
echo "blinking cells show both phases"
focus "$window"
xdotool key space
wait_for_line "^done\$"
"$CLOSE_WINDOW" "$window"
wait_probe_end
[[ $probe_code == 0 ]] || fail "closing the window gave exit code $probe_code"
echo "closed with exit code 0"
