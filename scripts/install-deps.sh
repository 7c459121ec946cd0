#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need; quick when
# they are all there already.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev qt6-qpa-plugins
          libcups2-dev libsodium-dev libgtest-dev googletest fonts-dejavu-core)
# The tests also build the benchmark program (without running it).
if [ "${1:-}" = "--tests" ]; then
  packages+=(cups cups-bsd poppler-utils clang libbenchmark-dev)
fi
if [ "${1:-}" = "--bench" ]; then
  packages+=(libbenchmark-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
