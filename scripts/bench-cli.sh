#!/usr/bin/env bash
# Times the command line against the local Workshop, without any display:
#   1. `cp` of a large map twice, the command line's publish of the same map, then `cp` twice
#      again; the ratio is the publish beside the mean of the two `cp` pairs;
#   2. start to the first platform request: a publish whose CreateItem is never answered, ended
#      by a tiny --timeout right after that request is sent (the session's start-up, with its
#      item queries, comes before it, so this is an upper bound).
# Each is repeated; every run's figures are printed, then the median.
#
#   scripts/bench-cli.sh [runs]            (default 3 runs)
# Environment: BENCH_BUILD_DIR (default build/release), BENCH_MAP_MB (map size in MiB, 300).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-3}
build=${BENCH_BUILD_DIR:-build/release}
map_mb=${BENCH_MAP_MB:-300}

source scripts/release-options.sh
scripts/build.sh "$build" "${release_options[@]}" --target brix-workshop-uploader brix-steam >/dev/null
program=$PWD/$build/app/brix-workshop-uploader
admin=$PWD/$build/platform/steam/brix-steam

scratch=$(mktemp -d "${TMPDIR:-/tmp}/bench-cli-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/publisher/maps" "$scratch/tmp" "$scratch/copies"
cd "$scratch/publisher"
export BRIX_STEAM_DATA_DIR=$scratch/steam-data TMPDIR=$scratch/tmp SteamAppId=480
unset DISPLAY WAYLAND_DISPLAY BRIX_STEAM_FAULTS BRIX_STEAM_ACCOUNT
"$admin" ensure-default --persona Bench >/dev/null
head -c $((map_mb * 1024 * 1024)) /dev/urandom >maps/big.map
head -c 65536 /dev/urandom >maps/preview.png
sync

now() { date +%s.%N; }
seconds() { echo "$2 - $1" | bc -l; }

cp_twice() {
  local start
  start=$(now)
  cp maps/big.map "$scratch/copies/a.map"
  cp maps/big.map "$scratch/copies/b.map"
  sync
  seconds "$start" "$(now)"
  rm -f "$scratch/copies/"*.map
}

ratios=()
firsts=()
for run in $(seq "$runs"); do
  cp_before=$(cp_twice)
  start=$(now)
  "$program" publish --map maps/big.map --preview maps/preview.png --title "Big $run" \
    --description "A very large map." >/dev/null 2>"$scratch/publish.err" || {
    cat "$scratch/publish.err" >&2
    exit 1
  }
  sync
  publish=$(seconds "$start" "$(now)")
  cp_after=$(cp_twice)
  ratio=$(echo "$publish / (($cp_before + $cp_after) / 2)" | bc -l)

  start=$(now)
  BRIX_STEAM_FAULTS=CreateItem:NeverAnswer "$program" publish --map maps/preview.png --preview maps/preview.png \
    --title First --description "First request." --timeout 0.000001 >/dev/null 2>&1 || true
  first=$(seconds "$start" "$(now)")

  printf 'run %d: cp twice %.3f s before, %.3f s after; publish %.3f s; ratio %.2f; start to first request <= %.1f ms\n' \
    "$run" "$cp_before" "$cp_after" "$publish" "$ratio" "$(echo "$first * 1000" | bc -l)"
  ratios+=("$ratio")
  firsts+=("$first")
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf 'median publish / cp twice: %.2f (limit 1.2)\n' "$(median "${ratios[@]}")"
printf 'median start to first platform request: <= %.1f ms\n' "$(echo "$(median "${firsts[@]}") * 1000" | bc -l)"
