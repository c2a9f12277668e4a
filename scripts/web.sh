#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web edition: installs the missing Debian packages and the pinned npm
# packages, builds the core as WebAssembly and the site into build-web/site/,
# and serves it at http://127.0.0.1:8080/ (PORT to change). With --build it
# only builds. The site is a folder of static files for any web host.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
only_build=false
[ "${1:-}" = "--build" ] && only_build=true

# The site is made from the assets: the languages are spoken as it is built.
"$top/scripts/install_packages.sh" "$top/web/packages.txt" "$top/assets/packages.txt"

cd "$top"
# Debian's emcc runs node scripts that need Debian's node modules.
export NODE_PATH=/usr/share/nodejs
# The one WebAssembly build: the page's module here, the core's tests too
# when ./scripts/test.sh builds it all.
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target tallowby_web
web/build_site.sh
# The browser tests' and benchmarks' npm packages, as the lock file pins them.
if [ ! tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ]; then
    (cd tests/web && npm ci --no-audit --no-fund)
fi

$only_build && exit 0
exec node web/serve.mjs build-web/site "${PORT:-8080}"
