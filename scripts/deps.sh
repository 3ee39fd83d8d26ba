#!/usr/bin/env bash
# Installs the Debian 12 packages that the build and the program need, if missing.
# With --tests: also those that the tests, fuzzing and benchmarks need.
set -euo pipefail
pkgs=(
  g++
  cmake
  ninja-build
  pkg-config
  qt6-base-dev
  libicu-dev
  tzdata
  libfontconfig-dev
  qt6-translations-l10n
  fonts-liberation2
  fonts-dejavu-core
  librsvg2-bin
)
test_pkgs=(
  libgtest-dev
  libbenchmark-dev
  libical-dev
  desktop-file-utils
  appstream
  man-db
  groff-base
  dpkg-dev
  file
  lintian
  poppler-utils
  xvfb
  xauth
  xdotool
  dbus-daemon
  at-spi2-core
  python3-pyatspi
  clang
  libclang-rt-14-dev
  locales
)
[ "${1:-}" = "--tests" ] && pkgs+=("${test_pkgs[@]}")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
