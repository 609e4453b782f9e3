#!/usr/bin/env bash
# Installs everything Delvyn needs to build, play and test, from Debian's packages.
# Safe to run again: apt skips what is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev clang-format clang-tidy
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  vorbis-tools
  libcurl4-openssl-dev libsodium-dev libsqlite3-dev sqlite3
  nlohmann-json3-dev libboost-dev libcpp-httplib-dev libssl-dev
  libpq-dev postgresql postgresql-contrib
  fonts-dejavu-core fonts-dejavu-extra python3
)
# Node.js is only needed for the icon package; keep a Node.js that is already there.
if ! command -v npm >/dev/null 2>&1; then PACKAGES+=(nodejs npm); fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "All Debian packages already installed."
fi

# Icon art for the built-in pictures (pinned version; CC BY 3.0).
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -f "$here/package.json" ] && [ ! -f "$here/node_modules/@iconify-json/game-icons/icons.json" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
