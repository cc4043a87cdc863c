#!/usr/bin/env bash
# The platform boundary holds: above src/graphics/platform only platform.h
# (with its dos_keys.h) is included from it, and no backend's library (SDL,
# emscripten) is; only the entry points (src/app/*main.cpp) name a backend,
# and the makers of the gallery's pictures, which run the program under a
# headless core of their own as an entry point does (gallery_pictures.cpp,
# and contact_sheet.cpp, which writes them as one PNG), and the film, which
# runs the program itself under such a core with a key script (film.cpp). No code above it
# asks which build it is in (__EMSCRIPTEN__) or reaches a front end's other
# half by C linkage (extern "C"), but the web page's entry points (the
# page's and its gallery worker's). And the graphics layer stands below the
# program: nothing of src/graphics includes a header of the libraries that
# draw the program's screens or explain them, nor of the program's table of
# keys, which stands on the graphics layer alone.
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
         grep -vE '^\./app/(gallery_pictures|contact_sheet)\.cpp:[0-9]+:#include "graphics/platform/(run|backend)\.h"' |
         grep -vE '^\./app/film\.cpp:[0-9]+:#include "graphics/platform/(run|backend|script)\.h"' |
         grep -vE '"graphics/platform/(platform|dos_keys)\.h"' || true)
while IFS= read -r line; do
  echo "asks for a build or a front end above the platform boundary: $line" >&2
  status=1
done < <(grep -rnE '__EMSCRIPTEN__|extern[[:space:]]+"C"' --include='*.cpp' --include='*.h' . |
         grep -v '^\./graphics/platform/' |
         grep -vE '^\./app/(web_main|gallery_worker_main)\.cpp:' || true)
while IFS= read -r line; do
  echo "the graphics layer reaches up into the program: $line" >&2
  status=1
done < <(grep -rnE '#include [<"](explain|figure|plan|portrait|help|app|keys)/' --include='*.cpp' --include='*.h' graphics || true)
while IFS= read -r line; do
  echo "the table of keys reaches up into the program: $line" >&2
  status=1
done < <(grep -rnE '#include [<"](numtheory|explain|figure|plan|portrait|help|app)/' --include='*.cpp' --include='*.h' keys || true)
exit $status
