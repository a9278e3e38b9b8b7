#!/usr/bin/env bash
# Configures and builds a tree.  Usage: scripts/build.sh [--sanitize address,undefined|thread] [--target T]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitize=""
target=""
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) sanitize="$2"; shift 2 ;;
    --target) target="$2"; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
build="$root/build"
if [ -n "$sanitize" ]; then build="$root/build-${sanitize//,/-}"; fi
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
# Sanitizer trees build at -O1: much quicker to compile, and still fast enough to run.
build_type=RelWithDebInfo
if [ -n "$sanitize" ]; then build_type=Sanitize; fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="$build_type" \
    -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g" -DCMAKE_C_FLAGS_SANITIZE="-O1 -g" \
    -DVORNIDEX_SANITIZE="$sanitize" -DVORNIDEX_WERROR="${VORNIDEX_WERROR:-OFF}" >/dev/null
fi
args=(--build "$build" --parallel "${VORNIDEX_JOBS:-$(nproc)}")
if [ -n "$target" ]; then args+=(--target "$target"); fi
cmake "${args[@]}"
echo "$build"
