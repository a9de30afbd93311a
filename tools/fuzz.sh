#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/, replays every seed once in full, then fuzzes each
# target for a bounded time, all targets side by side. Seeds: the shipped content (content/*.json),
# the test records (fuzz/seeds/) and deep-nesting cases made here.
# A finding fails the script with the target's report; the input is kept as
# build-fuzz/findings/<target>/crash-* (replay it: build-fuzz/fuzz/<target> FILE).
# Usage: tools/fuzz.sh [SECONDS_PER_TARGET]   (default 20; HUNT_FUZZ_RUNS caps the runs, HUNT_JOBS the build jobs)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-20}"
runs="${HUNT_FUZZ_RUNS:-20000000}"
jobs="${HUNT_JOBS:-$(nproc 2>/dev/null || echo 2)}"
out=build-fuzz

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is missing; tools/setup.sh installs it (package clang)" >&2
  exit 1
fi
cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHUNT_BUILD_FUZZ=ON -DHUNT_SANITIZE=ON -DHUNT_BUILD_TESTS=OFF -DHUNT_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" --target fuzz -j "$jobs"

# Seeds, made fresh each time: target -> the files it starts from.
seeds="$out/seeds"
rm -rf "$seeds"
mkdir -p "$seeds/deep"
nest() { head -c "$1" /dev/zero | tr '\0' "$2"; }
{ nest 60000 '['; nest 60000 ']'; } >"$seeds/deep/array-60000.json"           # once a stack overflow
nest 100000 '{' >"$seeds/deep/open-objects-100000.json"                       # never closed
{ nest 256 '['; nest 256 ']'; } >"$seeds/deep/array-at-the-cap.json"          # just accepted
{ for _ in $(seq 300); do printf '{"a":'; done; printf '1'; nest 300 '}'; } >"$seeds/deep/objects-300.json"
printf '{"ColorWarrning": %s1%s}' "$(nest 60000 '[')" "$(nest 60000 ']')" >"$seeds/deep/colour-key-60000.json"

declare -A files=(
  [fuzz_json_record]="content/*.json fuzz/seeds/player_record/*.json"
  [fuzz_player_record]="fuzz/seeds/player_record/*.json"
  [fuzz_balance]="content/balance.json"
  [fuzz_hub_layout]="content/hub.json"
  [fuzz_sounds]="content/sounds.json"
  [fuzz_enemies]="content/enemies.json"
  [fuzz_locations]="content/locations.json"
  [fuzz_replay]="fuzz/seeds/replay/*.replay"
)
targets=(fuzz_json_record fuzz_player_record fuzz_balance fuzz_hub_layout fuzz_sounds fuzz_enemies fuzz_locations fuzz_replay)

mkdir -p "$out/logs"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$seeds/$target" "$out/corpus/$target" "$out/findings/$target"
  cp "$seeds"/deep/*.json "$seeds/$target/"
  # shellcheck disable=SC2086  # the globs in files[] are meant to expand
  cp ${files[$target]} "$seeds/$target/"
  (
    bin="$out/fuzz/$target"
    # Every seed once, in full (-runs=0 replays the corpus and stops).
    "$bin" -runs=0 "$seeds/$target" &&
      "$bin" -max_total_time="$seconds" -runs="$runs" -max_len=65536 -timeout=10 -rss_limit_mb=2560 \
        -print_final_stats=1 -artifact_prefix="$out/findings/$target/" "$out/corpus/$target" "$seeds/$target"
  ) >"$out/logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz: $target ok ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$target.log" | grep -o '[0-9]*$' | tail -1) runs)"
  else
    failed=1
    echo "fuzz: $target FOUND A PROBLEM (log: $out/logs/$target.log, input: $out/findings/$target/)" >&2
    tail -40 "$out/logs/$target.log" >&2
  fi
done
exit "$failed"
