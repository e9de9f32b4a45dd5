#!/usr/bin/env bash
# --version names the version and the commit the executable was built from.
#   version.sh <varnholt> <version> <source-dir>
set -euo pipefail
out="$("$1" --version)"
if commit="$(git -C "$3" rev-parse --short=12 HEAD 2>/dev/null)"; then
  [[ "$out" == "varnholt $2 (commit $commit)" || "$out" == "varnholt $2 (commit $commit, modified)" ]]
else
  [[ "$out" =~ ^varnholt\ $2\ \(commit\ ([0-9a-f]{12}|unknown)\)$ ]]
fi || { echo "unexpected: $out"; exit 1; }
