#!/bin/sh
# The installed program runs from any working folder with the tables, layouts and default
# scenario installed beside it; the log lines of a race show with --verbose alone.
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cmake --install "$build" --prefix "$dir/prefix" > /dev/null
cd /
"$dir/prefix/bin/kart" > "$dir/out" 2> "$dir/err"
grep -q "^> show standings" "$dir/out"
[ "$(wc -l < "$dir/out")" -le 40 ] || { echo "the default scenario prints more than 40 lines"; exit 1; }
! grep -q "^log:" "$dir/err"
"$dir/prefix/bin/kart" race level_1_1 --verbose 2>&1 >/dev/null | grep -q "^log: enter gold"
# A scenario finds its files beside it, whatever the working folder: here the installed
# online example, copied next to a scenario that names it.
mkdir "$dir/play"
cp "$dir/prefix/share/kart/scenarios/online/world.json" "$here/online_beside.kart" "$dir/play/"
"$dir/prefix/bin/kart" play "$dir/play/online_beside.kart" --quiet
# A name that only the source tree holds is not read from there.
printf 'online world tests/scenarios/online/world.json\n' > "$dir/play/source.kart"
! "$dir/prefix/bin/kart" play "$dir/play/source.kart" --quiet 2> "$dir/err"
grep -q "cannot read $dir/play/tests/scenarios/online/world.json" "$dir/err"
# The layouts of tests are none of the installed game's pages.
printf 'show pages\n' | "$dir/prefix/bin/kart" shell > "$dir/pages"
grep -q "^main_page$" "$dir/pages"
! grep -q "test_" "$dir/pages"
