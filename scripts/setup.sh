#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with.
# Only missing packages are installed, so running it again is quick and harmless.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libwxgtk3.2-dev libgtk-3-dev libfmt-dev libsqlite3-dev sqlite3
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-apps x11-utils imagemagick
  clang libclang-rt-14-dev
  libboost-dev rapidjson-dev
  time procps ccache
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
  nsis zip unzip
  dpkg-dev file desktop-file-utils appstream lintian man-db
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
