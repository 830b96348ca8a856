#!/usr/bin/env bash
# Set up, build, run and test Nuvrel on Debian 12.
#   scripts/dev.sh build   install missing packages, configure, build
#   scripts/dev.sh run     build, then start the GUI
#   scripts/dev.sh test    check the layers and the design map, build, then run every test through CTest
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${NUVREL_BUILD_DIR:-$ROOT/build}"
JOBS="${NUVREL_JOBS:-$(nproc)}"

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev libgl-dev
  qt6-translations-l10n
  libeigen3-dev libopenblas-dev liblapacke-dev libfftw3-dev libarpack2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-numpy python3-scipy python3-matplotlib python3-sympy
  xvfb xauth fonts-dejavu-core fonts-noto-cjk fonts-noto-color-emoji
)

die() { echo "dev.sh: $*" >&2; exit 1; }

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "dev.sh: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq || die "apt-get update failed"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    >/tmp/nuvrel-apt.log 2>&1 || { tail -20 /tmp/nuvrel-apt.log >&2; die "package installation failed"; }
}

# A new build folder compiles in unity batches and runs each test executable
# in shards: a clean build and test run take about a third of the time. Any
# compiler warning fails its build. A folder configured otherwise (one CTest
# entry per case, say) is kept as is.
configure() {
  [ -f "$BUILD/build.ninja" ] && return 0
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DNUVREL_UNITY_BUILD=ON -DNUVREL_TESTS_PER_CASE=OFF -DNUVREL_WARNINGS_AS_ERRORS=ON >/dev/null \
    || die "configuring failed (cmake -S $ROOT -B $BUILD)"
}

# Lists the compiler warnings a failed build stopped on, each once.
report_warnings() {
  local found
  found="$(grep -E '(error|warning): .*\[-W' "$1" | sort -u || true)"
  [ -n "$found" ] || return 0
  echo "dev.sh: $(printf '%s\n' "$found" | wc -l) compiler warning(s) fail the build:" >&2
  printf '  %s\n' "$found" >&2
}

# build [TARGET]: everything, or only TARGET. Ninja goes on past a failed
# file, so one build names every warning.
build() {
  install_packages
  configure
  local log="$BUILD/last-build.log" keep_going=()
  [ -f "$BUILD/build.ninja" ] && keep_going=(-- -k 0)
  if ! cmake --build "$BUILD" -j "$JOBS" ${1:+--target "$1"} "${keep_going[@]}" 2>&1 | tee "$log"; then
    report_warnings "$log"
    die "build failed"
  fi
}

run_gui() {
  build nuvrel
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found. Start Nuvrel under a virtual display:"
    echo "  xvfb-run -a $BUILD/nuvrel"
    echo "or without a window:"
    echo "  $BUILD/nuvrel --headless"
    exit 0
  fi
  exec "$BUILD/nuvrel" "$@"
}

check_layers() {
  /usr/bin/python3 "$ROOT/scripts/check_layers.py" "$ROOT" || die "layer check failed"
  /usr/bin/python3 "$ROOT/scripts/check_map.py" "$ROOT" || die "map check failed (DESIGN.md)"
  /usr/bin/python3 "$ROOT/scripts/check_text_scanners.py" "$ROOT" || die "text scanner check failed (scripts/text_scanners.txt)"
}

run_tests() {
  install_packages
  check_layers
  build
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" \
    || die "tests failed"
}

case "${1:-build}" in
  build) build ;;
  run) shift; run_gui "$@" ;;
  test) run_tests ;;
  *) die "unknown action '$1' (build, run or test)" ;;
esac
