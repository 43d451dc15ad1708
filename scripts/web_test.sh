#!/usr/bin/env bash
# Builds the game for the web (scripts/web.sh) and runs its tests: the web build in node against
# the native binary on one script, and the page in headless Chromium on loopback. Debian's
# Chromium and playwright-core (from the npm registry, into the web cache) are installed once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh
if ! command -v chromium > /dev/null && [[ -z ${QUARNEL_CHROMIUM:-} ]]; then
    scripts/install_missing.sh chromium
fi
cache="${QUARNEL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quarnel-web}"
playwright=1.66.1
if [[ $(node -p "require('$cache/npm/node_modules/playwright-core/package.json').version" 2> /dev/null) != "$playwright" ]]; then
    npm install --prefix "$cache/npm" --no-audit --no-fund --no-save "playwright-core@$playwright"
fi
NODE_PATH="$cache/npm/node_modules" QUARNEL_NATIVE="${QUARNEL_NATIVE_BUILD:-build/release}/quarnel" \
    QUARNEL_SITE=build/web/site QUARNEL_SHOTS=build/web/shots node --test tests/web/
