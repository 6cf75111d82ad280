#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing. With --art, also those that rebuild assets/.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config ccache mold clang-format
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libbullet-dev libglm-dev libopenal-dev libsndfile1-dev
    libfreetype-dev libraqm-dev fonts-inter fonts-noto-core
    libtinygltf-dev libstb-dev libsqlite3-dev nlohmann-json3-dev libboost1.81-dev
    libcurl4-openssl-dev libcpp-httplib-dev libspdlog-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
)
if [[ ${1:-} == --art ]]; then
    packages+=(blender python3-numpy librsvg2-bin vorbis-tools flac optipng)
fi

missing=()
for package in "${packages[@]}"; do
    if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

as_root=(env DEBIAN_FRONTEND=noninteractive)
if ((EUID != 0)); then
    as_root=(sudo "${as_root[@]}")
fi

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -q -y --no-install-recommends "${missing[@]}"
