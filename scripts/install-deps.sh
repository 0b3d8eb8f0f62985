#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those
# that are missing, so a second run costs a fraction of a second.
set -euo pipefail

PACKAGES=(
  cmake g++ ninja-build googletest libgtest-dev                 # native build and tests
  g++-mingw-w64-x86-64 mingw-w64-tools                          # cross build
  wine64 wine                                                   # recommends bring X extensions, fonts, sound
  xvfb xdotool imagemagick x11-utils                            # headless display, input, screenshots
  pulseaudio pulseaudio-utils sox                               # hearing what the programs play
  zip fonts-dejavu-core
)

# One dpkg-query for all: unknown packages print nothing, so they count as missing.
declare -A installed=()
while read -r pkg state; do
  [[ $state == "install ok installed" ]] && installed[$pkg]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)

missing=()
for pkg in "${PACKAGES[@]}"; do
  [[ -n ${installed[$pkg]:-} ]] || missing+=("$pkg")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "install-deps.sh: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  SUDO=(sudo)
fi

echo "install-deps.sh: installing ${missing[*]}"
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" </dev/null
