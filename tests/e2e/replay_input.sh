#!/usr/bin/env bash
# End to end: a recorded headless autoplay run, played back without the bot, ends in the same
# state: the same stored record once the wall-clock dates are blanked, and the hero on the same
# spot at every progress line.
# Usage: replay_input.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
work="$(mktemp -d "${2:-/tmp}/e2e-replay.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
blank_dates() { sed -E 's/\{"value":-?[0-9]+\}/{"value":0}/g'; }
steps() { grep -o 'frame [0-9]*.*hero at [-0-9. ]*' "$1"; }

"$hunt" --headless --autoplay --seconds 120 --seed 4242 --data-dir "$work/rec" --record-input "$work/run.replay" \
  >"$work/rec.log"
grep -q "input of 7200 frames recorded in $work/run.replay" "$work/rec.log" || fail "no recording: $(tail -3 "$work/rec.log")"
grep -q "^seed 4242$" "$work/run.replay" || fail "the recording lost the seed: $(head -5 "$work/run.replay")"
grep -q "^a 0 " "$work/run.replay" || fail "the recording holds no stick input"

"$hunt" --replay "$work/run.replay" --headless --data-dir "$work/play" >"$work/play.log"
grep -q "seed 4242" "$work/play.log" || fail "the replay did not take the recorded seed: $(head -2 "$work/play.log")"
! grep -q "autoplay:" "$work/play.log" || fail "the bot played in the replay"
grep -q "stopped after 7200 frames" "$work/play.log" || fail "the replay ran another length: $(tail -2 "$work/play.log")"

"$hunt" save export --data-dir "$work/rec" | blank_dates >"$work/rec.json"
"$hunt" save export --data-dir "$work/play" | blank_dates >"$work/play.json"
cmp -s "$work/rec.json" "$work/play.json" || fail "the records differ: $(diff <(tr ',' '\n' <"$work/rec.json") <(tr ',' '\n' <"$work/play.json") | head -10)"
steps "$work/rec.log" | sed 's/, stations reached.*//' >"$work/rec.steps"
steps "$work/play.log" >"$work/play.steps"
[[ "$(wc -l <"$work/rec.steps")" -ge 20 ]] || fail "too few progress lines"
# The bot walked: a replay that lost the stick would leave the hero where he started.
[[ "$(sort -u -k7 "$work/rec.steps" | wc -l)" -ge 5 ]] || fail "the hero hardly moved: $(cat "$work/rec.steps")"
diff -q "$work/rec.steps" "$work/play.steps" >/dev/null || fail "the replay went apart: $(diff "$work/rec.steps" "$work/play.steps" | head -6)"

# The file itself is the same run again: a second playback gives the same text.
"$hunt" --replay "$work/run.replay" --headless --data-dir "$work/again" >"$work/again.log"
steps "$work/again.log" | diff -q - "$work/play.steps" >/dev/null || fail "a second replay went apart"
echo "ok: the replay ends as the recorded run did"
