#!/usr/bin/env bash
# The automatic player plays whole battles: one line per battle, the closing summary, and two
# runs with the same seed leave the same lines and the same save files. A new player's first
# battles are the onboarding ones in order, scripted, and kept as completed by the records.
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
lines=$(grep -cE '^battle [0-9]+: [A-Za-z0-9]+ ended by (stars|countdown) after [0-9.]+ s; team [0-9]+; player [0-9]+ \(position [0-9]+ of [0-9]+\); gold \+[0-9]+; ship Ship[A-Za-z]+$' a.out)
[ "$lines" -eq "$battles" ] || fail "$lines battle lines for $battles battles: $(cat a.out)"
grep -qE "^autoplay: frames=[0-9]+ battles=$battles " a.out || fail "summary: $(tail -1 a.out)"
cmp -s <(grep '^battle ' a.out) <(grep '^battle ' b.out) || fail "two seeded runs told different battles"
[ "$(cd a && ls *.dat*)" = "$(cd b && ls *.dat*)" ] || fail "two runs left different files"
for f in $(cd a && ls *.dat*); do
    cmp -s "a/$f" "b/$f" || fail "two runs with the same seed left different save files ($f)"
done
# Left to choose for itself (no --battle), a new player plays the onboarding battles first.
chosen=yes
for option in "$@"; do [ "$option" = --battle ] && chosen=; done
if [ -n "$chosen" ]; then
    onboarding=$("$bin" --list-battles "$@" 2>/dev/null | awk '$2 == "onboarding" { print $1 }')
    firsts=$(printf '%s\n' "$onboarding" | head -n "$battles")
    played=$(grep '^battle ' a.out | sed -E 's/^battle [0-9]+: ([A-Za-z0-9]+) .*/\1/' | head -n "$(printf '%s\n' "$firsts" | wc -l)")
    [ "$played" = "$firsts" ] || fail "battles played: $played; onboarding battles: $firsts"
    # Their scripts ran: steps switched on and dialogue lines left, as the analytics outbox tells.
    for event in "Dialogue Line Complete" "Battle Progressive Activator Activated"; do
        grep -q "\"name\":\"$event\"" a/analytics.jsonl || fail "no \"$event\" event in the outbox"
    done
    if [ "$battles" -ge "$(printf '%s\n' "$onboarding" | wc -l)" ]; then
        # The records hold every onboarding battle as completed: the next start sails for the pool.
        cp -r a c && rm -f c/analytics.jsonl
        timeout 300 "$bin" --headless --autoplay --battles 1 --frames 2400 --seed 21 --data-dir c "$@" \
            >c.out 2>c.err || fail "run c exited $? ($(tail -3 c.err))"
        started=$(grep -o '"name":"Battle Start","properties":{"Battle Id":"[A-Za-z0-9]*"' c/analytics.jsonl |
                  sed -E 's/.*"Battle Id":"([A-Za-z0-9]*)"/\1/')
        [ -n "$started" ] || fail "the next start began no battle"
        printf '%s\n' "$onboarding" | grep -qx "$started" && fail "the records left $started to play again"
        grep -q '"event_token":"g7hd3v"' a/attribution.jsonl || fail "the finished tutorial was not reported"
    fi
fi
cat a.out
echo "autoplay battles passed"
