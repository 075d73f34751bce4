#!/bin/sh
# A save folder that cannot be made: the save names the path and the reason, the
# scenario goes on, and the run ends with status 3.
set -u
kart=$1 scenarios=$2/tests/cli
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
: > "$dir/file"
"$kart" --quiet --save-dir "$dir/file/saves" play "$scenarios/first_run.kart" 2> "$dir/err"
status=$?
cat "$dir/err"
[ "$status" -eq 3 ] || { echo "status $status, not 3"; exit 1; }
grep -q "save not written: $dir/file/saves: the folder cannot be made: Not a directory" "$dir/err"
grep -q "first_run.kart: 2 saves were not written" "$dir/err"
