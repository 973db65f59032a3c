#!/usr/bin/env bash
# Times the whole program against the local Workshop, with a display (Xvfb when there is none):
#   1. bench_program startup: start to the window drawn with the item list filled, peak memory,
#      processor use, engine ticks and loop ticks over 10 idle seconds;
#   2. the program's own executable (brix-workshop-uploader) on a seeded store: processor use and
#      wake-ups over 10 idle seconds seen from outside, and peak memory from /usr/bin/time -v;
#   3. bench_program publish: a large map published through the window, click to listed, beside
#      `cp` of the same file twice, and the longest gap between two engine ticks meanwhile (how
#      long the window could not repaint; BENCH_MAP_MB=3072 for the 3 GB figure).
# Each is repeated; the summary gives the median and the range of every figure.
#
#   scripts/bench-program.sh [runs]            (default 3 runs)
#   BENCH_WINDOWS=1 scripts/bench-program.sh [runs]
#       the same for the Windows build (scripts/build-windows.sh, build/windows) under Wine: the
#       Windows process is a Linux process there, watched and timed the same way; a window program
#       is asked to end by closing its windows (taskkill) instead of SIGTERM. The prefix is
#       $WINEPREFIX, else one made in the build folder; a wine server is kept running meanwhile,
#       so that no run pays for starting one. "cp twice" is then CopyFileW twice.
# Environment: BENCH_BUILD_DIR (default build/release, or build/windows), BENCH_ITEMS (published
# items seeded, 100), BENCH_MAP_MB (map size in MiB, 300), BENCH_ONLY (startup, program or publish:
# that part alone).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-3}
windows=${BENCH_WINDOWS:-}
if [[ -n "$windows" ]]; then
  build=${BENCH_BUILD_DIR:-build/windows}
else
  build=${BENCH_BUILD_DIR:-build/release}
fi
items=${BENCH_ITEMS:-100}
map_mb=${BENCH_MAP_MB:-300}
only=${BENCH_ONLY:-}

if [[ -z "${BENCH_PROGRAM_INNER:-}" ]]; then
  targets=(--target bench_program bench_bare_frame brix-workshop-uploader)
  if [[ -n "$windows" ]]; then
    scripts/build-windows.sh "$build" -DTESSEL_BENCH=ON "${targets[@]}"
  else
    source scripts/release-options.sh
    scripts/build.sh "$build" "${release_options[@]}" -DTESSEL_BENCH=ON "${targets[@]}"
  fi
  BENCH_PROGRAM_INNER=1 exec scripts/with-display.sh "$0" "$@"
fi

results=$(mktemp "${TMPDIR:-/tmp}/bench-program-results-XXXXXX")
scratch=""
wine_server_kept=""
cleanup() {
  rm -f "$results"
  [[ -z "$scratch" ]] || rm -rf "$scratch"
  [[ -z "$wine_server_kept" ]] || wineserver -k || true
}
trap cleanup EXIT

if [[ -n "$windows" ]]; then
  export WINEPREFIX=${WINEPREFIX:-$PWD/$build/wine-prefix} WINEDEBUG=-all
  # No debugger: a crash ends the run at once instead of waiting on the debugger's box.
  export WINEDLLOVERRIDES="winedbg.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    wineboot --init >/dev/null 2>&1
    # The prefix's registry is written when its wine server ends.
    wineserver -w
  fi
  # Kept running until the end (and then stopped) unless one runs already: that one stays.
  if wineserver -p 2>/dev/null; then
    wine_server_kept=1
  fi
  wine=$(command -v wine64 || command -v wine)
  export TESSEL_SOURCE_DIR=$(winepath -w "$PWD" | tr -d '\r')
  bench=("$wine" "$PWD/$build/app/bench_program.exe")
  program=("$wine" "$PWD/$build/app/brix-workshop-uploader.exe")
  bare=("$wine" "$PWD/$build/app/bench_bare_frame.exe")
