#!/usr/bin/env bash
# Rebuilds the seed corpora of the fuzz targets from the repository's own files.
# Usage: fuzz/seed_corpus.sh [KART]   (KART: the runner, default build/debug/kart)
set -euo pipefail
cd "$(dirname "$0")/.."
kart=${1:-build/debug/kart}
corpus=fuzz/corpus

rm -rf "$corpus"/{save,data,scenario,layout,scene}
mkdir -p "$corpus"/{save,data,scenario,layout,scene}

# The save the default scenario leaves.
dir=$(mktemp -d)
"$kart" --quiet --save-dir "$dir" > /dev/null
cp "$dir/save.json" "$corpus/save/default_scenario.json"
rm -rf "$dir"
# And those the end-to-end scenarios leave.
for scenario in tests/scenarios/*.kart; do
  dir=$(mktemp -d)
  "$kart" --quiet --save-dir "$dir" play "$scenario" > /dev/null 2>&1 || true
  [ -f "$dir/save.json" ] && cp "$dir/save.json" "$corpus/save/$(basename "$scenario" .kart).json"
  rm -rf "$dir"
done

# Every data file, after the byte that picks it (the order of fuzz/fuzz_data.cpp).
files=$(sed -n '/kFiles = {/,/};/p' fuzz/fuzz_data.cpp | grep -o '"[a-z_]*\.json"' | tr -d '"')
i=0
for f in $files; do
  { printf "\\$(printf '%03o' "$i")"; cat "data/$f"; } > "$corpus/data/$f"
  i=$((i + 1))
done

cp scenarios/*.kart tests/scenarios/*.kart "$corpus/scenario/"
cp assets/layouts/*.json "$corpus/layout/"
cp assets/scenes/*.json "$corpus/scene/"
