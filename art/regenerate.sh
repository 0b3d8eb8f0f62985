#!/usr/bin/env bash
# Rebuild every bitmap and icon in art/generated/ from art/src/.
# The results are committed, so building the programs never needs these tools.
#
#   art/regenerate.sh                 rebuild (output is byte-identical run to run)
#   art/regenerate.sh --preview DIR   also write PNG previews to DIR
set -euo pipefail
cd "$(dirname "$0")"

# command -> Debian package that provides it
need=()
command -v rsvg-convert >/dev/null 2>&1 || need+=(librsvg2-bin)
command -v gs >/dev/null 2>&1 || need+=(ghostscript)
command -v python3 >/dev/null 2>&1 || need+=(python3)
# The title lettering is set in URW's chancery face.
[ -e /usr/share/fonts/type1/urw-base35/Z003-MediumItalic.t1 ] || need+=(fonts-urw-base35)

if [ ${#need[@]} -gt 0 ]; then
  echo "regenerate.sh: installing ${need[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${need[@]}" \
    || { "${sudo_cmd[@]}" apt-get update && "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${need[@]}"; }
fi

exec python3 tools/artgen.py "$@"
