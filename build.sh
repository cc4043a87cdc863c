#!/usr/bin/env bash
# rosace: install what the build needs, build, run the program or its tests.
#   ./build.sh run [OPTIONS] [PORTRAIT_FILE]   build and start the program in the current folder
#   ./build.sh test [CTEST OPTIONS]            build and run every test (or those the options choose)
#   ./build.sh unit                            build and run only the libraries' own tests, the quickest
#   ./build.sh test-sanitize                   the same with address+undefined sanitizers
#   ./build.sh fuzz [SECONDS]                  run every libFuzzer target (clang) that long, at once
#   ./build.sh soak [--runs N ...]             random runs of the sanitizer build (tools/soak)
#   ./build.sh package                         a release build made into a .deb, checked by lintian
#   ./build.sh web                             build the web page into build-web/
#   ./build.sh web-serve [PORT]                build it and serve it on 127.0.0.1
#   ./build.sh format [--check] [FILE...]      lay the sources out by .clang-format (tools/format.sh)
#   ./build.sh tidy                            run clang-tidy's checks (.clang-tidy) over every source
#   ./build.sh bench [OPTIONS]                 release build: the drawings against their plain form, the films
#                                              against their figures alone
#   ./build.sh bench-web                       the drawings in the page's WebAssembly beside the desktop's
#   ./build.sh deps                            only install the build dependencies
set -euo pipefail
# The program runs in the caller's folder (its INIT.TXT, gallery and
# pictures belong there); everything else works in the checkout.
caller=$PWD
cd "$(dirname "$0")"
root=$PWD

