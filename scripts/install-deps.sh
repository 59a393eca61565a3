#!/usr/bin/env bash
# Installs every Debian package the build, the tests and windowed test runs
# need (the browser build's too: emscripten, chromium, node; the server's:
# PostgreSQL, whose tests run a throwaway cluster of their own), the browser
# tests' npm package into tests/web/, and fetches Box2D's Debian source
# package into third_party/ (our CMake builds it). Does nothing when all of
# it is present; uses sudo when not run as root.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential dpkg-dev cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev fonts-dejavu-core libstb-dev
  nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  postgresql libpq-dev libssl-dev zlib1g-dev openssl
  xvfb xauth libgl1-mesa-dri
  clang libclang-rt-14-dev sqlite3
  emscripten fonttools chromium
)
box2d_dir=third_party/box2d-2.4.1

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
apt_updated=false
apt_update() {
  $apt_updated || $sudo apt-get update -qq
  apt_updated=true
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# node and npm by their commands: a node from elsewhere brings its own npm.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_update
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' npm package, as their lock file pins it.
if [ ! -f tests/web/node_modules/playwright-core/package.json ] ||
  [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
  echo "Installing the browser tests' npm packages into tests/web/"
  npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
fi

[ -f "$box2d_dir/include/box2d/box2d.h" ] && exit 0

# Source packages need deb-src entries: made from the deb entries already
# configured when there are none.
fresh_sources=false
sources=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
if ! grep -Eqs '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' "${sources[@]}"; then
  echo "Adding deb-src entries for Box2D's source package"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  fi
  if [ -f /etc/apt/sources.list ]; then
    sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list |
      $sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
  fi
  fresh_sources=true
fi
if $fresh_sources || ! apt-get source --print-uris box2d >/dev/null 2>&1; then
  apt_updated=false
  apt_update
fi

echo "Fetching Box2D's source package into third_party/"
mkdir -p third_party
(cd third_party && apt-get source -qq box2d && rm -f box2d_*.dsc box2d_*.tar.*)
if [ ! -f "$box2d_dir/include/box2d/box2d.h" ]; then
  echo "install-deps: Box2D 2.4.1's source did not arrive in $box2d_dir" >&2
  exit 1
fi
