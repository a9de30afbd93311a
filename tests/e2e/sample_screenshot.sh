#!/usr/bin/env bash
# The engine sample in a virtual X display: run it for two seconds, take a screenshot, and check
# the picture shows the scene (not blank, not one flat colour). The PNG stays in the build folder
# so CI keeps it as an artifact.
#   usage: sample_screenshot.sh <path-to-hunt> <build-dir>
set -euo pipefail

hunt="$1"
build="$2"
picture="$build/sample.png"
checker="$build/tests/test_engine_render"

if [[ ! -x "$checker" ]]; then
    echo "sample_screenshot: $checker is missing; build the test_engine_render target too" >&2
    exit 1
fi
rm -f "$picture"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 720x1280x24" \
    "$hunt" --sample --screenshot "$picture" --seconds 2

if [[ ! -s "$picture" ]]; then
    echo "sample_screenshot: no screenshot was written to $picture" >&2
    exit 1
fi

# The picture check is a GoogleTest case that reads the PNG named by HUNT_SAMPLE_PNG.
output="$(HUNT_SAMPLE_PNG="$picture" "$checker" --gtest_filter='SampleScreenshot.*' 2>&1)" || {
    echo "$output" >&2
    exit 1
}
echo "$output"
if grep -q "SKIPPED" <<<"$output" || ! grep -q "PASSED" <<<"$output"; then
    echo "sample_screenshot: the picture check did not run" >&2
    exit 1
fi
echo "sample_screenshot: $picture shows the scene"
