#!/usr/bin/env bash
# Installs missing packages, builds the host if needed, and renders every example scene into
# gallery/ with a captioned contact sheet gallery/gallery.png.
#   scripts/gallery.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

out="${1:-gallery}"
"$(pwd)/scripts/deps.sh"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target zelkan
build/host/zelkan gallery --examples examples --out "$out"
