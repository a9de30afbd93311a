#!/usr/bin/env bash
# End to end: two headless autoplay runs with the same seed are the same run. Their stored
# records are byte for byte the same once the wall-clock dates are blanked, and the hero stands
# on the same spot at every progress line. A run that names no seed is repeatable as well: its
# seed is a fixed default, never the clock.
# Usage: same_seed_same_run.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
work="$(mktemp -d "${2:-/tmp}/e2e-seed.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Dates are stored as {"value": ticks}; they are the one thing allowed to differ.
blank_dates() { sed -E 's/\{"value":-?[0-9]+\}/{"value":0}/g'; }

for run in a b; do
  "$hunt" --headless --autoplay --seconds 120 --seed 20261225 --data-dir "$work/$run" >"$work/$run.log"
  "$hunt" save export --data-dir "$work/$run" | blank_dates >"$work/$run.json"
  grep -o 'frame [0-9]*.*hero at [-0-9. ]*' "$work/$run.log" >"$work/$run.steps"
done
[[ -s "$work/a.json" ]] || fail "the first run stored no record"
[[ "$(wc -l <"$work/a.steps")" -ge 20 ]] || fail "too few progress lines: $(cat "$work/a.steps")"
grep -q "autoplay: reached" "$work/a.log" || fail "the bot reached no station: $(tail -5 "$work/a.log")"
cmp -s "$work/a.json" "$work/b.json" || fail "the records differ: $(diff <(tr ',' '\n' <"$work/a.json") <(tr ',' '\n' <"$work/b.json") | head -10)"
diff -q "$work/a.steps" "$work/b.steps" >/dev/null || fail "the runs went apart: $(diff "$work/a.steps" "$work/b.steps" | head -6)"
for run in c d; do
  "$hunt" --headless --autoplay --seconds 30 --data-dir "$work/$run" >"$work/$run.log"
  grep -o 'frame [0-9]*.*hero at [-0-9. ]*' "$work/$run.log" >"$work/$run.steps"
done
grep -q "seed 0," "$work/c.log" || fail "a run without --seed did not use seed 0: $(head -1 "$work/c.log")"
diff -q "$work/c.steps" "$work/d.steps" >/dev/null || fail "two runs without --seed went apart"
echo "ok: same seed, same record and the same steps"
