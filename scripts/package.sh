#!/usr/bin/env bash
# Installs what is missing, builds what the package holds (the programs and what the install puts
# beside them, not the tests and benchmarks) and makes the Debian package of the tool set with
# CPack (configuration in cmake/Packaging.cmake). Prints the path of the .deb it made; install it
# with
#   sudo apt install ./<that path>
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh installables >&2
out=build/package
rm -rf "$out"
cpack --config build/CPackConfig.cmake -B "$out" >&2
debs=("$out"/*.deb)
if [ ! -f "${debs[0]}" ]; then
  echo "package.sh: cpack made no .deb in $out" >&2
  exit 1
fi
realpath "${debs[0]}"
