#!/usr/bin/env bash
# Runs a Windows program under the Wine environment that scripts/test.sh (or
# wine_env_start from scripts/wine-env.sh) prepared.  The program's exit code
# is this script's, so ctest sees the tests' verdict.
#   bash scripts/wine-exec.sh path/to/program.exe [args...]
set -euo pipefail

if [[ -z ${WINE_ENV_READY:-} || -z ${WINEPREFIX:-} || -z ${DISPLAY:-} ]]; then
  cat >&2 <<'MSG'
wine-exec.sh: the Wine environment is not set up (no prefix, display or server).
Run the tests with:   bash scripts/test.sh
or, for ctest alone:  source scripts/wine-env.sh && wine_env_start --headless --sound && ctest --test-dir build/win
MSG
  exit 2
fi
if [[ $# -lt 1 || ! -f $1 ]]; then
  echo "wine-exec.sh: no such program: ${1:-(none given)}" >&2
  exit 2
fi

exec wine "$@"
