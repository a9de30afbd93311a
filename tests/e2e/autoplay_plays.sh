#!/usr/bin/env bash
# End to end: from a fresh record, a headless autoplay plays the game the way a player would:
# the guided first hunt, tasks in more than one location, heads sold, the smithy built and paid
# upgrades, and the record saved at the end; it does so like a good player, seldom dying and
# seldom giving a goal up. On a failure the bot's own account of where it got
# stuck is shown.
# Usage: autoplay_plays.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
work="$(mktemp -d "${2:-/tmp}/e2e-autoplay.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# The bot's last stuck reports, for a failure message. A run with none prints nothing: grep's
# "no match" status must not end the script under set -e.
stuck() {
  local lines
  lines="$(grep -E "autoplay: (stuck|the tutorial waits)" "$work/run.log")" || lines="(the bot reported no stuck goal)"
  tail -5 <<<"$lines"
}
fail() { echo "FAIL: $*" >&2; echo "last words of the bot:" >&2; stuck >&2; tail -3 "$work/run.log" >&2; exit 1; }

"$hunt" --headless --autoplay --seconds 700 --seed 7 --data-dir "$work/d" >"$work/run.log"
"$hunt" save export --data-dir "$work/d" >"$work/record.json"
record="$(cat "$work/record.json")"
field() { grep -o "\"$1\":[a-z0-9]*" <<<"$record" | head -1 | cut -d: -f2; }

grep -q "record saved" "$work/run.log" || fail "the run did not save the record"
grep -q "autoplay: finished a task in Tutorial" "$work/run.log" || fail "the guided first hunt was not finished"
for flag in IsCompletedSelectTask IsUsedTeleportToWitches IsCompletedSellResources; do
  [[ "$(field "<$flag>k__BackingField")" == true ]] || fail "$flag is not set in the record"
done

# Hunts after the first one, in at least two different locations.
grep -o "autoplay: finished a task in Level_0[0-9]" "$work/run.log" | sort | uniq -c >"$work/hunts"
[[ "$(awk '{n += $1} END {print n + 0}' "$work/hunts")" -ge 6 ]] || fail "fewer than six hunts finished: $(cat "$work/hunts")"
[[ "$(wc -l <"$work/hunts")" -ge 2 ]] || fail "every hunt was in the same location: $(cat "$work/hunts")"

# Heads were sold: none left of the ones taken (Total counts every one taken), coins earned.
# No inventory entry of a head type means no head was ever taken: that is the failure below.
heads="$(grep -oE '"<ResourceType>k__BackingField":[1-4],"<Count>k__BackingField":[0-9]+,"<Total>k__BackingField":[0-9]+' <<<"$record")" ||
  fail "no head was ever taken: $record"
held="$(awk -F'[:,]' '{n += $4} END {print n + 0}' <<<"$heads")"
taken="$(awk -F'[:,]' '{n += $6} END {print n + 0}' <<<"$heads")"
[[ "$held" -lt "$taken" ]] || fail "no head was sold ($held held of $taken taken)"

# The smithy stands and at least one property was bought up from level 1.
[[ "$(field "<IsBuyed>k__BackingField")" == true ]] || fail "the smithy was not built"
grep -q "autoplay: buying an upgrade" "$work/run.log" || fail "the bot never bought an upgrade"
grep -qE '"<Level>k__BackingField":([2-9]|[1-9][0-9])\}' <<<"${record%%<PlayerWorld>*}" \
  || fail "no property level was raised: ${record%%<PlayerWorld>*}"

# A good player: the bot beats the monsters, their helpers and the robbers, and steps out of the
# telegraphs, so it seldom dies; and it seldom meets a goal it cannot reach.
summary="$(grep -E "^autoplay: [0-9]+ tasks done" "$work/run.log")" || fail "no summary from the bot"
deaths="$(sed -E 's/.* ([0-9]+) deaths.*/\1/' <<<"$summary")"
stuck="$(sed -E 's/.*stuck ([0-9]+) times.*/\1/' <<<"$summary")"
[[ "$deaths" -le 3 ]] || fail "the hero died $deaths times"
[[ "$stuck" -le 2 ]] || fail "the bot gave up $stuck goals"

# The progress lines say what the bot is doing.
grep -qE "bot: .*, coins [0-9]+, tasks done [0-9]+, deaths [0-9]+" "$work/run.log" || fail "no progress line from the bot"
grep -qE "^autoplay: [0-9]+ tasks done, [0-9]+ deaths" "$work/run.log" || fail "no summary from the bot"
echo "ok: the bot played the tutorial, $(awk '{n += $1} END {print n}' "$work/hunts") hunts, sold, built and upgraded"
