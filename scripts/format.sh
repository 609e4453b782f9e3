#!/usr/bin/env bash
# Lays out the C++ sources with the repository's .clang-format (clang-format 14).
#   scripts/format.sh           rewrites the files in place
#   scripts/format.sh --check   changes nothing; lists the files that differ, fails when any does
#   scripts/format.sh FILE...   only those files
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
FORMAT="${CLANG_FORMAT:-clang-format-14}"
command -v "$FORMAT" >/dev/null || FORMAT=clang-format

check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  # Tracked files and new ones not yet added (but not ignored), so a file is laid out before its first commit.
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- 'src/*.cpp' 'src/*.h' 'server/*.cpp' 'server/*.h' 'tests/*.cpp' 'tests/*.h' \
    'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h' 'fuzz/*.cpp')
fi

if [ "$check" -eq 1 ]; then
  differ=0
  for f in "${files[@]}"; do
    if ! "$FORMAT" --style=file "$f" | cmp -s - "$f"; then echo "$f"; differ=1; fi
  done
  exit "$differ"
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(nproc)" "$FORMAT" --style=file -i
