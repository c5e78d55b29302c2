#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and
# runs every test, the web edition's in Chromium as well. Then builds it all again with clang under the address and
# undefined-behaviour sanitizers, together with the fuzz targets, and runs
# every test there as well (the fuzz targets for a bounded time each).
# Last, the Windows build of the rules under Wine (scripts/test-windows.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
bash "$root/scripts/install-deps.sh"
# Where ccache is installed, builds take what an earlier build of the same
# sources left, whichever folder that clone was in.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
fi

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRUTANA_WERROR=ON "${launcher[@]}"
cmake --build "$root/build" -j"$jobs"
(cd "$root/build" && ctest --output-on-failure --timeout 900 -j"$jobs")

# The web edition: its WebAssembly and page, the rules' own tests, the
# drill's worked example and its actions against every band's stage as
# WebAssembly under node, and the page in Debian's Chromium, headless, and,
# for the records, in Firefox ESR and WebKitGTK too.
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1
bash "$root/scripts/build-web.sh"
NODE_PATH=/usr/share/nodejs cmake --build "$root/build-web/wasm" -j"$jobs" --target rules_tests_wasm drill_tests_wasm
node "$root/build-web/wasm/src/web/rules_tests_wasm.js"
node "$root/build-web/wasm/src/web/drill_tests_wasm.js"
# The summary page's CSV is compared with the desktop program's, built above.
export MIRUTANA_DESKTOP_BUILD="$root/build"
(cd "$root/web" && node --test tests/)

clang="$(command -v clang++-14 || command -v clang++)"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$clang" \
  -DMIRUTANA_WERROR=ON -DMIRUTANA_SANITIZE=address,undefined -DMIRUTANA_FUZZ=ON -DMIRUTANA_BENCH=OFF "${launcher[@]}"
cmake --build "$root/build-asan" -j"$jobs"
# Any finding ends the program that made it; the leak check skips what
# system libraries keep (tests/sanitizers/lsan.supp says which).
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp"
(cd "$root/build-asan" && ctest --output-on-failure --timeout 900 -j"$jobs")

# The rules and the file layer built for Windows and tested under Wine,
# with real A:\ and network paths.
bash "$root/scripts/test-windows.sh"
