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
  fonts-dejavu-core fonts-liberation2 fonts-symbola fonts-unifont
  libfontconfig-dev libxcb1-dev x11-utils xdotool openbox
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

# Another program (automatic updates, a package manager window) may hold apt's or dpkg's lock.
# apt-get is told to wait for it, and the wait is said aloud; should apt-get still give up on
# the lock (older releases do so for `update`), it is asked again until the time is spent.
LOCK_WAIT=${HORTANA_APT_LOCK_WAIT:-300}
APT_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# Whether another program holds one of the locks (apt and dpkg take them with fcntl).
zamek_drzen() {
  command -v python3 >/dev/null 2>&1 || return 1
  $SUDO python3 - "${APT_LOCKS[@]}" <<'PY'
import fcntl, os, sys
for cesta in sys.argv[1:]:
    try:
        fd = os.open(cesta, os.O_RDWR)
    except OSError:
        continue
    try:
        fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except OSError:
        sys.exit(0)
    finally:
        os.close(fd)
sys.exit(1)
PY
}

apt_s_cekanim() {
  local konec=$((SECONDS + LOCK_WAIT)) chyby rc
  chyby=$(mktemp)
  while :; do
    if zamek_drzen; then
      echo "waiting for the package lock held by another program (up to $((konec - SECONDS)) s)..."
    fi
    local zbyva=$((konec - SECONDS))
    [ "$zbyva" -gt 0 ] || zbyva=1
    rc=0
    $SUDO apt-get -o DPkg::Lock::Timeout="$zbyva" "$@" 2> >(tee "$chyby" >&2) || rc=$?
    wait
    if [ "$rc" -eq 0 ]; then rm -f "$chyby"; return 0; fi
    if [ "$SECONDS" -lt "$konec" ] && grep -q -i -E "could not get lock|unable to acquire|unable to lock" "$chyby"; then
      echo "waiting for the package lock held by another program..."
      sleep 5
      continue
    fi
    rm -f "$chyby"
    return "$rc"
  done
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  export DEBIAN_FRONTEND=noninteractive
  apt_s_cekanim update
  apt_s_cekanim install -y --no-install-recommends "${missing[@]}"
fi
