#!/usr/bin/env bash
# Copies a Windows program without its symbol table and line tables, which users do not need:
#   scripts/strip-windows-program.sh <program.exe> <copy>
# The copy keeps the program's link time (the PE header's TimeDateStamp, which strip would set to
# the current time), so the same program always gives the same bytes and a package's copy can be
# compared with the build's.
set -euo pipefail
if (($# != 2)); then
  echo "usage: scripts/strip-windows-program.sh <program.exe> <copy>" >&2
  exit 2
fi
# The PE header starts at the offset at 0x3c; its TimeDateStamp is 8 bytes in.
header=$(od -An -t u4 -j 60 -N 4 "$1" | tr -d ' ')
link_time=$(od -An -t u4 -j $((header + 8)) -N 4 "$1" | tr -d ' ')
SOURCE_DATE_EPOCH=$link_time x86_64-w64-mingw32-strip --strip-all -o "$2" "$1"
