#!/usr/bin/env bash
# Configures (once) and builds the build trees under build/.
#   bash scripts/build.sh                 all three trees
#   bash scripts/build.sh win native      only those
# Trees: native (host g++, Debug), native-san (the same with ASan+UBSan),
#        win (mingw-w64 cross build, run under Wine).
# Every requested tree is attempted; the exit status is non-zero if any failed.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${JOBS:-2}

if command -v ninja >/dev/null; then GENERATOR=Ninja; else GENERATOR="Unix Makefiles"; fi

SAN_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

tree_args() {
  case $1 in
    native)
      echo -DCMAKE_BUILD_TYPE=Debug ;;
    native-san)
      printf '%s\n' -DCMAKE_BUILD_TYPE=Debug \
        "-DCMAKE_C_FLAGS=$SAN_FLAGS" "-DCMAKE_CXX_FLAGS=$SAN_FLAGS" \
        "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" ;;
    win)
      printf '%s\n' "-DCMAKE_TOOLCHAIN_FILE=$ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS=-g -DCMAKE_CXX_FLAGS=-g ;;
    *)
      echo "build.sh: unknown tree '$1' (native, native-san, win)" >&2; return 1 ;;
  esac
}

build_tree() {
  local tree=$1 dir=$ROOT/build/$1 args
  args=$(tree_args "$tree") || return 1
  # A tree counts as configured once a build file exists; cmake re-runs
  # itself from the build step when a CMakeLists.txt changes.
  if [[ ! -f $dir/build.ninja && ! -f $dir/Makefile ]]; then
    echo "== configure $tree"
    local gen=()
    [[ -f $dir/CMakeCache.txt ]] || gen=(-G "$GENERATOR")
    mapfile -t args <<<"$args"
    cmake -S "$ROOT" -B "$dir" "${gen[@]}" "${args[@]}" || return 1
  fi
  echo "== build $tree"
  cmake --build "$dir" --parallel "$JOBS"
}

trees=("$@")
((${#trees[@]})) || trees=(native native-san win)

failed=()
for t in "${trees[@]}"; do
  build_tree "$t" || failed+=("$t")
done

if ((${#failed[@]})); then
  echo "build.sh: FAILED: ${failed[*]}" >&2
  exit 1
fi
