#!/usr/bin/env bash
# End to end: a broken content file stops the program before the game runs, naming the file,
# the entry and the problem; the intact content passes the check.
# Usage: content_errors.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
work="$(mktemp -d "${2:-/tmp}/e2e-content.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$hunt" content check >/dev/null || fail "the shipped content does not pass the check"

# An installed game reads the content beside its executable: put a broken copy there.
cp "$hunt" "$work/hunt"
cp -r "$(dirname "$0")/../../content" "$work/content"
sed -i 's/"kind": "Teleport"/"kind": "Castle"/' "$work/content/hub.json"
if "$work/hunt" content check 2>"$work/err"; then fail "a broken hub layout passed the check"; fi
grep -q 'hub.json' "$work/err" || fail "the error does not name the file: $(cat "$work/err")"
grep -q 'stations\[1\].kind' "$work/err" || fail "the error does not name the entry: $(cat "$work/err")"
grep -q 'Castle' "$work/err" || fail "the error does not say what is wrong: $(cat "$work/err")"
if "$work/hunt" --headless --seconds 1 --data-dir "$work/d" >/dev/null 2>"$work/err2"; then
  fail "the game ran on broken content"
fi
grep -q 'content error' "$work/err2" || fail "the headless run did not report the content error"
# In a window the content loads behind the loading screen: it is refused all the same, by name,
# however short a run was asked for, and the game never shows.
if command -v xvfb-run >/dev/null; then
  if xvfb-run -a -s "-screen 0 540x960x24" "$work/hunt" --seconds 0.05 --data-dir "$work/w" \
      >"$work/out3" 2>"$work/err3"; then
    fail "the window ran on broken content"
  fi
  grep -q 'window run' "$work/out3" || fail "the run was not in a window: $(cat "$work/out3" "$work/err3")"
  grep -q 'content error' "$work/err3" || fail "the window run did not report the content error: $(cat "$work/err3")"
  grep -q 'hub.json' "$work/err3" || fail "the window run's error does not name the file: $(cat "$work/err3")"
  grep -q 'stations\[1\].kind' "$work/err3" || fail "the window run's error does not name the entry: $(cat "$work/err3")"
  if grep -q 'game scene shown' "$work/err3"; then fail "the game scene was shown on broken content"; fi
fi
# A location whose zone the scenery buries is refused by name before anyone travels there.
cp "$(dirname "$0")/../../content/hub.json" "$work/content/hub.json"
python3 - "$work/content/locations.json" <<'PY'
import json, sys
path = sys.argv[1]
data = json.load(open(path))
zone = data["locations"][1]["zones"][2]
data["locations"][1]["scenery"].append({"kind": "Pond", "position": zone["position"], "scale": 5})
zone["zoneRange"] = 1
json.dump(data, open(path, "w"))
PY
if "$work/hunt" content check 2>"$work/err"; then fail "a buried location zone passed the check"; fi
grep -q 'locations.json' "$work/err" || fail "the error does not name the file: $(cat "$work/err")"
grep -q 'locations\[1\].zones\[2\]' "$work/err" || fail "the error does not name the zone: $(cat "$work/err")"
grep -q 'no walkable ground' "$work/err" || fail "the error does not say what is wrong: $(cat "$work/err")"
echo "content errors: ok"
