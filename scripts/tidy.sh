#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every file in build/compile_commands.json, in
# parallel and at low priority, and ends with a count of findings per check.
#   scripts/tidy.sh                 every file (configure build/ first, see README)
#   scripts/tidy.sh src/run/ ...    only files whose path matches one of these patterns
# BUILD_DIR picks another build folder; JOBS the number of parallel runs.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
BUILD_DIR="${BUILD_DIR:-build}"
JOBS="${JOBS:-$(nproc)}"
RUN_TIDY="$(command -v run-clang-tidy-14 || command -v run-clang-tidy)"
TIDY="$(command -v clang-tidy-14 || command -v clang-tidy)"

if [ ! -f "$BUILD_DIR/compile_commands.json" ]; then
  echo "tidy: $BUILD_DIR/compile_commands.json is missing; configure the build first" >&2
  exit 2
fi

# Only our own sources, and of those the ones asked for.
pattern="$here/(src|server|tests|tools|bench|fuzz)/"
if [ $# -gt 0 ]; then pattern="$here/($(IFS='|'; echo "$*"))"; fi

log="$BUILD_DIR/clang-tidy.log"
status=0
nice -n 15 "$RUN_TIDY" -clang-tidy-binary "$TIDY" -p "$BUILD_DIR" -j "$JOBS" -quiet "$pattern" 2>&1 |
  sed 's/\x1b\[[0-9;]*m//g' > "$log" || status=$?

# One line per distinct finding (a header's finding is reported once, not per file including it).
findings="$(grep -E '^/.*: (warning|error): ' "$log" | sort -u || true)"
if [ -n "$findings" ]; then
  echo "$findings"
  echo
  echo "Findings per check:"
  echo "$findings" | grep -oE '\[[a-z0-9.,-]+\]$' | sort | uniq -c | sort -rn
  status=1
else
  echo "tidy: no findings"
fi
echo "(full output in $log)"
exit "$status"
