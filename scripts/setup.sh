#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs (only those missing).
set -euo pipefail
packages=(cmake ninja-build g++ ccache time pkg-config nlohmann-json3-dev zlib1g-dev libdeflate-dev libjemalloc-dev libgtest-dev libgmock-dev googletest libbenchmark-dev clang-14 libclang-rt-14-dev libsodium-dev libsqlite3-dev libpq-dev postgresql libcpp-httplib-dev libssl-dev openssl libzip-dev
          llvm-14 libirrlicht-dev libgl1-mesa-dri libfreetype-dev libpng-dev fonts-dejavu-core xvfb xauth
          libsdl2-mixer-dev libvorbis-dev fonts-font-awesome fonts-noto-color-emoji libasio-dev libnotify-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
