#!/usr/bin/env bash
# Runs one Windows test executable under Wine and judges the run by GoogleTest's report:
#   scripts/run-windows-test.sh [--process-per-test] <test.exe> [GoogleTest options...]
# ctest runs it for every test executable of a Windows build (cmake/Tessel.cmake), in the
# executable's own working directory; by hand, run it from an empty folder.
#
# The executable runs once, all its tests in one process (a Wine start costs 0.1 to 1.3 s, too
# much to pay for every test case). With --process-per-test it lists its tests and runs each in a
# Wine process of its own, one after the other: for tests that start the program's toolkit, which
# comes up once per process.
#
# WINEPREFIX must name a prefix made beforehand (`WINEPREFIX=<folder> wineboot --init`, as the
# Windows stage of scripts/test.sh does): a prefix made by two runs at once would be broken.
# TESSEL_SOURCE_DIR is handed on as a Windows path. The tests named in tests/windows-skips.txt (what
# cannot apply on Windows or under Wine) are left out. A run passes when its report exists and is complete, names no failure and no
# error, and the executable exited with status 0 (a crash after the last test leaves a good report
# but a bad status; a crash during one leaves no report); the whole passes when every run passed
# and at least one test ran. One summary line "windows-test: <name>: ..." says how it went.
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)
skip_file=$repository/tests/windows-skips.txt

mode=()
if [[ "${1:-}" == --process-per-test ]]; then
  mode=("$1")
  shift
fi
if (($# < 1)); then
  echo "usage: scripts/run-windows-test.sh [--process-per-test] <test.exe> [GoogleTest options...]" >&2
  exit 2
fi
# One display for every run, not a server started and stopped around each.
if [[ -z "${DISPLAY:-}" ]]; then
  exec "$repository/scripts/with-display.sh" "$0" "${mode[@]}" "$@"
fi
executable=$(realpath -m "$1")
shift
name=$(basename "$executable" .exe)
summary() { echo "windows-test: $name: $*"; }

if [[ ! -f "$executable" ]]; then
  summary "FAILED: $executable is not built"
  exit 1
fi

if [[ -z "${WINEPREFIX:-}" || ! -f "$WINEPREFIX/system.reg" ]]; then
  summary "FAILED: WINEPREFIX does not name a Wine prefix (make one with: WINEPREFIX=<folder> wineboot --init)"
  exit 1
fi
export WINEDEBUG=-all
# A crash ends the run at once instead of starting Wine's debugger, whose crash box would wait for
# an answer that never comes.
export WINEDLLOVERRIDES="winedbg.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
wine=$(command -v wine64 || command -v wine)

# The skip file: one test name (or GoogleTest pattern) a line, each with a "# reason".
skips=()
while IFS= read -r line || [[ -n "$line" ]]; do
  entry=$(sed -E 's/#.*//; s/[[:space:]]+//g' <<<"$line")
  [[ -z "$entry" ]] && continue
  if [[ "$line" != *"#"* ]]; then
    summary "FAILED: $skip_file names $entry without a \"# reason\""
    exit 1
  fi
  skips+=("$entry")
done <"$skip_file"

# A --gtest_filter given here keeps its own tests and also leaves out the skipped ones.
positive="*"
negative=()
options=()
for option in "$@"; do
  if [[ "$option" == --gtest_filter=* ]]; then
    filter=${option#--gtest_filter=}
    positive=${filter%%-*}
    [[ -z "$positive" ]] && positive="*"
    [[ "$filter" == *-* ]] && negative+=("${filter#*-}")
  else
    options+=("$option")
  fi
done
negative+=("${skips[@]}")
filter=$positive
if ((${#negative[@]})); then
  filter+="-$(IFS=:; echo "${negative[*]}")"
fi

# The reports go into a folder beside the executable, not into the working directory the tests see.
reports=${executable%.exe}-reports
rm -rf "$reports"
mkdir -p "$reports"
mapfile -t windows_paths < <("$wine" winepath -w "${TESSEL_SOURCE_DIR:-$PWD}" "$reports" 2>/dev/null | tr -d '\r')
if ((${#windows_paths[@]} != 2)); then
  summary "FAILED: winepath could not convert the paths"
  exit 1
fi
export TESSEL_SOURCE_DIR=${windows_paths[0]}

# The runs: one per test case, or one for all. Each line of runs.txt names a run's report, the
# executable's exit status and the tests it ran.
runs=$reports/runs.txt
: >"$runs"
run() {
  local report=$1 tests=$2
  local status=0
  "$wine" "$executable" --gtest_brief=1 "--gtest_filter=$tests" "--gtest_output=xml:${windows_paths[1]}\\$report" \
    "${options[@]}" || status=$?
  printf '%s %s %s\n' "$report" "$status" "$tests" >>"$runs"
}

start=$SECONDS
if ((${#mode[@]})); then
  # --gtest_list_tests prints each suite as "Suite." and its tests below it, indented, with any
  # parameter after a "#".
  listing=$("$wine" "$executable" --gtest_list_tests "--gtest_filter=$filter" | tr -d '\r') || {
    summary "FAILED: the executable could not list its tests"
    exit 1
  }
  cases=()
  while IFS= read -r line; do
    line=${line%%#*}
    if [[ "$line" == " "* ]]; then
      cases+=("$suite$(tr -d '[:space:]' <<<"$line")")
    elif [[ -n "$line" ]]; then
      suite=$(tr -d '[:space:]' <<<"$line")
    fi
  done <<<"$listing"
  for index in "${!cases[@]}"; do
    run "$index.xml" "${cases[$index]}"
  done
else
  run all.xml "$filter"
fi
seconds=$((SECONDS - start))

python3 - "$reports" "$runs" "$seconds" "$name" <<'EOF'
import os
import sys
import xml.etree.ElementTree as ElementTree

reports, runs, seconds, name = sys.argv[1:5]


# One run's counts, and what went wrong in it: the failed tests, or what is wrong with the run.
def judge(report, status, tests):
    passed = skipped = errors = 0
    try:
        root = ElementTree.parse(os.path.join(reports, report)).getroot()
    except FileNotFoundError:
        return passed, skipped, errors, [f"{tests}: no report: the run ended before its end (a crash?)"]
    except ElementTree.ParseError as error:
        return passed, skipped, errors, [f"{tests}: incomplete report ({error}): the run ended before its end"]
    failed = []
    for case in root.iter("testcase"):
        if case.get("status") != "run":
            continue
        if case.find("failure") is not None or case.find("error") is not None:
            failed.append(f"{case.get('classname')}.{case.get('name')}")
        elif case.get("result") == "skipped":
            skipped += 1
        else:
            passed += 1
    errors = int(root.get("errors", "0"))
    if not failed and status != 0:
        failed.append(f"{tests}: the executable exited with status {status}")
    return passed, skipped, errors, failed


passed = skipped = errors = processes = 0
problems = []
with open(runs) as lines:
    for line in lines:
        report, status, tests = line.rstrip("\n").split(" ", 2)
        counts = judge(report, int(status), tests)
        passed, skipped, errors = passed + counts[0], skipped + counts[1], errors + counts[2]
        problems += counts[3]
        processes += 1
if passed + skipped == 0 and not problems:
    problems.append("no test ran")
text = f"{passed} passed, {len(problems)} failed, {skipped} skipped, {errors} errors, in {seconds} s"
if processes > 1:
    text += f" ({processes} processes)"
if problems:
    text += ": " + ", ".join(problems)
good = not problems and errors == 0
print(f"windows-test: {name}: {'passed' if good else 'FAILED'}: {text}")
sys.exit(0 if good else 1)
EOF
