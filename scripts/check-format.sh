#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the tree differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
report=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror 2>&1 || true)
unformatted=$(grep -oE '^[^ :]+\.(cpp|h):[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u || true)
if [[ -n "$unformatted" ]]; then
  echo "Not formatted (run clang-format -i on them):"
  sed 's/^/  /' <<<"$unformatted"
  exit 1
fi
echo "Format: every C++ file is formatted."