PACKAGES=(g++ cmake make pkg-config libsdl2-dev libpng-dev libgif-dev libgtest-dev libx11-dev)
# The virtual display's core fonts draw the message box of a window's end.
TEST_PACKAGES=(xvfb xauth xdotool xfonts-base lintian desktop-file-utils appstream groff dpkg-dev)
PACKAGE_PACKAGES=(dpkg-dev lintian)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The web page: Debian's emscripten builds it; its tests drive Debian's
# Chromium with playwright-core from npm.
WEB_PACKAGES=(emscripten)
WEB_TEST_PACKAGES=(chromium)
FORMAT_PACKAGES=(clang-format)
TIDY_PACKAGES=(clang-tidy)
BENCH_PACKAGES=(libbenchmark-dev)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "rosace: installing ${missing[*]}" >&2
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# node and npm may come with a Node.js of another origin: only their absence
# brings in Debian's.
install_node() {
  local missing=()
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  [ ${#missing[@]} -eq 0 ] || install_missing "${missing[@]}"
  local major
  major=$(node -p 'process.versions.node.split(".")[0]')
  [ "$major" -ge 20 ] || echo "rosace: playwright-core, the web page's test driver, needs Node.js 20 or later (this one is $major)" >&2
}

# The test driver of the web page, as tests/web/package-lock.json pins it.
install_web_driver() {
  install_node
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error >&2)
}

# CI makes every warning an error (ROSACE_WERROR=1 in its surroundings); a
# build by hand keeps them warnings, so that a newer compiler's new ones stop
# nobody.
werror=-DROSACE_WERROR=OFF
if [ "${ROSACE_WERROR:-0}" = 1 ]; then werror=-DROSACE_WERROR=ON; fi

# Every build is one of the configure presets of CMakePresets.json, the
# same that `cmake --preset` and an IDE offer, each in the preset's own
# folder: the program, its tests and tidy share build/.
configure() {  # preset, extra cmake args...
  local preset=$1; shift
  cmake --preset "$preset" "$werror" "$@" >/dev/null
}

cmd=${1:-run}; [ $# -gt 0 ] && shift
case "$cmd" in
  deps)
    install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
    install_web_driver ;;
  run)
    if [ -n "${ROSACE_BUILD_DIR:-}" ]; then
      # A build folder configured before (the tests' own, for instance): only
      # brought up to date, neither reconfigured nor provided with packages.
      dir=$(cd "$caller" && cd "$ROSACE_BUILD_DIR" && pwd)  # named from the caller's folder
      cmake --build "$dir" -j"$(nproc)" --target rosace >/dev/null
    else
      install_missing "${PACKAGES[@]}"
      configure default -DROSACE_TESTS=ON
      cmake --build build -j"$(nproc)" --target rosace
      dir=$root/build
    fi
    cd "$caller"
    exec "$dir/src/app/rosace" "$@" ;;
  test)
    install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
    install_web_driver
    configure default -DROSACE_TESTS=ON
    cmake --build build -j"$(nproc)"
    ctest --test-dir build --output-on-failure -j"$(nproc)" "$@" ;;
  unit)
    # The libraries' tests alone (tests/CMakeLists.txt's unit_tests), each
    # from its folder as CTest runs it; the first that fails ends the run.
    install_missing "${PACKAGES[@]}"
    configure default -DROSACE_TESTS=ON
    cmake --build build -j"$(nproc)" --target unit_tests
    while read -r exe; do
      (cd "$(dirname "$exe")" && "$exe" --gtest_brief=1) || exit 1
    done < build/unit_tests.txt ;;
  test-sanitize)
    install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    configure asan
    cmake --build build-asan -j"$(nproc)"
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)" ;;
  fuzz)
    install_missing "${PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    configure fuzz
    cmake --build --preset fuzz -j"$(nproc)"
    tests/fuzz/run_fuzzers.sh build-fuzz "${1:-30}" ;;
  soak)
    install_missing "${PACKAGES[@]}"
    configure asan
    cmake --build build-asan -j"$(nproc)" --target rosace rosace_soak
    ./build-asan/tools/soak/rosace_soak "$@" ;;
  package)
    install_missing "${PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    # Debian's own compiler and linker flags, with every hardening feature.
    flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
    configure package \
      -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)"
    cmake --build build-package -j"$(nproc)"
    rm -f build-package/rosace_*.deb
    (cd build-package && cpack -G DEB >/dev/null)
    deb=$(ls build-package/rosace_*.deb)
    lintian --fail-on error "$deb"
    echo "$root/$deb" ;;
  web|web-serve)
    install_missing "${WEB_PACKAGES[@]}"
    install_node
    tools/web/build_page.sh build-web build-web-cmake
    echo "rosace: the page is in build-web/ (index.html, rosace.js, rosace.wasm)" >&2
    if [ "$cmd" = web-serve ]; then exec node tools/web/serve.mjs build-web "${1:-8000}"; fi ;;
  format)
    install_missing "${FORMAT_PACKAGES[@]}"
    tools/format.sh "$@" ;;
  tidy)
    install_missing "${PACKAGES[@]}" "${TIDY_PACKAGES[@]}"
    tools/tidy.sh build ;;
  bench)
    install_missing "${PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    configure bench
    cmake --build --preset bench -j"$(nproc)"
    ./build-bench/tests/bench/drawing_bench "$@"
    ./build-bench/tests/bench/film_bench "$@" ;;
  bench-web)
    # The same drawings in the page's WebAssembly in Chromium, beside the
    # desktop's of the same run, and each one's time from key to screen.
    install_missing "${PACKAGES[@]}" "${BENCH_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
    install_web_driver
    configure bench
    cmake --build --preset bench -j"$(nproc)"
    tools/web/build_page.sh build-web build-web-cmake
    NODE_PATH=${NODE_PATH:-/usr/share/nodejs} cmake --build build-web-cmake -j"$(nproc)" --target drawing_bench_web
    node tools/web/bench/bench_web.mjs build-bench/tests/bench/drawing_bench build-web-cmake/bench-site build-web ;;
  *) echo "usage: $0 run [OPTIONS] | test [CTEST OPTIONS] | unit | test-sanitize | fuzz [SECONDS] | soak [OPTIONS] | package | web | web-serve [PORT] | format [--check] | tidy | bench [OPTIONS] | bench-web | deps" >&2
     exit 2 ;;
esac
