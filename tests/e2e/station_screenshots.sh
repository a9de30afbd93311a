#!/usr/bin/env bash
# The stations in a virtual X display at the game's own 540 x 960 window: the hero starts in the
# task board's zone, then (on a record with the smithy built and coins to spend) in the smithy's;
# then, on records whose tutorial has come to those stations, in the buyer's ring with an empty
# bag and in the construction site's with no coins (the tutorial keeps both closed before). A screenshot of each is checked and kept in the build folder (board.png,
# upgrade.png, bag_empty.png, no_coins.png).
#   usage: station_screenshots.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
build="$2"
checker="$build/tests/test_game_scene"
data="$(mktemp -d "$build/e2e-stations.XXXXXX")"
trap 'rm -rf "$data"' EXIT
[[ -x "$checker" ]] || { echo "station_screenshots: $checker is missing" >&2; exit 1; }
# A fixed seed: the board offers the same task every time (a cyclops icon's blue eye would read
# as the hero's tunic to the picture check).
shoot() {  # picture data-dir station seconds
  rm -f "$1"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
      "$hunt" --screenshot "$1" --seconds "$4" --seed 7 --data-dir "$2" --start-at "$3" >/dev/null
  [[ -s "$1" ]] || { echo "station_screenshots: no screenshot of $3" >&2; exit 1; }
}
# Generous times: under the sanitizers a window runs several times slower than the clock it keeps.
shoot "$build/board.png" "$data/board" TaskBoard 20
# A record with the smithy built and 120 coins: the game's own export, turned, imported back.
"$hunt" --data-dir "$data/board" save export >"$data/record.json"
coins='{"<ResourceType>k__BackingField":0,"<Count>k__BackingField":120,"<Total>k__BackingField":120,"<TotalPrice>k__BackingField":0}'
sed -i -e 's/"<IsBuyed>k__BackingField":false/"<IsBuyed>k__BackingField":true/' \
    -e "s/\"inventoryItems\":\[\]/\"inventoryItems\":[$coins]/" "$data/record.json"
grep -q '"<Count>k__BackingField":120' "$data/record.json" || { echo "station_screenshots: no coins in the record" >&2; exit 1; }
"$hunt" --data-dir "$data/smithy" save import "$data/record.json" >/dev/null
shoot "$build/upgrade.png" "$data/smithy" Smithy 16
# The warnings show for two seconds once the ring has filled (about 3.4 s of game time into the
# run, --seconds counts game time too): the shot falls in the middle of them.
# The tutorial's steps as a record stores them: the task taken and the teleport used open the
# buyers; a sale as well opens the construction site.
step_record() {  # data-dir flag...
  local dir="$1" flag
  shift
  cp "$data/record.json" "$data/step.json"
  sed -i -e 's/"<IsBuyed>k__BackingField":true/"<IsBuyed>k__BackingField":false/' \
      -e "s/\"inventoryItems\":\[[^]]*\]/\"inventoryItems\":[]/" "$data/step.json"
  for flag in "$@"; do
    sed -i -e "s/\"\(<\)\{0,1\}$flag\([^\"]*\)\":false/\"\1$flag\2\":true/" "$data/step.json"
    grep -q "$flag[^\"]*\":true" "$data/step.json" || { echo "station_screenshots: no $flag in the record" >&2; exit 1; }
  done
  "$hunt" --data-dir "$dir" save import "$data/step.json" >/dev/null
}
step_record "$data/buyer" IsCompletedSelectTask IsUsedTeleportToWitches
step_record "$data/site" IsCompletedSelectTask IsUsedTeleportToWitches IsCompletedSellResources
shoot "$build/bag_empty.png" "$data/buyer" Buyer_01 4.4
shoot "$build/no_coins.png" "$data/site" SmithyConstructionSite 4.4
output="$(HUNT_BOARD_PNG="$build/board.png" HUNT_UPGRADE_PNG="$build/upgrade.png" \
    HUNT_BAG_EMPTY_PNG="$build/bag_empty.png" HUNT_NO_COINS_PNG="$build/no_coins.png" "$checker" \
    --gtest_filter='StationScreenshot.*' 2>&1)" || { echo "$output" >&2; exit 1; }
echo "$output"
if grep -q "SKIPPED" <<<"$output" || ! grep -q "PASSED" <<<"$output"; then
  echo "station_screenshots: the picture checks did not run" >&2
  exit 1
fi
echo "station_screenshots: board.png, upgrade.png, bag_empty.png and no_coins.png in $build show the stations"
