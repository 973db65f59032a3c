#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan and UBSan and runs each, for a bounded time
# or a number of executions:
#   scripts/fuzz.sh [seconds per target]       (60 when not given; CI runs 15)
#   scripts/fuzz.sh --runs <executions>         each target until it has run that many inputs
# Target names after those options run only those targets (scripts/fuzz.sh --runs 1000 fuzz_defs).
# An input that runs longer than TESSEL_FUZZ_TIMEOUT seconds (10 when not set) counts as a hang; a
# long campaign run at low priority beside other work wants more, as the limit is wall-clock time.
# Seed inputs come from fuzz/corpus/<target>/ when present; each target prints its count of
# executed inputs and its speed.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/fuzz.sh [seconds | --runs <executions>] [fuzz_target ...]"
if [[ "${1:-}" == "--runs" ]]; then
  [[ "${2:-}" =~ ^[0-9]+$ ]] || { echo "$usage" >&2; exit 2; }
  bound=(-runs="$2")
  what="$2 executions"
  shift 2
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  bound=(-max_total_time="$1")
  what="$1s"
  shift
else
  bound=(-max_total_time=60)
  what="60s"
fi
only=("$@")
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSEL_FUZZ=ON \
  -DTESSEL_BENCH=OFF -DTESSEL_TESTS=OFF >/dev/null
# Only the fuzz targets (and the libraries they need), not the program.
mapfile -t targets < <(cmake --build build/fuzz --target help | grep -o 'fuzz_[A-Za-z0-9_]*' | sort -u)
cmake --build build/fuzz -j"$(nproc)" --target "${targets[@]}"
# Options of single targets, one per line.
target_options() {
  case "$1" in
    # 512 bytes hold the largest seed and a def nested past the reader's depth limit (100 levels
    # of "def{"); libFuzzer would otherwise let inputs grow to 4096 bytes, and the time of each run
    # grows with the text (every bad token is reported with its line).
    fuzz_defs) echo -max_len=512 ;;
  esac
}
mkdir -p fuzz/corpus-run
mapfile -t built < <(find build/fuzz -type f -name 'fuzz_*' -perm -u+x | sort)
((${#built[@]})) || { echo "No fuzz target was built." >&2; exit 1; }
for name in "${only[@]}"; do
  printf '%s\n' "${built[@]}" | grep -q "/$name\$" || { echo "No fuzz target is named $name." >&2; exit 2; }
done
for target in "${built[@]}"; do
  name=$(basename "$target")
  if ((${#only[@]})) && [[ " ${only[*]} " != *" $name "* ]]; then
    continue
  fi
  work="fuzz/corpus-run/$name"
  mkdir -p "$work"
  seeds=()
  [[ -d "fuzz/corpus/$name" ]] && seeds=("fuzz/corpus/$name")
  mapfile -t options < <(target_options "$name")
  echo "-- $name for $what ${options[*]}"
  log="$work.log"
  if ! "$target" "${bound[@]}" "${options[@]}" -timeout="${TESSEL_FUZZ_TIMEOUT:-10}" -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$work/" "$work" "${seeds[@]}" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$name found a fault; the input is in $(grep -o 'crash-[0-9a-f]*' "$log" | head -n 1)"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^stat::average_exec_per_sec' "$log" || true
done
