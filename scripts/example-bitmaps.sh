#!/usr/bin/env bash
# Bakes the pictures the example scenes load: each scene of examples/bitmaps/sources/ becomes
# examples/bitmaps/NAME.png, 128 x 128, 8 bits per sample.
#   scripts/example-bitmaps.sh            bakes with build/host/zelkan, building it if missing
#   ZELKAN=path/to/zelkan scripts/example-bitmaps.sh
set -euo pipefail
cd "$(dirname "$0")/.."

zelkan="${ZELKAN:-build/host/zelkan}"
if [ -z "${ZELKAN:-}" ] && [ ! -x "$zelkan" ]; then
  "$(pwd)/scripts/deps.sh"
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)" --target zelkan
fi

for scene in examples/bitmaps/sources/*.json; do
  name="$(basename "$scene" .json)"
  "$zelkan" --quiet bake "$scene" -o "examples/bitmaps/$name.png" --size 128 --depth 8
  echo "examples/bitmaps/$name.png"
done
