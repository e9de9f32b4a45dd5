#!/usr/bin/env bash
# Runs of the real executable against a hostile machine: hostile data folders, unwritable
# outputs, a display that cannot be reached. Usage: hostile_runs.sh <varnholt> <case> <work dir>
set -u
game=$1 case=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 2
fail() { echo "FAIL: $*"; exit 1; }
run() { timeout 60 "$game" "$@"; }

case $case in
seeded-runs-repeat)
    for d in a b; do
        run --headless --autoplay --frames 300 --seed 9 --data-dir "$d" >/dev/null 2>&1 || fail "run $d"
    done
    [ "$(ls a | grep -c '\.dat$')" -ge 5 ] || fail "not every record was written: $(ls a)"
    # The save files; the records beside them carry the time they were made.
    [ "$(cd a && ls *.dat*)" = "$(cd b && ls *.dat*)" ] || fail "two runs left different files"
    for f in $(cd a && ls *.dat*); do
        cmp -s "a/$f" "b/$f" || fail "two runs with the same seed left different save files"
    done
    for d in c e; do run --headless --frames 60 --data-dir "$d" >/dev/null 2>&1 || fail "run $d"; done
    [ -f c/User.dat ] && [ -f e/User.dat ] || fail "no user record written"
    cmp -s c/User.dat e/User.dat && fail "two unseeded runs made the same user"
    ;;
linked-save-files)
    echo precious >victim
    mkdir data && ln -s "$PWD/victim" data/User.dat.tmp && ln "$PWD/victim" data/Settings.dat.tmp
    mkfifo data/Battle.dat data/Hub.dat.tmp data/Inventory.dat.bak
    run --headless --autoplay --frames 300 --seed 1 --data-dir data >out.txt 2>&1
    [ $? -eq 124 ] && fail "the run blocked"
    [ "$(cat victim)" = precious ] || fail "a write followed a link out of the data folder"
    for f in User Settings Battle Hub Inventory; do
        [ -f data/$f.dat ] && [ ! -L data/$f.dat ] || fail "data/$f.dat is not a regular file"
    done
    grep -q "Could not deserialize file (data/Battle.dat" out.txt || fail "the FIFO was not reported"
    run --check-saves --data-dir data >check.txt 2>&1
    [ $? -eq 124 ] && fail "--check-saves blocked"
    ;;
check-saves-not-a-folder)
    echo x >file
    for d in file /dev/null; do
        out=$(run --check-saves --data-dir "$d" 2>&1)
        [ $? -eq 1 ] || fail "--check-saves on $d did not fail"
        grep -qx "$d is not a folder" <<<"$out" || fail "no word that $d is not a folder: $out"
    done
    ;;
screenshot-dev-full)
    out=$(run --screenshot /dev/full --size 64x36 --frames 2 --data-dir data 2>&1)
    [ $? -eq 1 ] || fail "the failed screenshot did not end with exit code 1"
    [ "$(grep -c "error:" <<<"$out")" -eq 1 ] || fail "not one error line: $out"
    grep -q "error: Cannot write the screenshot /dev/full" <<<"$out" || fail "$out"
    grep -q "Screenshot written" <<<"$out" && fail "reported as written"
    [ -c /dev/full ] || fail "/dev/full was replaced"
    ;;
log-dev-full)
    out=$(run --headless --frames 2 --data-dir data --log /dev/full 2>&1)
    [ $? -eq 1 ] || fail "a log that could not be written did not end with exit code 1"
    grep -qx "error: cannot write the log file /dev/full: No space left on device" <<<"$out" || fail "$out"
    ;;
unreachable-display)
    out=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:99 timeout 60 "$game" --frames 3 \
        --data-dir data 2>&1)
    [ $? -eq 0 ] || fail "$out"
    grep -q "Running headless: no display (cannot reach DISPLAY :99)" <<<"$out" || fail "$out"
    ;;
*) fail "unknown case $case" ;;
esac
echo "passed: $case"
