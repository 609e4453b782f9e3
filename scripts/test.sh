#!/usr/bin/env bash
# Checks the layout, builds everything and runs every test: the unit and end-to-end suites (warnings as errors),
# the server suite against SQLite and a throw-away PostgreSQL, the content check, the .deb package,
# a bounded fuzz run of every fuzz target, the threaded tests under ThreadSanitizer, and the whole
# suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
JOBS="${JOBS:-$(nproc)}"

bash scripts/install-deps.sh

echo "== layout (.clang-format)"
if ! bash scripts/format.sh --check; then
  echo "these files differ from .clang-format; run scripts/format.sh" >&2
  exit 1
fi

echo "== build (warnings are errors)"
cmake -S . -B build -G Ninja -DDELVYN_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build -j "$JOBS"

if [ -x build/tools/delvyn-content/delvyn-content ]; then
  echo "== content check"
  build/tools/delvyn-content/delvyn-content check assets/content/content.json
  build/tools/delvyn-content/delvyn-content check-endless assets/content/endless.json
fi

echo "== tests"
run_ctest() {
  local dir="$1"
  if [ -f scripts/with-postgres.sh ]; then
    bash scripts/with-postgres.sh ctest --test-dir "$dir" --output-on-failure -j "$JOBS" --timeout 300
  else
    ctest --test-dir "$dir" --output-on-failure -j "$JOBS" --timeout 300
  fi
}
run_ctest build

echo "== package"
(cd build && cpack -G DEB >/dev/null)
deb="$(ls -t build/delvyn_*.deb | head -n 1)"
listing="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for entry in ./usr/bin/delvyn ./usr/bin/delvyn-server ./usr/share/delvyn/data-version.txt \
    ./usr/share/applications/delvyn.desktop ./usr/share/icons/hicolor/256x256/apps/delvyn.png; do
  grep -qx "$entry" <<<"$listing" || { echo "$deb lacks $entry"; exit 1; }
done
echo "$deb"

if [ -f fuzz/CMakeLists.txt ]; then
  echo "== fuzz (bounded)"
  # -O1 with line tables only: quicker to build, and what libFuzzer suggests; assertions stay on.
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DDELVYN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" >/dev/null
  ninja -C build-fuzz -j "$JOBS" fuzz_targets
  # Each target starts from its committed seeds (fuzz/seeds/<name>); what it finds is kept in the
  # build folder (build-fuzz/corpus/<name>, crashes in build-fuzz/crashes/), never in the source tree.
  mkdir -p build-fuzz/crashes
  for target in build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name="$(basename "$target")"
    mkdir -p "build-fuzz/corpus/$name"
    seeds=()
    if [ -d "fuzz/seeds/$name" ]; then seeds=("fuzz/seeds/$name"); fi
    log="build-fuzz/$name.log"
    if ! "$target" -max_total_time="${FUZZ_SECONDS:-10}" -rss_limit_mb=2048 -artifact_prefix="build-fuzz/crashes/$name-" \
      "build-fuzz/corpus/$name" "${seeds[@]}" >"$log" 2>&1; then
      grep -v '^#' "$log" | tail -n 60
      echo "fuzz: $name failed; the input is in build-fuzz/crashes/ (run $target FILE to see it again)"
      exit 1
    fi
    echo "$name: $(tail -n 1 "$log")"
  done
fi

echo "== threaded tests under ThreadSanitizer"
# Only what runs threads: the server suite and the game's loopback tests (backend over HTTP, libcurl).
cmake -S . -B build-tsan -G Ninja -DDELVYN_SANITIZE=thread -DDELVYN_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" >/dev/null
ninja -C build-tsan -j "$JOBS" delvyn_server_tests delvyn_thread_tests
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
# The HTTP deadline tests time real connections against deadlines of a second or two, which
# ThreadSanitizer's slowdown distorts; they run in the other stages.
tsan_filter="--gtest_filter=-*Deadline"
if [ -f scripts/with-postgres.sh ]; then
  bash scripts/with-postgres.sh build-tsan/tests/delvyn_server_tests --gtest_brief=1 "$tsan_filter"
else
  build-tsan/tests/delvyn_server_tests --gtest_brief=1 "$tsan_filter"
fi
build-tsan/tests/delvyn_thread_tests --gtest_brief=1
unset TSAN_OPTIONS

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DDELVYN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
ninja -C build-asan -j "$JOBS"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_ctest build-asan

echo "All test stages passed."
