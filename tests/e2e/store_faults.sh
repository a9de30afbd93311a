#!/usr/bin/env bash
# End to end: the disk fails under the game. Each run gets one fault injected into its system calls
# (strace), at every point a run reaches in turn:
#   - a read that fails (EIO) must never be taken for a first start: the stored record survives,
#     and a run that could not read it exits non-zero with the reason;
#   - writes that fail (ENOSPC, a full disk) must never be reported as saved: a run whose save
#     failed exits non-zero and says the progress is lost.
# Usage: store_faults.sh <path-to-hunt> <build-dir>
set -euo pipefail
hunt="$1"
work="$(mktemp -d "${2:-/tmp}/e2e-faults.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! strace -f -qq -o /dev/null true 2>/dev/null; then
  echo "store faults: skipped, strace cannot trace processes here"
  exit 0
fi

# A record big enough to span many pages of the file (about 100 KB), with a mark to look for.
{
  printf '{"playerInventory":{"inventoryItems":[{"<ResourceType>k__BackingField":0,"<Count>k__BackingField":4242,'
  printf '"<Total>k__BackingField":4242,"<TotalPrice>k__BackingField":1}]},"<PlayerWorld>k__BackingField":{"playerMonsterLevels":['
  for i in $(seq 0 1499); do
    [[ $i -gt 0 ]] && printf ','
    printf '{"<ResourceType>k__BackingField":%d,"<Level>k__BackingField":%d}' $((i % 5)) "$i"
  done
  printf ']}}'
} >"$work/big.json"
"$hunt" save import "$work/big.json" --data-dir "$work/base" >/dev/null
"$hunt" save export --data-dir "$work/base" >"$work/stored.json"
mark='"<Count>k__BackingField":4242'
grep -q "$mark" "$work/stored.json" || fail "the imported record has no mark"

# How many reads and writes a clean run makes; the faults go to each of them.
count() {
  rm -rf "$work/count"
  [[ -z "${2:-}" ]] || cp -r "$2" "$work/count"
  strace -f -qq -e trace="$1" -o "$work/calls" "$hunt" --headless --seconds 1 --data-dir "$work/count" >/dev/null 2>&1
  grep -c "$1(" "$work/calls"
}

reads="$(count pread64 "$work/base")"
[[ "$reads" -gt 5 ]] || fail "a run made only $reads reads"
unread=0
for n in $(seq 1 "$reads"); do
  rm -rf "$work/d"
  cp -r "$work/base" "$work/d"
  set +e
  strace -f -qq -o /dev/null -e trace=pread64 -e inject=pread64:error=EIO:when="$n" \
    "$hunt" --headless --seconds 1 --data-dir "$work/d" >"$work/out" 2>"$work/err"
  code=$?
  set -e
  "$hunt" save export --data-dir "$work/d" >"$work/after.json" 2>"$work/export.err" \
    || fail "read fault $n: the store cannot be read afterwards: $(cat "$work/export.err")"
  grep -q "$mark" "$work/after.json" || fail "read fault $n (exit $code) replaced the stored record: $(tail -3 "$work/err")"
  if grep -q "could not be read" "$work/err"; then
    unread=$((unread + 1))
    [[ $code -ne 0 ]] || fail "read fault $n: the record could not be read, yet the run exited 0"
  fi
  [[ $code -ne 0 ]] || grep -q "record saved" "$work/out" || fail "read fault $n: exit 0 without a saved record"
done
[[ $unread -gt 0 ]] || fail "no read fault reached the record"

writes="$(count pwrite64)"
lost=0
for n in $(seq 1 "$writes"); do
  rm -rf "$work/w"
  set +e
  strace -f -qq -o /dev/null -e trace=pwrite64 -e inject=pwrite64:error=ENOSPC:when="$n+" \
    "$hunt" --headless --seconds 1 --data-dir "$work/w" >"$work/out" 2>"$work/err"
  code=$?
  set -e
  if grep -q "record saved" "$work/out"; then
    [[ $code -eq 0 ]] || fail "write fault $n: 'record saved' with exit $code"
    "$hunt" save export --data-dir "$work/w" >/dev/null 2>&1 || fail "write fault $n: 'record saved' but nothing is stored"
  else
    [[ $code -ne 0 ]] || fail "write fault $n: nothing saved, yet the run exited 0"
  fi
  if grep -q "progress is lost" "$work/err"; then lost=$((lost + 1)); fi
done
[[ $lost -gt 0 ]] || fail "no write fault reached a save"
echo "store faults: ok ($reads read faults, $writes write faults)"
