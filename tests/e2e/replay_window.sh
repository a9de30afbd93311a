#!/usr/bin/env bash
# End to end: a run recorded in a window (under a virtual X display), where every frame lasts what
# the machine took, replays headless to the same end: each frame gets its recorded time and the
# window's size, so the stored record (dates blanked) and the hero's last spot are the same.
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
echo "ok: a window's run replays headless to the same end"
