#!/usr/bin/env bash
# One entry point for setting up, building, running and testing.
#   ./dev.sh run    build and run the main program
#   ./dev.sh test   build and run every test, also under ASan + UBSan
#   ./dev.sh build  just build (build/)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config
  libfreetype-dev libfontconfig-dev libpng-dev libsdl2-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
  fonts-wqy-zenhei fonts-arphic-ukai fonts-arphic-uming fonts-dejavu-core fonts-liberation2
  xvfb xdotool xauth x11-utils)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_build() {  # dir, extra cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

# Installs the build into a temporary prefix and builds and runs the example
# consumer against it, so a broken install or export fails the tests.
consumer_check() {
  local tmp
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' RETURN
  cmake --install build --prefix "$tmp/prefix" >/dev/null
  cmake -S examples/consumer -B "$tmp/build" -G Ninja -DCMAKE_PREFIX_PATH="$tmp/prefix" >/dev/null
  cmake --build "$tmp/build" >/dev/null
  (cd "$tmp" && ./build/hello_form hello.png) | grep -qx "cmdTick_Click"
  [ -s "$tmp/hello.png" ]
  PKG_CONFIG_PATH="$tmp/prefix/lib/pkgconfig" pkg-config --exists skPushPadLib
  echo "consumer project: built against the install and ran"
}

jobs=$(nproc)
case "${1:-run}" in
  build)
    install_packages
    configure_build build
    ;;
  run)
    install_packages
    configure_build build
    shift || true
    exec build/demos/gallery/sk_gallery "$@"
    ;;
  test)
    install_packages
    configure_build build
    ctest --test-dir build --output-on-failure -j "$jobs"
    consumer_check
    configure_build build-asan -DSK_SANITIZE=ON -DSK_BENCHMARKS=OFF
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: $0 run|test|build" >&2
    exit 2
    ;;
esac
