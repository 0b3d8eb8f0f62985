#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program under Wine.
#   bash scripts/run.sh              Rufkin, the toy dog
#   bash scripts/run.sh installer    Movano, its installer
# With a working $DISPLAY the program opens there.  Without one it runs in a
# private Xvfb, and a screenshot is saved to build/screenshots/.  Either way
# the script stays until the program ends or Ctrl-C.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"

case ${1:-rufkin} in
  rufkin) stage=build/win/stage/rufkin exe=rufkin.exe shot=rufkin-running.png name=Rufkin ;;
  installer) stage=build/win/stage/media exe=Movano.exe shot=movano-running.png name=Movano ;;
  *) echo "usage: bash scripts/run.sh [installer]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
bash scripts/build.sh win

if [[ ! -f $stage/$exe ]]; then
  echo "run.sh: $stage/$exe does not exist: the build staged no $name yet." >&2
  exit 1
fi

# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh

app_pid=
cleanup() {
  if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  wine_env_stop
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

headless=1
if [[ -n ${DISPLAY:-} ]] && xdotool getdisplaygeometry >/dev/null 2>&1; then
  headless=
fi
wine_env_start

# The program finds its data files (barking.wav, the payload) in its
# working directory.
(cd "$stage" && exec wine "./$exe") &
app_pid=$!

if [[ -n $headless ]]; then
  # Wine tags each X window with its process id.
  window=
  for ((i = 0; i < 150; i++)); do
    window=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1) || true
    [[ -n $window ]] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.2
  done
  if ! kill -0 "$app_pid" 2>/dev/null; then
    rc=0
    wait "$app_pid" || rc=$?
    app_pid=
    echo "run.sh: $exe ended (exit code $rc) before showing a window." >&2
    exit 1
  fi
  [[ -n $window ]] || echo "run.sh: no window of $exe seen yet; taking the screenshot anyway." >&2
  sleep 1   # let it finish painting
  mkdir -p build/screenshots
  full=build/screenshots/.screen.png
  import -window root "$full"
  out=build/screenshots/$shot
  geometry=
  if [[ -n $window ]]; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # Some room around the window; ImageMagick clips at the screen's edge.
    margin=24
    x=$((X > margin ? X - margin : 0))
    y=$((Y > margin ? Y - margin : 0))
    geometry=$((WIDTH + 2 * margin))x$((HEIGHT + 2 * margin))+$x+$y
  fi
  if [[ -n $geometry ]]; then
    convert "$full" -crop "$geometry" +repage "$out"
  else
    convert "$full" -trim +repage "$out"
  fi
  rm -f "$full"
  echo "Screenshot: $ROOT/$out"
  echo "$name is running in a virtual display ($DISPLAY). Press Ctrl-C to stop."
else
  echo "$name is running on display $DISPLAY. Close it or press Ctrl-C to stop."
fi

rc=0
wait "$app_pid" || rc=$?
app_pid=
exit "$rc"
