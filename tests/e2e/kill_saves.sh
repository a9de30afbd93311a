#!/usr/bin/env bash
# End to end: a headless game killed with SIGKILL at random moments leaves a store that opens and a
# record that reads, with the progress saved before the kill; a closed terminal (SIGHUP) ends the
# run like a quit, saving on the way out.
# Usage: kill_saves.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
work="$(mktemp -d "${2:-/tmp}/e2e-kill.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A player with progress: made by a short run, then given coins and a taken task by hand.
"$hunt" --headless --seconds 4 --seed 3 --data-dir "$work/d" >/dev/null
"$hunt" save export --data-dir "$work/d" >"$work/fresh.json"
sed -e 's/"inventoryItems":\[\]/"inventoryItems":[{"<ResourceType>k__BackingField":0,"<Count>k__BackingField":40,"<Total>k__BackingField":40,"<TotalPrice>k__BackingField":0}]/' \
    -e 's/"<PlayerTasks>k__BackingField":\[\]/"<PlayerTasks>k__BackingField":[{"<WorldType>k__BackingField":2,"<PointOfInterest>k__BackingField":1,"<MonsterType>k__BackingField":1,"<IsTutorial>k__BackingField":false,"<IsCompleted>k__BackingField":false}]/' \
    "$work/fresh.json" >"$work/progress.json"
grep -q '"<Count>k__BackingField":40' "$work/progress.json" || fail "could not give the test player coins"
"$hunt" save import "$work/progress.json" --data-dir "$work/d" >/dev/null

for round in 1 2 3 4 5 6; do
  "$hunt" --headless --autoplay --seed "$round" --data-dir "$work/d" >"$work/run$round.log" 2>&1 &
  pid=$!
  # Anywhere from the loading screen to a few seconds of play.
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.2 + (r % 280) / 100 }')"
  kill -KILL "$pid"
  set +e
  wait "$pid" 2>/dev/null  # the run ends by the kill, with its signal's status
  set -e
  "$hunt" save show --data-dir "$work/d" >"$work/show$round.txt" 2>"$work/err$round.txt" \
    || fail "round $round: the record does not read after SIGKILL: $(cat "$work/err$round.txt")"
  "$hunt" save export --data-dir "$work/d" >"$work/after$round.json"
  grep -q '"<Count>k__BackingField":40' "$work/after$round.json" || fail "round $round: the coins were lost"
  grep -q '"<WorldType>k__BackingField":2,"<PointOfInterest>k__BackingField":1' "$work/after$round.json" \
    || fail "round $round: the taken task was lost"
done

# SIGHUP: the run quits and saves.
"$hunt" --headless --data-dir "$work/h" >"$work/hup.log" 2>&1 &
pid=$!
for _ in $(seq 1 100); do grep -q "player record loaded" "$work/hup.log" 2>/dev/null && break; sleep 0.1; done
kill -HUP "$pid"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || fail "a SIGHUP run exited with $status: $(tail -3 "$work/hup.log")"
"$hunt" save export --data-dir "$work/h" >/dev/null || fail "the SIGHUP run saved no record"
echo "kill and hang-up: ok"
