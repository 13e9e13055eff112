#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, when
# they are missing. Runs as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev
  libsqlite3-dev sqlite3
  zlib1g-dev  # the PDFs' streams compressed
  libgtest-dev libgmock-dev
  fonts-liberation
  # the reports' fonts: fontconfig finds a face for the characters the
  # report's face lacks, HarfBuzz shapes and subsets it; the faces of Han
  # (Noto Sans/Serif CJK) and Tamil (Noto Sans Tamil UI, without the Latin
  # Noto Sans that would become the machine's sans-serif)
  libfontconfig-dev libharfbuzz-dev
  fonts-noto-cjk fonts-noto-ui-core
  libspreadsheet-parseexcel-perl
  poppler-utils
  # the window-session tests (Python): a virtual X server, a small window
  # manager, X input, window geometry and screenshots, and libfaketime, which
  # starts the programs of a walk on a clock that reads the walk's day
  python3 xvfb openbox xdotool x11-utils imagemagick faketime
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
