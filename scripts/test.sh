#!/usr/bin/env bash
# Builds and runs every test through CTest.
# Usage: scripts/test.sh [--sanitize address,undefined|thread]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitize=""
if [ "${1:-}" = "--sanitize" ]; then sanitize="$2"; fi
build="$root/build"
ctest_args=(--output-on-failure)
target=""
if [ -n "$sanitize" ]; then
  build="$root/build-${sanitize//,/-}"
  target=vornidex_tests
  if [ "$sanitize" = "thread" ]; then target=vornidex_tests_threaded; ctest_args+=(-L threaded); fi
fi
if [ -n "$target" ]; then
  "$root/scripts/build.sh" --sanitize "$sanitize" --target "$target" >/dev/null
else
  "$root/scripts/build.sh" >/dev/null
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/.ci/tsan.supp"
cd "$build"
ctest "${ctest_args[@]}" -j "${VORNIDEX_JOBS:-$(nproc)}"
