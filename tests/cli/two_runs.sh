#!/bin/sh
# A second run on the same save folder starts from the first run's save: its race loads
# the save before anything writes it, and the gold of the first run is kept.
set -eu
kart=$1 scenarios=$2/tests/cli
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$kart" --quiet --save-dir "$dir" play "$scenarios/first_run.kart"
# Options after the subcommand, as a person types them.
"$kart" play "$scenarios/second_run.kart" --save-dir "$dir" --quiet
"$kart" race level_1_1 --save-dir "$dir" --quiet >/dev/null
grep -q '"gold": 350' "$dir/save.json"
