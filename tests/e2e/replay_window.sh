#!/usr/bin/env bash
# End to end: a run recorded in a window (under a virtual X display), where every frame lasts what
# the machine took, replays headless to the same end: each frame gets its recorded time and the
# window's size, so the stored record (dates blanked) and the hero's last spot are the same. Played
# back in a window it ends there too, at the pace it was played, and so does a headless recording.
# Usage: replay_window.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
work="$(mktemp -d "${2:-/tmp}/e2e-replay-window.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
blank_dates() { sed -E 's/\{"value":-?[0-9]+\}/{"value":0}/g'; }

SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 720x1280x24" \
  "$hunt" --autoplay --seconds 8 --seed 77 --data-dir "$work/rec" --record-input "$work/window.replay" \
  >"$work/rec.log" 2>&1 || { cat "$work/rec.log" >&2; fail "the window run failed"; }
grep -q "window run, seed 77" "$work/rec.log" || fail "the run was not in a window: $(head -3 "$work/rec.log")"
grep -Eq '^f [0-9]+ [0-9.e-]+$' "$work/window.replay" || fail "no frame times were recorded"
grep -Eq '^s [0-9]+ [0-9]+$' "$work/window.replay" || fail "the window's size was not recorded"

"$hunt" --replay "$work/window.replay" --headless --data-dir "$work/play" >"$work/play.log"
end() { grep -o 'the run ends with the hero at .*' "$1"; }
[[ -n "$(end "$work/rec.log")" ]] || fail "the window run did not say where the hero ended"
[[ "$(end "$work/rec.log")" == "$(end "$work/play.log")" ]] \
  || fail "the replay ended elsewhere: $(end "$work/rec.log") / $(end "$work/play.log")"
"$hunt" save export --data-dir "$work/rec" | blank_dates >"$work/rec.json"
"$hunt" save export --data-dir "$work/play" | blank_dates >"$work/play.json"
cmp -s "$work/rec.json" "$work/play.json" || fail "the records differ"

# In a window: the same end and record, a picture of the last frame, and not much faster than played.
started=$SECONDS
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 540x960x24" \
  "$hunt" --replay "$work/window.replay" --data-dir "$work/shown" --screenshot "$work/shown.png" \
  >"$work/shown.log" 2>&1 || { cat "$work/shown.log" >&2; fail "the replay in a window failed"; }
grep -q "window run replaying" "$work/shown.log" || fail "the replay was not in a window: $(head -3 "$work/shown.log")"
[[ $((SECONDS - started)) -ge 6 ]] || fail "8 s of play were shown in $((SECONDS - started)) s"
[[ -s "$work/shown.png" ]] || fail "no picture of the replay's last frame"
[[ "$(end "$work/rec.log")" == "$(end "$work/shown.log")" ]] \
  || fail "the replay in a window ended elsewhere: $(end "$work/rec.log") / $(end "$work/shown.log")"
"$hunt" save export --data-dir "$work/shown" | blank_dates >"$work/shown.json"
cmp -s "$work/rec.json" "$work/shown.json" || fail "the record of the replay in a window differs"

# A headless recording (the bot's taps on the camera's screen) ends in a window as it does headless.
"$hunt" --headless --autoplay --seconds 6 --seed 78 --data-dir "$work/hrec" --record-input "$work/headless.replay" \
  >"$work/hrec.log"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 540x960x24" \
  "$hunt" --replay "$work/headless.replay" --data-dir "$work/hshown" >"$work/hshown.log" 2>&1 \
  || { cat "$work/hshown.log" >&2; fail "the headless recording did not replay in a window"; }
[[ "$(end "$work/hrec.log")" == "$(end "$work/hshown.log")" ]] \
  || fail "the headless recording ended elsewhere in a window: $(end "$work/hrec.log") / $(end "$work/hshown.log")"
echo "ok: a window's run replays headless and in a window to the same end"
