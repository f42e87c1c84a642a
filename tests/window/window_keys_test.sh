# Keys typed in the window arrive as their key codes; Alt, Ctrl and Shift combinations as
# codes of their own; a function-key text replaces its key's code; Shift and Ctrl alone count as presses without a code; a held key repeats;
# Pause holds the program until the next key, which goes nowhere; Ctrl+Break and Alt+F4
# end the program with exit code 0.
source "$TEST_LIB"
WORK=$(mktemp -d)
trap 'stop_probe; rm -rf "$WORK"' EXIT

codes() { grep '^code' "$WORK/out" | sed 's/^code //' | tr '\n' '|'; }

start_probe keys
window=$(wait_for_window Untitled)
wait_for_line "^listening"
focus "$window"
# In batches that the key buffer (15 codes) holds even when the probe is slow to look.
xdotool key a b shift+b 1 9 Return Escape Tab BackSpace F1 F10 F11
wait_for_line "^code 00 85"
xdotool key Home Up Prior Left Right End Down Next Insert Delete
wait_for_line "^code 00 53"
xdotool key F2 adiaeresis
xdotool key shift
xdotool key ctrl
xdotool key F12
wait_for_line "^presses"
expected="61|62|42|31|39|0d|1b|09|08|00 3b|00 44|00 85|00 47|00 48|00 49|00 4b|00 4d|00 4f|00 50|00 51|00 52|00 53|61|62|84|00 86|"
[[ $(codes) == "$expected" ]] || fail "codes $(codes), expected $expected"
# Every key going down counts, the Shift of shift+b and the lone Shift and Ctrl too.
[[ $(grep '^presses' "$WORK/out") == "presses 28" ]] || fail "$(grep '^presses' "$WORK/out"), expected 28"
wait_probe_end
[[ $probe_code == 0 ]] || fail "F12 end gave exit code $probe_code"
echo "codes and presses right"

# Modifier combinations give codes of their own, not the plain key's.
start_probe keys
window=$(wait_for_window Untitled)
wait_for_line "^listening"
focus "$window"
xdotool key alt+m alt+c alt+4 alt+6 shift+F1 ctrl+F1 alt+F1 ctrl+Left alt+Home ctrl+Delete
xdotool key F12
wait_for_line "^presses"
expected="00 32|00 2e|00 7b|00 7d|00 54|00 5e|00 68|00 73|00 97|00 93|00 86|"
[[ $(codes) == "$expected" ]] || fail "codes $(codes), expected $expected"
wait_probe_end
echo "modifier combinations right"

start_probe keys
window=$(wait_for_window Untitled)
wait_for_line "^listening"
focus "$window"
xdotool keydown x
sleep 1
xdotool keyup x
xdotool key Pause
sleep 0.3
xdotool key y z F12
wait_for_line "^presses"
repeats=$(grep -c '^code 78$' "$WORK/out" || true)
((repeats >= 5)) || fail "a key held for a second gave $repeats codes"
[[ $(codes) == *"78|7a|00 86|" ]] || fail "after Pause: $(codes), expected the y to end the hold unseen"
wait_probe_end
echo "repeats ($repeats) and Pause right"

for ending in ctrl+Pause alt+F4; do
  start_probe keys
  window=$(wait_for_window Untitled)
  wait_for_line "^listening"
  focus "$window"
  xdotool key a
  wait_for_line "^code 61"
  xdotool key "$ending"
  wait_probe_end
  [[ $probe_code == 0 ]] || fail "$ending gave exit code $probe_code"
  ! grep -q '^presses' "$WORK/out" || fail "$ending did not end the program at once"
  echo "$ending ends with exit code 0"
done
