#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan and UBSan and runs each for a bounded time:
# scripts/fuzz.sh [seconds per target]. Seed inputs come from fuzz/corpus/<target>/ when present.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSEL_FUZZ=ON \
  -DTESSEL_BENCH=OFF -DTESSEL_TESTS=OFF >/dev/null
# Only the fuzz targets (and the libraries they need), not the program.
mapfile -t targets < <(cmake --build build/fuzz --target help | grep -o 'fuzz_[A-Za-z0-9_]*' | sort -u)
cmake --build build/fuzz -j"$(nproc)" --target "${targets[@]}"
mkdir -p fuzz/corpus-run
for target in build/fuzz/fuzz_*; do
  [[ -x "$target" ]] || continue
  name=$(basename "$target")
  work="fuzz/corpus-run/$name"
  mkdir -p "$work"
  seeds=()
  [[ -d "fuzz/corpus/$name" ]] && seeds=("fuzz/corpus/$name")
  echo "-- $name for ${seconds}s"
  log="$work.log"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$work/" \
      "$work" "${seeds[@]}" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$name found a fault; the input is in $(grep -o 'crash-[0-9a-f]*' "$log" | head -n 1)"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "$log" || true
done
