#!/usr/bin/env bash
# Runs one Windows test executable once under Wine and judges the run by GoogleTest's report:
#   scripts/run-windows-test.sh <test.exe> [GoogleTest options...]
# ctest runs it for every test executable of a Windows build (cmake/Tessel.cmake), in the
# executable's own working directory; by hand, run it from an empty folder.
#
# WINEPREFIX must name a prefix made beforehand (`WINEPREFIX=<folder> wineboot --init`, as the
# Windows stage of scripts/test.sh does): a prefix made by two runs at once would be broken.
# TESSEL_SOURCE_DIR is handed on as a Windows path. The tests named in tests/windows-skips.txt (what
# cannot apply on Windows or under Wine) and tests/windows-pending.txt (faults on Windows not mended
# yet) are left out. The run passes when the report exists and is complete, names at least one test that
# ran, no failure and no error, and the executable exited with status 0 (a crash after the last
# test leaves a good report but a bad status; a crash during one leaves no report). One summary
# line "windows-test: <name>: ..." says how it went.
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)
skip_file=$repository/tests/windows-skips.txt
pending_file=$repository/tests/windows-pending.txt

if (($# < 1)); then
  echo "usage: scripts/run-windows-test.sh <test.exe> [GoogleTest options...]" >&2
  exit 2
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

# The skip files: one test name (or GoogleTest pattern) a line, each with a "# reason".
skips=()
for file in "$skip_file" "$pending_file"; do
  while IFS= read -r line || [[ -n "$line" ]]; do
    entry=$(sed -E 's/#.*//; s/[[:space:]]+//g' <<<"$line")
    [[ -z "$entry" ]] && continue
    if [[ "$line" != *"#"* ]]; then
      summary "FAILED: $file names $entry without a \"# reason\""
      exit 1
    fi
    skips+=("$entry")
  done <"$file"
done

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

# The report goes beside the executable, not into the working directory the tests see.
report=${executable%.exe}-report.xml
rm -f "$report"
mapfile -t windows_paths < <("$wine" winepath -w "${TESSEL_SOURCE_DIR:-$PWD}" "$report" 2>/dev/null | tr -d '\r')
if ((${#windows_paths[@]} != 2)); then
  summary "FAILED: winepath could not convert the paths"
  exit 1
fi

start=$SECONDS
status=0
TESSEL_SOURCE_DIR=${windows_paths[0]} "$repository/scripts/with-display.sh" "$wine" "$executable" \
  --gtest_brief=1 "--gtest_filter=$filter" "--gtest_output=xml:${windows_paths[1]}" "${options[@]}" ||
  status=$?
seconds=$((SECONDS - start))

python3 - "$report" "$status" "$seconds" "$name" <<'EOF'
import sys
import xml.etree.ElementTree as ElementTree

report, status, seconds, name = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]


def judge():
    try:
        root = ElementTree.parse(report).getroot()
    except FileNotFoundError:
        return False, "no report: the run ended before its end (a crash?)"
    except ElementTree.ParseError as error:
        return False, f"incomplete report ({error}): the run ended before its end"
    cases = root.iter("testcase")
    ran = passed = skipped = 0
    failed = []
    for case in cases:
        if case.get("status") != "run":
            continue
        ran += 1
        if case.find("failure") is not None or case.find("error") is not None:
            failed.append(f"{case.get('classname')}.{case.get('name')}")
        elif case.get("result") == "skipped":
            skipped += 1
        else:
            passed += 1
    errors = int(root.get("errors", "0"))
    counts = f"{passed} passed, {len(failed)} failed, {skipped} skipped, {errors} errors, in {seconds} s"
    if failed:
        return False, f"{counts}: {', '.join(failed)}"
    if errors or ran == 0:
        return False, counts + ("" if ran else ": no test ran")
    if status != 0:
        return False, f"{counts}, but the executable exited with status {status}"
    return True, counts


good, text = judge()
print(f"windows-test: {name}: {'passed' if good else 'FAILED'}: {text}")
sys.exit(0 if good else 1)
EOF
