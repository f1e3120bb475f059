#!/bin/bash
# scripts/check-resources twice with a kept Wine prefix: the first run
# prepares it, the second finds it prepared and uses it as it is (a file
# left in it is still there, its preparation stamp untouched), and both
# check the English library. Prints how long each run took.
# usage: prefix_reuse.sh REPOSITORY
set -euo pipefail
repo=$1
work=$(mktemp -d /tmp/qidlg-reuse.XXXXXX)
trap 'rm -rf "$work"' EXIT
# A session of its own: its own display and the kept prefix, not the
# test run's.
unset WINEPREFIX KEEP_DISPLAY
export QI_KEPT_PREFIX=$work/wine-prefix

run() {
    local start=$SECONDS
    "$repo/scripts/check-resources" qidrsus.dll >"$work/out" 2>&1 || { cat "$work/out"; echo "FAIL: run $1 failed"; exit 1; }
    grep -q '^1 library, 0 errors' "$work/out" || { cat "$work/out"; echo "FAIL: run $1 did not check the library"; exit 1; }
    echo "run $1: $((SECONDS - start)) s"
}

run 1
stamp=$QI_KEPT_PREFIX/.derozar-prepared
[ -f "$stamp" ] || { echo "FAIL: the first run left no prepared prefix in $QI_KEPT_PREFIX"; exit 1; }
touch -d '2000-01-01' "$stamp"
echo kept >"$QI_KEPT_PREFIX/left-by-the-test"
run 2
[ -f "$QI_KEPT_PREFIX/left-by-the-test" ] || { echo "FAIL: the second run made the prefix anew"; exit 1; }
[ "$(stat -c %Y "$stamp")" = "$(date -d '2000-01-01' +%s)" ] || { echo "FAIL: the second run prepared the prefix again"; exit 1; }
echo "the second run reused the prepared prefix"
