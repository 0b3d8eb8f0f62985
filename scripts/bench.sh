#!/usr/bin/env bash
# Builds the Windows tree and runs the benchmarks under Wine; they print
# their figures and ratios.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"

bash scripts/install-deps.sh
bash scripts/build.sh win
source scripts/wine-env.sh
wine_env_start --headless
wine build/win/bench/outline_bench.exe
