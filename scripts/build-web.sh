#!/usr/bin/env bash
# Builds the web edition: the drill's rules and the summary's figures as
# WebAssembly with Debian's emscripten, then the pages and the summary's
# reading worker with esbuild. The static site is build-web/site/
# (index.html at its root); any static web server can host it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1
# Debian's emscripten finds its JavaScript helpers (acorn) among Debian's
# node modules, which a node from elsewhere does not search by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

emcmake cmake -S "$root" -B "$root/build-web/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRUTANA_WERROR=ON \
  -DMIRUTANA_TESTS=OFF -DMIRUTANA_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$root/build-web/wasm" -j"$(nproc)"
# The page's types of the layout data, made from the look's table just
# built, so that the page and the C++ name its entries alike.
mkdir -p "$root/web/src/generated"
node "$root/build-web/wasm/src/look/look_table.js" types >"$root/web/src/generated/LookTypes.ts.new"
mv "$root/web/src/generated/LookTypes.ts.new" "$root/web/src/generated/LookTypes.ts"

# The icons for home screens, drawn from the program's own icon.
for size in 192 512; do
  png="$root/build-web/icon-$size.png"
  if [ ! -e "$png" ] || [ "$root/assets/icon.svg" -nt "$png" ]; then
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio "$root/assets/icon.svg" -o "$png"
  fi
done

cd "$root/web"
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then npm ci --no-audit --no-fund; fi
npx tsc --noEmit -p .
# The workers (the summary's reading worker, the records' store worker), against
# the worker's library (no DOM).
npx tsc --noEmit -p tsconfig.worker.json
node build.mjs
