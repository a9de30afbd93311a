#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test (unit, scene, end-to-end).
# Extra arguments go to ctest (for example: -L engine, -R Channel).
# HUNT_PRESET picks another CMake preset (e.g. asan); HUNT_JOBS caps the parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/setup.sh
preset=release
[[ "${CI:-}" == "true" ]] && preset=ci
preset="${HUNT_PRESET:-$preset}"
jobs="${HUNT_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --preset "$preset" -j "$jobs" "$@"
