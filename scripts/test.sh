#!/usr/bin/env bash
# Installs what is missing, builds the three trees and runs every test:
# the native unit tests plainly and under ASan/UBSan, then the end-to-end
# tests under Wine in a private Xvfb.  Every stage runs even after a failure;
# the last line gives the totals and the exit status is non-zero if anything
# failed.
set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT" || exit 1

bash scripts/install-deps.sh || { echo "test.sh: installing the dependencies failed" >&2; exit 1; }

LOGS=$ROOT/build/test-logs
mkdir -p "$LOGS"

passed=0
failed=0
problems=()

# A stage that cannot produce test results counts as one failure, so the
# totals never look clean when something did not run.
problem() {
  problems+=("$1")
  failed=$((failed + 1))
}

# Seconds per stage, printed at the end to see where a run's time goes.
timings=()
stage_start=0
begin() { stage_start=$SECONDS; }
took() { timings+=("$1 $((SECONDS - stage_start))s"); }

declare -A built=()
for tree in native native-san win; do
  begin
  if bash scripts/build.sh "$tree"; then
    built[$tree]=1
  else
    problem "$tree: build failed"
  fi
  took "build-$tree"
done

run_ctest() {
  local tree=$1 log=$LOGS/ctest-$1.log rc line
  shift
  echo "== ctest $tree"
  begin
  ctest --test-dir "build/$tree" --output-on-failure "$@" 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  took "ctest-$tree"
  line=$(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  if [[ $line =~ ^([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+)$ ]]; then
    failed=$((failed + BASH_REMATCH[1]))
    passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
    ((rc == 0 || BASH_REMATCH[1] > 0)) || problem "$tree: ctest exited $rc"
  elif grep -q 'No tests were found' "$log" && ((rc == 0)); then
    echo "test.sh: no tests registered in build/$tree"
  else
    problem "$tree: ctest did not report results (exit $rc)"
  fi
}

# Sanitizer reports should say where; UBSan must abort the test, not warn.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export GTEST_COLOR=no

for tree in native native-san; do
  [[ -n ${built[$tree]:-} ]] && run_ctest "$tree"
done

if [[ -n ${built[win]:-} ]]; then
  # shellcheck source=scripts/wine-env.sh
  source scripts/wine-env.sh
  echo "== Wine environment"
  begin
  if wine_env_start --headless --sound; then
    took wine-setup
    # Verbose: the whole end-to-end suite is one ctest entry, and its
    # GoogleTest listing is the useful part of the log.
    run_ctest win --verbose
  else
    problem "win: the Wine environment could not be set up (logs in build/wine/logs)"
  fi
  wine_env_stop
fi

echo "test.sh: time per stage: ${timings[*]}"
for p in "${problems[@]}"; do
  echo "test.sh: FAILED: $p"
done
echo "$passed passed, $failed failed"
((failed == 0))
