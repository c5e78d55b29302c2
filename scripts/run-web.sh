#!/usr/bin/env bash
# Installs what the web edition needs (Debian packages, the page's npm
# packages), builds the site and serves it on 127.0.0.1; prints the address.
# Usage: bash scripts/run-web.sh [port]   (default 8020)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
bash "$root/scripts/install-deps.sh"
(cd "$root/web" && npm ci --no-audit --no-fund)
bash "$root/scripts/build-web.sh"
exec node "$root/web/serve.mjs" "$root/build-web/site" "${1:-8020}"
