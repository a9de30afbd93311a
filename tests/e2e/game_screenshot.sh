#!/usr/bin/env bash
# The game in a virtual X display: start it on a fresh save, wait out the loading screen, take a
# screenshot and check that it shows the hub village with the hero. The PNG stays in the build
# folder so CI keeps it as an artifact.
#   usage: game_screenshot.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
build="$2"
picture="$build/game.png"
checker="$build/tests/test_game_scene"
data="$(mktemp -d "$build/e2e-game.XXXXXX")"
trap 'rm -rf "$data"' EXIT
[[ -x "$checker" ]] || { echo "game_screenshot: $checker is missing" >&2; exit 1; }
rm -f "$picture"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 720x1280x24" \
    "$hunt" --screenshot "$picture" --seconds 4 --data-dir "$data" >"$data/run.log" 2>&1 \
  || { cat "$data/run.log" >&2; exit 1; }
[[ -s "$picture" ]] || { echo "game_screenshot: no screenshot was written" >&2; exit 1; }
# The log says when the first frame was shown (how long a player waits for the window to show).
grep -Eq "first frame shown [0-9]+ ms after start" "$data/run.log" \
  || { echo "game_screenshot: no first-frame line in the log:" >&2; cat "$data/run.log" >&2; exit 1; }
# The first frame is the loading screen's, shown while the content loads; the game scene follows.
shown="$(grep -Eo "(first frame|game scene) shown [0-9]+" "$data/run.log" | awk '{print $1 $2}' | tr '\n' ' ')"
[[ "$shown" == "firstframe gamescene " ]] \
  || { echo "game_screenshot: expected the first frame, then the game scene: $shown" >&2; cat "$data/run.log" >&2; exit 1; }
output="$(HUNT_GAME_PNG="$picture" "$checker" --gtest_filter='GameScreenshot.*' 2>&1)" || { echo "$output" >&2; exit 1; }
echo "$output"
if grep -q "SKIPPED" <<<"$output" || ! grep -q "PASSED" <<<"$output"; then
  echo "game_screenshot: the picture check did not run" >&2
  exit 1
fi
# The windowed run saved a record on the way out, as every quit does.
"$hunt" save export --data-dir "$data" >/dev/null
echo "game_screenshot: $picture shows the hub and the hero"
