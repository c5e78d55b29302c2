#!/usr/bin/env bash
# The quick check while working on the rules, the drill or the figures:
# builds only their three test programs (no Qt widgets, no web edition)
# and runs them. Its own build folder, build-fast/, so that the full
# build's settings stay as they are. scripts/test.sh runs everything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fast"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRUTANA_WERROR=ON \
  -DMIRUTANA_GUI=OFF -DMIRUTANA_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target rules_tests drill_tests figures_tests
(cd "$build" && ctest --output-on-failure -R '^(rules|drill|figures)_tests$')
