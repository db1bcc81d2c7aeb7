# Shared by ./run, ./test and scripts/bench: installs missing Debian packages.
# Source it, then call pm_require_packages <package>...

PM_BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  libboost-dev nlohmann-json3-dev libcli11-dev libcpp-httplib-dev libsqlite3-dev libssl-dev
)
# The install and package tests check what they installed with the desktop's
# and AppStream's own validators, and the manual with groff; the header check
# reads the build's compile commands with jq; the window tests drive a real
# window on Xvfb with xdotool.
PM_TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth xdotool clang-format desktop-file-utils appstream groff-base jq)
# scripts/package: CPack's Debian generator reads the libraries the game links
# with dpkg-shlibdeps (dpkg-dev), telling them apart with file.
PM_PACKAGE_PACKAGES=(dpkg-dev file)
# scripts/bench: the benchmark library, and a virtual display for the window
# benchmark.
PM_BENCH_PACKAGES=(libbenchmark-dev xvfb)
# The fuzz targets (scripts/fuzz, and the corpus replay of ./test): clang and its
# libFuzzer and sanitizer runtimes.
PM_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# scripts/soak reads the preference file with the sqlite3 shell.
PM_SOAK_PACKAGES=(sqlite3)
PM_PEER_PACKAGES=(nodejs npm)
# The cluster test (scripts/cluster_test, in ./test) brings up a single-node
# Slurm with munge authentication from these.
PM_CLUSTER_PACKAGES=(slurm-wlm munge)

pm_missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || printf '%s\n' "$p"
  done
}

pm_require_packages() {
  local missing
  mapfile -t missing < <(pm_missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
      sudo=(sudo)
    else
      echo "Pebblemoor needs these Debian packages: ${missing[*]}" >&2
      echo "Run this script as root, or with sudo available, or install them first:" >&2
      echo "  apt-get install ${missing[*]}" >&2
      exit 1
    fi
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# Test peers (servers the tests talk to on 127.0.0.1) come from npm.
pm_install_test_peers() {
  [ -f tests/peers/package.json ] || return 0
  # A machine may carry Node.js with its own npm (not Debian's packages, which
  # would conflict with it): only missing commands are installed.
  if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    pm_require_packages "${PM_PEER_PACKAGES[@]}"
  fi
  if [ ! -d tests/peers/node_modules ] || [ tests/peers/package-lock.json -nt tests/peers/node_modules ]; then
    (cd tests/peers && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

# The CMake generator: Ninja when present.
pm_generator() {
  if command -v ninja >/dev/null 2>&1; then echo "-GNinja"; fi
}

# PM_JOBS caps parallel compile and test jobs (a shared machine); default: every core.
pm_jobs() { echo "${PM_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }
