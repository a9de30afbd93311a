#!/usr/bin/env bash
# Installs what is missing, builds, and starts Hunt: a window when there is a display, otherwise
# the headless game playing itself with its progress in the terminal. Extra arguments go to `hunt`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/setup.sh
preset=release
[[ "${CI:-}" == "true" ]] && preset=ci
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target hunt
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && $# -eq 0 ]]; then
  exec ./build/hunt --headless --autoplay
fi
exec ./build/hunt "$@"
