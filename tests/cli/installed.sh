#!/bin/sh
# The installed program runs from any working folder with the tables, layouts and default
# scenario installed beside it; the log lines of a race show with --verbose alone.
set -eu
build=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cmake --install "$build" --prefix "$dir/prefix" > /dev/null
cd /
"$dir/prefix/bin/kart" > "$dir/out" 2> "$dir/err"
grep -q "^> show standings" "$dir/out"
[ "$(wc -l < "$dir/out")" -le 40 ] || { echo "the default scenario prints more than 40 lines"; exit 1; }
! grep -q "^log:" "$dir/err"
"$dir/prefix/bin/kart" race level_1_1 --verbose 2>&1 >/dev/null | grep -q "^log: enter gold"
