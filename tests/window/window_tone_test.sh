# Tones reach the sound device (SDL's disk driver writes what it plays): 440 Hz for 18.2
# clock ticks is a square wave of 440 Hz lasting a second, and two tones queued one after
# the other play without a gap between them.
source "$TEST_LIB"
WORK=$(mktemp -d)
trap 'stop_probe; rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw"

start_probe tone
wait_for_line "^played\$" 20
wait_probe_end
[[ $probe_code == 0 ]] || fail "the tone probe gave exit code $probe_code"
"$AUDIO_RUNS" "$WORK/audio.raw" >"$WORK/runs"
cat "$WORK/runs"
awk '
  function near(value, want, tolerance) { return value >= want - tolerance && value <= want + tolerance }
  NR == 1 { ok1 = near($3, 1.0, 0.01) && near($4, 440, 3) && near($5, 440, 3) && $6 == "square" }
  NR == 2 { ok2 = near($3, 1.0, 0.01) && near($4, 440, 3) && near($5, 880, 3) && $6 == "square" }
  END { exit !(NR == 2 && ok1 && ok2) }
' "$WORK/runs" || fail "expected a second of 440 Hz, then half a second each of 440 and 880 Hz in one run"
echo "tones right"
