#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed copy from an unrelated working
# directory, with no content folder named: it must find its content beside itself, never in the
# sources, and write nothing into the prefix.
#   installed_run.sh <build-dir>
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
unset VARNHOLT_ASSETS
export XDG_DATA_HOME="$work/xdg"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/varnholt share/varnholt/assets/index.json share/applications/varnholt.desktop \
  share/icons/hicolor/{64x64,128x128,256x256}/apps/varnholt.png \
  share/metainfo/games.varnholt.Varnholt.metainfo.xml share/doc/varnholt/README.md; do
  [ -s "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
for size in 64 128 256; do
  python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); sys.exit(d[:8]!=b"\x89PNG\r\n\x1a\n" or struct.unpack(">II",d[16:24])!=(int(sys.argv[2]),)*2)' \
    "$prefix/share/icons/hicolor/${size}x${size}/apps/varnholt.png" "$size" ||
    { echo "icon ${size}x${size} is not a ${size}-pixel PNG"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/varnholt.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$prefix/share/metainfo/games.varnholt.Varnholt.metainfo.xml" >/dev/null
fi
grep -qx 'Exec=varnholt' "$prefix/share/applications/varnholt.desktop"
grep -q '^Categories=.*Game;' "$prefix/share/applications/varnholt.desktop"

before="$(cd "$prefix" && find . | sort)"
mkdir "$work/elsewhere" && cd "$work/elsewhere"
game="$prefix/bin/varnholt"

out="$("$game" --headless --autoplay --frames 300 --seed 3 2>&1)" || { echo "$out"; exit 1; }
if ! grep -q "Activate: WorldPlunder" <<<"$out" || grep -q "error:" <<<"$out"; then
  echo "$out"; echo "the first start did not reach the first battle"; exit 1
fi
[ -d "$XDG_DATA_HOME/varnholt" ] || { echo "no saves in the data folder"; exit 1; }
"$game" --check-assets | grep -q "check-assets: [0-9]* assets, 0 faults"
[ "$before" = "$(cd "$prefix" && find . | sort)" ] || { echo "the run wrote into the prefix"; exit 1; }
[ -z "$(ls -A "$work/elsewhere")" ] || { echo "the run wrote into the working directory"; exit 1; }

# With the installed content gone the sources are not a fallback: one line, exit 1.
mv "$prefix/share/varnholt/assets" "$work/moved"
if err="$("$game" --check-assets 2>&1)"; then echo "ran without content"; exit 1; fi
expected="varnholt: no readable content folder (index.json): looked in '$prefix/share/varnholt/assets' (installed)"
[ "$err" = "$expected" ] || { echo "unexpected: $err"; exit 1; }
# A named folder is used as it is.
"$game" --assets "$work/moved" --check-assets | grep -q ", 0 faults"
VARNHOLT_ASSETS="$work/moved" "$game" --check-assets | grep -q ", 0 faults"
echo "installed run passed"
