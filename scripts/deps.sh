#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the tool set need; only the
# missing ones, so a second run costs nothing.
set -euo pipefail

packages=(
  cmake make g++            # the build
  clang-format              # the format check of the test command
  qt6-base-dev qt6-qpa-plugins fonts-dejavu-core   # the windows (and Qt's offscreen platform)
  libqt6svg6                # the windows' icons (SVG)
  qt6-serialport-dev        # the machine's list of serial ports (QSerialPortInfo)
  qt6-l10n-tools qt6-tools-dev  # the windows' translations (lupdate, lrelease, their CMake functions)
  qt6-translations-l10n     # Qt's own dialogs in the windows' languages (qtbase_*.qm)
  libgtest-dev              # the tests
  lpc21isp                  # the ISP tool the T/T2 download hands the port to
  libdvbv5-dev pkg-config   # the reader of DVBv5 files the editor's import uses
  libudev-dev               # libdvbv5's pkg-config file requires libudev's, which is not pulled in
  dtv-scan-tables           # the satellites' transponder tables the import offers (and tests read)
  xvfb xauth                # a virtual display for machines without one
  desktop-file-utils appstream shared-mime-info libxml2-utils man-db   # the install checks
  dpkg-dev file             # the Debian package (dpkg-shlibdeps, which needs file)
  clang libclang-rt-14-dev  # the fuzz targets (libFuzzer and Clang's sanitizers)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages: ${missing[*]}. Install them as root (apt-get install), or install sudo." >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
