#!/bin/sh
# Rebuild art/generated/barking.wav from bark.py. Deterministic: running it
# again writes the same bytes.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../generated"
mkdir -p "$out"
python3 "$here/bark.py" "$out/barking.wav"
echo "wrote $(cd "$out" && pwd)/barking.wav"
