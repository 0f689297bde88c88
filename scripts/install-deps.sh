#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need.
# Quick when everything is already there: apt is only called for what is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config mold
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-svg-dev qt6-multimedia-dev
  qt6-positioning-dev qt6-tools-dev qt6-translations-l10n qt6-webengine-dev
  libglu1-mesa-dev libgl-dev libegl-dev mesa-utils xvfb xauth
  libfreeimage-dev libemf2svg-dev libwebp-dev libjpeg62-turbo-dev zlib1g-dev libmuparser-dev libexif-dev
  libshp-dev libxlsxwriter-dev libminizip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  libfontconfig-dev libxcb1-dev x11-utils xdotool
  shared-mime-info libglib2.0-bin
  proj-bin libproj-dev python3-ezdxf python3-openpyxl libdxflib-dev poppler-utils gdal-bin shapelib
  libimage-exiftool-perl
  python3-matplotlib python3-shapely
  python3-odf unrtf unzip
  libcgal-dev libgmp-dev libmpfr-dev
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
