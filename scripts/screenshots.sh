#!/usr/bin/env bash
# Takes the screenshots in docs/ the way a user sees the programs: each one
# started from its folder on a plain desktop in a virtual display.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"
DESKTOP_COLOUR='#3b6e8f'
MARGIN=24

bash scripts/install-deps.sh
bash scripts/build.sh win
source scripts/wine-env.sh
wine_env_start --headless
# A full-screen backdrop stands in for the desktop behind the windows.
convert -size 1x1 "xc:$DESKTOP_COLOUR" "$ROOT/build/backdrop.png"
display -backdrop -background "$DESKTOP_COLOUR" -geometry +10000+10000 "$ROOT/build/backdrop.png" &
backdrop=$!
trap 'kill $backdrop 2>/dev/null; wine_env_stop' EXIT
sleep 1

# Geometry "WxH+X+Y" of the largest top-level X window of a Windows program.
window_geometry() {
  xwininfo -root -tree | awk -v exe="\"$1\"" '$0 ~ exe { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) print $i }' |
    sort -t x -k1,1nr | head -n 1
}

wait_for_window() {
  local exe=$1 tries=100 geometry
  while ((tries-- > 0)); do
    geometry=$(window_geometry "$exe")
    if [[ -n $geometry && ${geometry%%x*} -gt 50 ]]; then
      sleep 1  # let it paint
      return 0
    fi
    sleep 0.1
  done
  echo "screenshots.sh: no window of $exe appeared" >&2
  return 1
}

# Saves the screen around the program's window, with a margin of desktop
# on every side (the windows open at the screen's corner).
shoot() {
  local exe=$1 out=$2 geometry w h x y
  geometry=$(window_geometry "$exe")
  IFS='x+' read -r w h x y <<<"$geometry"
  import -window root -crop "$((w + x + MARGIN))x$((h + y + MARGIN))+0+0" +repage miff:- |
    convert - -background "$DESKTOP_COLOUR" -splice "${MARGIN}x${MARGIN}" "$out"
  echo "screenshots.sh: wrote $out"
}

# The toy, started from its folder.
(cd build/win/stage/rufkin && wine rufkin.exe) &
wait_for_window rufkin.exe
shoot rufkin.exe docs/rufkin.png
wineserver -k
wine_env_server

# The installer, then its success message after an install to the Desktop
# (the picker opens on the Desktop; Enter accepts it).
(cd build/win/stage/media && wine Movano.exe) &
wait_for_window movano.exe
shoot movano.exe docs/movano.png
xdotool key Return   # Continue is the default button
sleep 2
xdotool key Return   # the picker's OK, on the Desktop
sleep 4
shoot movano.exe docs/movano-success.png
xdotool key Return
wait
