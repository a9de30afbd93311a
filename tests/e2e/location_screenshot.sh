#!/usr/bin/env bash
# The game in a virtual X display, started with a trip to the pine forest (--start-world): wait for
# the teleport and the change screen, take a screenshot and check that it shows the forest with the
# hero. The PNG stays in the build folder so CI keeps it as an artifact.
#   usage: location_screenshot.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
build="$2"
picture="$build/location.png"
checker="$build/tests/test_game_scene"
data="$(mktemp -d "$build/e2e-location.XXXXXX")"
trap 'rm -rf "$data"' EXIT
[[ -x "$checker" ]] || { echo "location_screenshot: $checker is missing" >&2; exit 1; }
rm -f "$picture"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 720x1280x24" \
    "$hunt" --screenshot "$picture" --seconds 8 --data-dir "$data" --start-world Level_01
[[ -s "$picture" ]] || { echo "location_screenshot: no screenshot was written" >&2; exit 1; }
output="$(HUNT_LOCATION_PNG="$picture" "$checker" --gtest_filter='LocationScreenshot.*' 2>&1)" || { echo "$output" >&2; exit 1; }
echo "$output"
if grep -q "SKIPPED" <<<"$output" || ! grep -q "PASSED" <<<"$output"; then
  echo "location_screenshot: the picture check did not run" >&2
  exit 1
fi
echo "location_screenshot: $picture shows the forest and the hero"