else
  export TESSEL_SOURCE_DIR=$PWD
  bench=("$PWD/$build/app/bench_program")
  program=("$PWD/$build/app/brix-workshop-uploader")
  bare=("$PWD/$build/app/bench_bare_frame")
fi

# A path as the benchmarked programs take it (under Wine: a Windows path on drive Z:).
program_path() {
  if [[ -n "$windows" ]]; then
    winepath -w "$1" | tr -d '\r'
  else
    echo "$1"
  fi
}

# The wine server of the prefix (whose work for the program, done in the kernel on Windows, is
# not in the program's own figure): the one whose folder is named for the prefix's device and
# inode. Empty when there is none.
wine_server_pid() {
  local folder pid
  folder=$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))
  for pid in $(pgrep -x 'wineserver(64)?'); do
    if [[ "$(readlink "/proc/$pid/cwd")" == */"$folder" ]]; then
      echo "$pid"
      return
    fi
  done
}

# Asks a window program to end as its system does: SIGTERM, or under Wine its windows closed
# (the prefix's own wine server sees only this benchmark's processes).
#   ask_to_end <pid> <command...>
ask_to_end() {
  if [[ -n "$windows" ]]; then
    "$wine" taskkill /im "$(basename "$3")" >/dev/null 2>&1 || kill -TERM "$1"
  else
    kill -TERM "$1"
  fi
}

# Prints a figure line in the layout bench_program uses, and keeps it for the summary.
figure() {
  printf '%-44s %12.2f %s\n' "$1" "$2" "$3" | tee -a "$results"
}

# Processor time of a process's threads in nanoseconds (the scheduler's own count, exact where
# /proc/<pid>/stat counts clock ticks of 10 ms: an idle figure under 1 % is a few ticks there).
cpu_nanoseconds() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}

# A share of one core in percent: nanoseconds of processor time over seconds of wall time.
#   percent_of_core <nanoseconds> <seconds>
percent_of_core() {
  awk -v t="$1" -v w="$2" 'BEGIN { print 100 * t / 1e9 / w }'
}

# Voluntary context switches of the main thread: how often it went to sleep.
wakeups() {
  awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status"
}

# Runs a window program in the scratch folder, lets it settle, watches it for 10 s, then asks it
# to quit; prints its figures under the label. A clean run exits with 0 and prints nothing.
#   watch_idle <label> <folder to run in> <command...>
watch_idle() {
  local label=$1 folder=$2 data
  shift 2
  data=$(program_path "$scratch/steam-data")
  (
    cd "$folder"
    TMPDIR=$scratch/tmp BRIX_STEAM_DATA_DIR=$data \
      exec /usr/bin/time -v -o "$scratch/time.txt" "$@" >"$scratch/output.txt" 2>&1
  ) &
  local time_pid=$!
  local pid=""
  for _ in $(seq 100); do
    pid=$(pgrep -P "$time_pid" || true)
    [[ -n "$pid" ]] && break
    sleep 0.1
  done
  [[ -n "$pid" ]] || { echo "$label did not start" >&2; return 1; }
  # Start-up (timed by the startup part) is long over after this.
  sleep 5
  local cpu0 wake0 start cpu1 wake1 end server="" server0=0 server1=0
  [[ -z "$windows" ]] || server=$(wine_server_pid)
  [[ -z "$server" ]] || server0=$(cpu_nanoseconds "$server")
  cpu0=$(cpu_nanoseconds "$pid"); wake0=$(wakeups "$pid"); start=$(date +%s.%N)
  sleep 10
  cpu1=$(cpu_nanoseconds "$pid"); wake1=$(wakeups "$pid"); end=$(date +%s.%N)
  [[ -z "$server" ]] || server1=$(cpu_nanoseconds "$server")
  ask_to_end "$pid" "$@"
  wait "$time_pid" || true
  if ! grep -q 'Exit status: 0' "$scratch/time.txt" || [[ -s "$scratch/output.txt" ]]; then
    echo "$label did not run cleanly:" >&2
    cat "$scratch/output.txt" "$scratch/time.txt" >&2
  fi
  echo "# $label, idle: load average $(cut -d' ' -f1-3 /proc/loadavg)"
  local wall
  wall=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
  figure "$label: idle processor use" \
    "$(percent_of_core "$((cpu1 - cpu0))" "$wall")" "% of one core"
  if [[ -n "$server" ]]; then
    figure "$label: wine server processor use" \
      "$(percent_of_core "$((server1 - server0))" "$wall")" "% of one core"
  fi
  figure "$label: main-thread wake-ups per second" \
    "$(awk -v n="$((wake1 - wake0))" -v w="$wall" 'BEGIN { print n / w }')" "/s"
  figure "$label: peak memory (time -v max RSS)" \
    "$(awk -F': ' '/Maximum resident set size/ { print $2 / 1024 }' "$scratch/time.txt")" "MiB"
}

