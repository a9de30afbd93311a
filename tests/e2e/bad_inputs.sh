#!/usr/bin/env bash
# End to end: arguments and files that once crashed, hung or lied now end quickly with a message
# naming what is wrong, and leave nothing behind.
# Usage: bad_inputs.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
work="$(mktemp -d "${2:-/tmp}/e2e-inputs.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/lib/expect.sh"

# Run lengths no run can have: far too long (once ran forever) or too short for a frame.
expect 2 "got '1e30'" -- "$hunt" --headless --seconds 1e30 --data-dir "$work/d"
expect 2 "got '1e-30'" -- "$hunt" --headless --seconds 1e-30 --data-dir "$work/d"

# A data folder that cannot be made leaves none of the folders made on the way.
echo "keep me" >"$work/notes"
expect 1 "it is a file" -- "$hunt" save show --data-dir "$work/made/../notes/hunt"
[[ ! -e "$work/made" ]] || fail "a failed --data-dir left $work/made behind"

# Files that are not record files: refused at once, the store unchanged.
mkfifo "$work/pipe"
expect 1 "device" -- "$hunt" save import /dev/zero --data-dir "$work/d"
expect 1 "named pipe" -- "$hunt" save import "$work/pipe" --data-dir "$work/d"
expect 1 "No such file" -- "$hunt" save import "$work/missing.json" --data-dir "$work/fresh"
[[ ! -e "$work/fresh" ]] || fail "a refused import created the store folder $work/fresh"
expect 1 "No player record" -- "$hunt" save export --data-dir "$work/d"

# Content beside a copy of the executable, as an installed game reads it.
install_copy() {
  rm -rf "$work/game"
  mkdir "$work/game"
  cp "$hunt" "$work/game/hunt"
  cp -r "$(dirname "$0")/../../content" "$work/game/content"
}
install_copy
rm "$work/game/content/hub.json"
mkdir "$work/game/content/hub.json"
expect 1 "hub.json: cannot read the file: it is a directory" -- "$work/game/hunt" content check

install_copy
{ printf '%.0s[' $(seq 60000); printf '%.0s]' $(seq 60000); } >"$work/game/content/balance.json"
expect 1 "balance.json: not valid JSON: parse error at line 1, column 257" -- "$work/game/hunt" content check
expect 1 "nested more than 256 deep" -- "$work/game/hunt" --headless --seconds 1 --data-dir "$work/d"
echo "bad inputs: ok"
