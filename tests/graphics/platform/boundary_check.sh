#!/usr/bin/env bash
# The platform boundary holds: above src/graphics/platform only platform.h
# (with its dos_keys.h) is included from it, and no backend's library (SDL,
# emscripten) is; only the entry points (src/app/*main.cpp) name a backend.
#   boundary_check.sh SOURCE_DIR
set -euo pipefail
cd "$1/src"
status=0
while IFS= read -r line; do
  echo "reaches behind the platform boundary: $line" >&2
  status=1
done < <(grep -rnE '#include [<"](graphics/platform/[a-z0-9_]+\.h|SDL[^>"]*|emscripten[^>"]*)[>"]' \
           --include='*.cpp' --include='*.h' . |
         grep -v '^\./graphics/platform/' |
         grep -v '^\./app/[a-z_]*main\.cpp:' |
         grep -vE '"graphics/platform/(platform|dos_keys)\.h"' || true)
exit $status
