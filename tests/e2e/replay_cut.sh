#!/usr/bin/env bash
# End to end: a recording run killed with SIGKILL leaves a file without its end line. It still
# replays, saying that it stops early and where, to the last frame the file reached: the same end
# as an unbroken run of that many frames. A last line cut in the middle is dropped with a note.
# Usage: replay_cut.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
work="$(mktemp -d "${2:-/tmp}/e2e-replay-cut.XXXXXX")"
pid=""
# On the way out a failed check may leave the recording run going: kill it (it may have ended by
# itself, so a failed kill is no error) and then remove the scratch folder.
trap '[[ -z "$pid" ]] || kill -9 "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
last_frame() { sed -n 's/^f \([0-9]*\).*/\1/p' "$1" | tail -1; }
end() { grep -o 'the run ends with the hero at .*' "$1"; }

# Open-ended, so it keeps to the clock and is still going when it is killed.
"$hunt" --headless --autoplay --seed 5 --data-dir "$work/rec" --record-input "$work/killed.replay" >"$work/rec.log" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  [[ "$(last_frame "$work/killed.replay" 2>/dev/null || echo 0)" -ge 240 ]] && break
  sleep 0.1
done
kill -9 "$pid"
# Reaped for its file to be complete on disk; a killed run's status (137) is what we asked for.
wait "$pid" 2>/dev/null || true
pid=""
! grep -q '^end' "$work/killed.replay" || fail "a killed run wrote its end line"
frames="$(last_frame "$work/killed.replay")"
[[ "$frames" -ge 240 ]] || fail "the killed run's file reached only frame $frames"

"$hunt" --replay "$work/killed.replay" --headless --data-dir "$work/play" >"$work/play.log" 2>"$work/play.err" \
  || fail "the killed run's file did not replay: $(cat "$work/play.err")"
grep -qF "killed.replay: the recording stops early, after frame $frames: it has no end line" "$work/play.err" \
  || fail "the replay did not say it stops early: $(cat "$work/play.err")"
grep -q "stopped after $frames frames" "$work/play.log" || fail "the replay ran another length: $(tail -2 "$work/play.log")"

# The same seed run for exactly that many frames, unbroken, ends on the same spot.
seconds="$(awk -v f="$frames" 'BEGIN { printf "%.9f", f / 60 }')"
"$hunt" --headless --autoplay --seed 5 --seconds "$seconds" --data-dir "$work/whole" >"$work/whole.log"
grep -q "stopped after $frames frames" "$work/whole.log" || fail "the unbroken run ran another length"
[[ "$(end "$work/play.log")" == "$(end "$work/whole.log")" ]] \
  || fail "the replay ended elsewhere: $(end "$work/play.log") / $(end "$work/whole.log")"

# Cut inside its last line (a feed of the last frame, or that frame's own line): replayed without it.
head -c -3 "$work/killed.replay" >"$work/cut.replay"
"$hunt" --replay "$work/cut.replay" --headless --data-dir "$work/cut" >"$work/cut.log" 2>"$work/cut.err" \
  || fail "a file cut in a line did not replay: $(cat "$work/cut.err")"
grep -q "is cut in the middle and dropped" "$work/cut.err" || fail "no note of the cut line: $(cat "$work/cut.err")"
echo "ok: a killed recording replays to the frame it reached"
