#!/usr/bin/env bash
# End to end: a replay that is not this game's run is refused before anything starts, with exit
# 1 and a message naming what differs or what is wrong and where: another version, other content,
# another starting record, a file cut inside its header, a garbled line, something that is no
# replay at all. (A file cut after its header still plays: replay_cut.sh.)
# Usage: replay_refused.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
work="$(mktemp -d "${2:-/tmp}/e2e-refused.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/lib/expect.sh"
expect_fixed=1  # the messages below quote file names and options: matched as plain text

"$hunt" --headless --autoplay --seconds 10 --seed 5 --data-dir "$work/rec" --record-input "$work/good.replay" >/dev/null
version="$(sed -n 's/^version //p' "$work/good.replay")"
content="$(sed -n 's/^content //p' "$work/good.replay")"

sed "s/^version .*/version 0.0.0-old/" "$work/good.replay" >"$work/old.replay"
expect 1 "was recorded with hunt 0.0.0-old; this is hunt $version" -- "$hunt" --replay "$work/old.replay" --data-dir "$work/d1"

sed "s/^content .*/content 0000000000000000/" "$work/good.replay" >"$work/other.replay"
expect 1 "was recorded with other content (fingerprint 0000000000000000" -- \
  "$hunt" --replay "$work/other.replay" --data-dir "$work/d2"

# The real thing: the same game beside changed content (one balance value) refuses the recording.
mkdir -p "$work/bin"
cp "$hunt" "$work/bin/hunt"
cp -r "$(dirname "$0")/../../content" "$work/bin/content"
printf '\n' >>"$work/bin/content/balance.json"
expect 1 "was recorded with other content (fingerprint $content; the content in $work/bin/content is" -- \
  "$work/bin/hunt" --replay "$work/good.replay" --data-dir "$work/d3"

# The recording began from a first start; a data folder holding a record is another start.
expect 1 "began from no player record (a first start), but $work/rec holds the player record" -- \
  "$hunt" --replay "$work/good.replay" --data-dir "$work/rec"

# Start options this game does not have.
sed "s/^start-world .*/start-world Level_99/" "$work/good.replay" >"$work/world.replay"
expect 1 "starts in 'Level_99', which is no hunting world" -- "$hunt" --replay "$work/world.replay" --data-dir "$work/d9"
sed "s/^start-at .*/start-at Nowhere/" "$work/good.replay" >"$work/station.replay"
expect 1 "no station 'Nowhere'" -- "$hunt" --replay "$work/station.replay" --data-dir "$work/d10"

head -n 8 "$work/good.replay" >"$work/header-only.replay"
expect 1 "without 'end' and before its first whole frame" -- "$hunt" --replay "$work/header-only.replay" --data-dir "$work/d4"
head -c 100 "$work/good.replay" >"$work/cut-header.replay"
expect 1 "(the file ends inside this line: cut short?)" -- "$hunt" --replay "$work/cut-header.replay" --data-dir "$work/d4"

awk 'NR == 14 { print "a 0 banana"; next } { print }' "$work/good.replay" >"$work/garbled.replay"
expect 1 "garbled.replay: line 14:" -- "$hunt" --replay "$work/garbled.replay" --data-dir "$work/d5"
head -c 4096 /dev/urandom >"$work/noise.replay"
expect 1 "noise.replay: line 1: not a hunt replay" -- "$hunt" --replay "$work/noise.replay" --data-dir "$work/d6"
expect 1 "missing.replay: " -- "$hunt" --replay "$work/missing.replay" --data-dir "$work/d7"

# Arguments the file decides are refused as usage errors.
expect 2 "drop --seed" -- "$hunt" --replay "$work/good.replay" --seed 3 --data-dir "$work/d8"

# Nothing refused ran the game: none of those data folders holds a record.
for d in d1 d2 d3 d4 d5 d6 d7 d8 d9; do
  if "$hunt" save export --data-dir "$work/$d" >/dev/null 2>&1; then fail "a refused replay stored a record in $d"; fi
done
echo "ok: replays of other runs are refused"
