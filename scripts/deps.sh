#!/usr/bin/env bash
# Installs the Debian packages one kind of work needs, and nothing more:
#   scripts/deps.sh [host]     build the host and render (the gallery, the example bitmaps)
#   scripts/deps.sh test       that, the benchmarks' peer, and the browser the editor page is tested in
#   scripts/deps.sh sanitize   the tests built with clang's sanitizers
#   scripts/deps.sh i386       the plug-in libraries built for i386 (the multilib compiler)
#   scripts/deps.sh fuzz       the fuzz targets (clang's libFuzzer)
# Skips the install when every package is already present.
set -euo pipefail

HOST=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libtbb-dev nlohmann-json3-dev libcli11-dev
  libpng-dev zlib1g-dev libjpeg62-turbo-dev libopenexr-dev libssl-dev
  libfreetype-dev fonts-dejavu-core
  libcpp-httplib-dev
)
BROWSER=(chromium chromium-driver python3-selenium fonts-liberation)
CLANG=(clang libclang-rt-14-dev)

case "${1:-host}" in
  host) PACKAGES=("${HOST[@]}") ;;
  test) PACKAGES=("${HOST[@]}" libnoise-dev "${BROWSER[@]}") ;;
  sanitize) PACKAGES=("${HOST[@]}" "${CLANG[@]}" "${BROWSER[@]}") ;;
  i386) PACKAGES=("${HOST[@]}" g++-multilib) ;;
  fuzz) PACKAGES=("${HOST[@]}" "${CLANG[@]}") ;;
  *)
    echo "usage: scripts/deps.sh [host|test|sanitize|i386|fuzz]" >&2
    exit 2
    ;;
esac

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
