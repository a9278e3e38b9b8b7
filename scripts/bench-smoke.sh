#!/usr/bin/env bash
# Runs every benchmark program of a built tree once, each case for the least time Google Benchmark
# allows, so that a benchmark that hangs or crashes fails. No figure is judged.
#
# Usage: scripts/bench-smoke.sh [--limit SECONDS] [--parallel N] [build folder]
#   --limit SECONDS  the most one program may take before it counts as hung (default 120)
#   --parallel N     programs that run at once (default 2: many of them mostly wait)
#   build folder     default build/ (scripts/build.sh builds the benchmarks with the tree)
#
# A few cases that open or read inputs at the size of their caps are left out (the table below):
# they take seconds each even once, and the tests cover those inputs. Each program's output goes
# to <build>/bench-smoke/<program>.log; a failure prints its end.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
limit=120
parallel=2
build="$root/build"
while [ $# -gt 0 ]; do
  case "$1" in
    --limit) limit="$2"; shift 2 ;;
    --parallel) parallel="$2"; shift 2 ;;
    -h|--help) sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown argument: $1" >&2; exit 2 ;;
    *) build="$1"; shift ;;
  esac
done

mapfile -t programs < <(find "$build/bench" -path '*/CMakeFiles' -prune -o -type f -perm -u+x -print | sort)
if [ "${#programs[@]}" -eq 0 ]; then
  echo "bench smoke: no benchmark program in $build/bench" >&2
  exit 1
fi

# Cases left out, as a Google Benchmark filter that excludes (a leading "-").
declare -A filters=(
  [bench_labelfile]='-BM_OpenMemory|MixedItems(FormText)?/20000|BM_OpenHostile_(GridLimitTableFieldsEveryCell|MillionCellsOutsideGrid|Variables/1000000|Rectangles/1000000|Attributes/1000000)'
  [spreadsheets_read_bench]='-BM_ReadCsv(AtTheCaps|OneLargeField)'
)

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
logs="$build/bench-smoke"
rm -rf "$logs"
mkdir -p "$logs"

runOne() {
  local program="$1" name
  name="$(basename "$program")"
  # Google Benchmark 1.7 reads the minimum time as seconds; a case runs at least once.
  local args=(--benchmark_min_time=0.000001)
  if [ -n "${filters[$name]:-}" ]; then args+=("--benchmark_filter=${filters[$name]}"); fi
  local start=$SECONDS status=0
  timeout --kill-after=10 "$limit" "$program" "${args[@]}" >"$logs/$name.log" 2>&1 || status=$?
  echo "$status $((SECONDS - start))" >"$logs/$name.status"
}

running=0
for program in "${programs[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  runOne "$program" &
  running=$((running + 1))
done
wait

failed=0
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  status=unknown took=0
  if [ -f "$logs/$name.status" ]; then read -r status took <"$logs/$name.status"; fi
  if [ "$status" = 0 ]; then
    echo "bench smoke: $name ok (${took} s)"
    continue
  fi
  failed=1
  if [ "$status" = 124 ] || [ "$status" = 137 ]; then
    echo "bench smoke: $name FAILED: still running after $limit s, stopped (a hang?)"
  else
    echo "bench smoke: $name FAILED: exit status $status"
  fi
  tail -n 20 "$logs/$name.log" | sed 's/^/    /'
done
if [ "$failed" != 0 ]; then
  echo "bench smoke: failed (logs in $logs)"
  exit 1
fi
echo "bench smoke: ${#programs[@]} programs ran to their end"
