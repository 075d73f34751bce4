#!/bin/sh
# Tables and layouts given on the command line: a broken table stops start-up with the
# loader's message and status 2; a fixture layout folder is used in place of the game's.
set -u
kart=$1 source=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -r "$source/data" "$dir/data"
printf '{"broken": ' > "$dir/data/items.json"
"$kart" --data-dir "$dir/data" race level_1_1 2> "$dir/err"
status=$?
cat "$dir/err"
[ "$status" -eq 2 ] || { echo "status $status, not 2"; exit 1; }
grep -q "kart: broken game data: .*items.json" "$dir/err" || exit 1
"$kart" play "$source/tests/cli/fixture_assets.kart" --assets-dir "$source/tests/cli/assets" --quiet || exit 1
# A table folder that is not there is named as missing; a table that cannot be read gives
# the system's reason.
"$kart" --data-dir "$dir/no_such_folder" race level_1_1 2> "$dir/err"
[ $? -eq 2 ] || exit 1
grep -q "^kart: --data-dir $dir/no_such_folder: no such folder" "$dir/err" || exit 1
rm "$dir/data/items.json"
mkdir "$dir/data/items.json"
"$kart" --data-dir "$dir/data" race level_1_1 2> "$dir/err"
grep -q "items.json: cannot be read (it is a folder)" "$dir/err" || exit 1
