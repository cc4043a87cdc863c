#!/usr/bin/env bash
# Builds the web page with Debian's emscripten into a static folder:
#   tools/web/build_page.sh SITE_FOLDER BUILD_FOLDER
set -euo pipefail
site=$(realpath -m "$1")
build=$(realpath -m "$2")
cd "$(dirname "$0")/../.."
# Debian's emscripten finds its JavaScript modules there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# The web preset of CMakePresets.json, in the folders given.
emcmake cmake --preset web -B "$build" -DROSACE_WEB_SITE="$site" >/dev/null
cmake --build "$build" -j"$(nproc)"
