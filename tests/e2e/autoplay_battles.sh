#!/usr/bin/env bash
# The automatic player plays whole battles: one line per battle, the closing summary, and two
# runs with the same seed leave the same lines and the same save files.
# autoplay_battles.sh VARNHOLT WORKDIR BATTLES [extra options]
set -u
bin="$1" work="$2" battles="$3"
shift 3
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$work" && mkdir -p "$work" && cd "$work" || fail "no work folder"
for d in a b; do
    timeout 600 "$bin" --headless --autoplay --battles "$battles" --seed 21 --data-dir "$d" "$@" \
        >"$d.out" 2>"$d.err" || fail "run $d exited $? ($(tail -3 "$d.err"))"
    grep -q "error:" "$d.err" && fail "run $d logged an error: $(grep -m1 error: "$d.err")"
done
lines=$(grep -cE '^battle [0-9]+: [A-Za-z0-9]+ ended by (stars|countdown) after [0-9.]+ s; team [0-9]+; player [0-9]+ \(position [0-9]+ of [0-9]+\); gold \+[0-9]+$' a.out)
[ "$lines" -eq "$battles" ] || fail "$lines battle lines for $battles battles: $(cat a.out)"
grep -qE "^autoplay: frames=[0-9]+ battles=$battles " a.out || fail "summary: $(tail -1 a.out)"
cmp -s <(grep '^battle ' a.out) <(grep '^battle ' b.out) || fail "two seeded runs told different battles"
[ "$(cd a && ls *.dat*)" = "$(cd b && ls *.dat*)" ] || fail "two runs left different files"
for f in $(cd a && ls *.dat*); do
    cmp -s "a/$f" "b/$f" || fail "two runs with the same seed left different save files ($f)"
done
cat a.out
echo "autoplay battles passed"
