#!/bin/sh
# Many scenarios in one run: a line each, a summary and the worst status; each on a save
# folder of its own. And a session typed into the shell, recorded and played again.
set -eu
kart=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/many" "$dir/saves"
printf 'start\nsave\nexpect save gold = 150\n' > "$dir/many/a_pass.kart"
printf 'expect save gold = 1\n' > "$dir/many/b_fail.kart"
printf 'frames x\n' > "$dir/many/c_bad.kart"
printf 'not a scenario\n' > "$dir/many/notes.txt"
status=0
"$kart" play "$dir/many" --save-dir "$dir/saves" > "$dir/out" || status=$?
cat "$dir/out"
[ "$status" -eq 2 ] || { echo "status $status, not the worst (2)"; exit 1; }
grep -qx "PASS a_pass.kart" "$dir/out"
grep -qx "FAIL b_fail.kart: $dir/many/b_fail.kart:1: save gold: expected 1, got 150" "$dir/out"
grep -q "^FAIL c_bad.kart: .*c_bad.kart:1: the frame count must be a whole number" "$dir/out"
grep -Eqx "1 passed, 2 failed in [0-9]+\.[0-9][0-9] s" "$dir/out"
[ "$(wc -l < "$dir/out")" -eq 4 ] || { echo "notes.txt is no scenario"; exit 1; }
# Each scenario kept its save in a folder of its own.
[ -f "$dir/saves/a_pass/save.json" ]
# Files and folders mixed, in the order given: the worst status is that of a failed expect.
status=0
"$kart" play "$dir/many/a_pass.kart" "$dir/many/b_fail.kart" > "$dir/out" || status=$?
[ "$status" -eq 1 ] || { echo "status $status, not 1"; exit 1; }
grep -Eqx "1 passed, 1 failed in [0-9]+\.[0-9][0-9] s" "$dir/out"
# One file keeps the plain output.
"$kart" play "$dir/many/a_pass.kart" > "$dir/out"
grep -qx "> expect save gold = 150" "$dir/out"
# The shell's accepted lines, recorded, play again as a scenario; a refused line is left out.
printf 'start\nfly\nearn gold 20\nexpect save gold = 1\nexpect save gold = 170\n' |
  "$kart" shell --record "$dir/session.kart" > /dev/null 2>&1 || true
printf 'start\nearn gold 20\nexpect save gold = 170\n' > "$dir/want.kart"
cmp "$dir/session.kart" "$dir/want.kart"
"$kart" play "$dir/session.kart" --quiet
