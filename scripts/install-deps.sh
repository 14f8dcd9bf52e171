#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Does nothing when everything is present; otherwise runs apt-get update once
# and installs what is missing (root needed only then).
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-ttf-dev libfluidsynth-dev libglib2.0-dev libasound2-dev
  timgm6mb-soundfont fonts-ipafont-gothic fonts-ipafont-mincho
  libgtest-dev libbenchmark-dev
  xvfb xdotool x11-utils xrestop libx11-dev libxext-dev libxfixes-dev libxrandr-dev
  libxcb1-dev libwayland-dev libxkbcommon-dev
  openbox twm fluxbox icewm xfwm4 dbus-daemon weston xwayland sway sway-backgrounds wtype foot
  clang-format python3 gdb
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: run as root to install them:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
