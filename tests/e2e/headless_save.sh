#!/usr/bin/env bash
# End to end: a headless start creates and saves a first-start record; the save tools export,
# import and reset it; bad arguments exit with 2.
# Usage: headless_save.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
work="$(mktemp -d "${2:-/tmp}/e2e-save.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Nothing stored yet: export says so and fails.
if "$hunt" save export --data-dir "$work/d" >"$work/out" 2>"$work/err"; then fail "export of an empty store succeeded"; fi
grep -qi "no" "$work/err" || fail "export of an empty store gave no reason: $(cat "$work/err")"

# A first start, headless, five seconds of game time: the start-up steps are printed.
"$hunt" --headless --seconds 5 --seed 7 --data-dir "$work/d" >"$work/run.log"
for step in "scene started" "player record loaded" "level started" "panel shown alone: Game"; do
  grep -q "$step" "$work/run.log" || fail "headless run did not print '$step'"
done

# The saved record is a first-start record with the one tutorial task, on one line.
"$hunt" save export --data-dir "$work/d" >"$work/record.json"
[[ "$(wc -l <"$work/record.json")" -eq 1 ]] || fail "export is not one line"
grep -q '"AvialableTasks":\[{"<WorldType>k__BackingField":5,"<PointOfInterest>k__BackingField":[0-9],"<MonsterType>k__BackingField":[0-9],"<IsTutorial>k__BackingField":true}\]' "$work/record.json" \
  || fail "no single tutorial task in: $(cat "$work/record.json")"

# Import then export gives the same text back, also into a fresh store.
"$hunt" save import "$work/record.json" --data-dir "$work/e" >/dev/null
"$hunt" save export --data-dir "$work/e" >"$work/again.json"
cmp -s "$work/record.json" "$work/again.json" || fail "import/export changed the record"

# A broken file is refused and the store is left as it was.
echo '{"playerInventory": [' >"$work/broken.json"
if "$hunt" save import "$work/broken.json" --data-dir "$work/e" 2>"$work/err"; then fail "a broken file was imported"; fi
"$hunt" save export --data-dir "$work/e" >"$work/after.json"
cmp -s "$work/record.json" "$work/after.json" || fail "a refused import changed the store"

# show prints enum names; reset makes the next start a first start.
"$hunt" save show --data-dir "$work/e" | grep -q "Tutorial" || fail "show does not name the tutorial world"
"$hunt" save reset --data-dir "$work/e" >/dev/null
if "$hunt" save export --data-dir "$work/e" >/dev/null 2>&1; then fail "a record survived reset"; fi

# SIGTERM is a quit: the run stops and saves on the way out.
"$hunt" --headless --data-dir "$work/s" >"$work/term.log" &
pid=$!
for _ in $(seq 1 100); do grep -q "player record loaded" "$work/term.log" 2>/dev/null && break; sleep 0.1; done
kill -TERM "$pid"
wait "$pid" || fail "SIGTERM run exited with $?"
"$hunt" save export --data-dir "$work/s" >/dev/null || fail "SIGTERM run saved no record"

# Unknown and malformed arguments exit with 2.
set +e
"$hunt" --no-such-flag >/dev/null 2>&1; [[ $? -eq 2 ]] || fail "unknown flag did not exit 2"
"$hunt" --seconds soon >/dev/null 2>&1; [[ $? -eq 2 ]] || fail "malformed --seconds did not exit 2"
set -e
"$hunt" --version | grep -q "hunt " || fail "--version"
echo "headless save tools: ok"