# The program's executable on a seeded store, then, measured the same way, a bare frame of the
# toolkit with a list of as many rows (bench_bare_frame): what the program holds beyond the
# toolkit's own cost. Prints both peaks and their ratio.
run_program_idle() {
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/bench-program-real-XXXXXX")
  "${bench[@]}" prepare "$(program_path "$scratch")" "$items" >/dev/null
  watch_idle executable "$scratch/publisher" "${program[@]}"
  local program_peak bare_peak
  program_peak=$(tail -n 1 "$results" | awk '{ print $(NF - 1) }')
  watch_idle "bare frame" "$scratch/tmp" "${bare[@]}" "$((items + 1))"
  bare_peak=$(tail -n 1 "$results" | awk '{ print $(NF - 1) }')
  figure "peak memory: executable / bare frame" "$(awk -v a="$program_peak" -v b="$bare_peak" 'BEGIN { print 100 * a / b }')" \
    "% (goal: at most 130)"
  rm -rf "$scratch"
  scratch=""
}

# A run that showed a message box or met an assertion (told above, on standard error) still gives
# its figures; the other runs go on.
unclean() {
  echo "# the $1 run was not clean (see above)" | tee -a "$results"
}

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) processors)${windows:+; Windows build under $("$wine" --version)}"
for run in $(seq "$runs"); do
  if [[ -z "$only" || "$only" == startup ]]; then
    echo "== startup, run $run"
    "${bench[@]}" startup "$items" | tee -a "$results" || unclean startup
  fi
  if [[ -z "$only" || "$only" == program ]]; then
    echo "== executable, run $run"
    run_program_idle
  fi
  if [[ -z "$only" || "$only" == publish ]]; then
    echo "== publish, run $run"
    "${bench[@]}" publish "$map_mb" "$items" | tee -a "$results" || unclean publish
  fi
done

echo
echo "== summary over $runs runs: median [min .. max]; load average now $(cut -d' ' -f1-3 /proc/loadavg)"
awk '
  /^[^#]/ && NF >= 2 {
    label = substr($0, 1, 44); rest = substr($0, 46)
    split(rest, parts, " "); value = parts[1]; unit = substr(rest, index(rest, value) + length(value) + 1)
    if (value !~ /^-?[0-9.]+$/) next
    if (!(label in count)) order[++labels] = label
    values[label, ++count[label]] = value; units[label] = unit
  }
  END {
    for (i = 1; i <= labels; ++i) {
      label = order[i]; n = count[label]
      for (a = 1; a <= n; ++a) sorted[a] = values[label, a] + 0
      for (a = 1; a <= n; ++a) for (b = a + 1; b <= n; ++b) if (sorted[b] < sorted[a]) { t = sorted[a]; sorted[a] = sorted[b]; sorted[b] = t }
      median = n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
      printf "%s %10.2f [%.2f .. %.2f] %s\n", label, median, sorted[1], sorted[n], units[label]
    }
  }' "$results"
