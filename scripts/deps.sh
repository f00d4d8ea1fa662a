#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the benchmarks and the host need, and the
# multilib compiler of the i386 build, the editor's web server library and the browser its page is
# tested in.
# Skips the install when every package is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  g++-multilib
  libgtest-dev libgmock-dev libbenchmark-dev
  libtbb-dev nlohmann-json3-dev libcli11-dev
  libpng-dev libjpeg62-turbo-dev libopenexr-dev
  libfreetype-dev fonts-dejavu-core
  libnoise-dev
  libcpp-httplib-dev
  chromium chromium-driver python3-selenium fonts-liberation
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
