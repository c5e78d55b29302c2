#!/usr/bin/env bash
# Builds the program and its benchmarks in Release and prints every
# performance figure with its baseline in one Markdown table.
#
#   bench/run_all.sh [build-folder]      (default: build-release)
#
# Environment: RUNS (start-ups of each program, default 21), JOBS (build
# jobs, default 2), OUT (a folder to keep the raw results in). Needs Xvfb
# and python3; the start-up figures run on a private X screen, everything
# else on Qt's offscreen platform.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
runs=${RUNS:-21}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRUTANA_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j"${JOBS:-2}" \
  --target timed_mirutana bare_window generator_bench check_ui_bench flash_pause_ui_bench large_screen_ui_bench >/dev/null

if [ -n "${OUT:-}" ]; then
  out=$OUT
  mkdir -p "$out"
else
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi

echo "start-up and memory: $runs runs of each program, in turns ..." >&2
python3 "$root/bench/startup_memory.py" --runs "$runs" "$build/bench/timed_mirutana" "$build/bench/bare_window" \
  >"$out/startup.tsv"

echo "a check against a canvas repaint ..." >&2
QT_QPA_PLATFORM=offscreen "$build/bench/check_ui_bench" --benchmark_repetitions=5 \
  --benchmark_out="$out/check.json" --benchmark_out_format=json >/dev/null 2>&1

echo "the mark's wait, and a press in another band meanwhile ..." >&2
QT_QPA_PLATFORM=offscreen "$build/bench/flash_pause_ui_bench" \
  --benchmark_out="$out/pause.json" --benchmark_out_format=json >/dev/null 2>&1

echo "the whole drill repainted at 1920 x 1080 ..." >&2
QT_QPA_PLATFORM=offscreen "$build/bench/large_screen_ui_bench" --benchmark_repetitions=5 \
  --benchmark_out="$out/large.json" --benchmark_out_format=json >/dev/null 2>&1

echo "the problem generator ..." >&2
"$build/bench/generator_bench" --benchmark_out="$out/generator.json" --benchmark_out_format=json >/dev/null 2>&1

python3 "$root/bench/performance_table.py" "$out"
