#!/usr/bin/env bash
# Runs every fuzz target in <dir> on its seed corpus (fuzz/corpus/<target>) for a
# share of <seconds> in all; any crash, leak or sanitizer report fails the run.
set -euo pipefail
dir=$1
total=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
targets=()
for t in "$dir"/fuzz_*; do
  [ -x "$t" ] && targets+=("$t")
done
if [ "${#targets[@]}" -eq 0 ]; then
  echo "no fuzz targets in $dir" >&2
  exit 1
fi
each=$(( total / ${#targets[@]} ))
[ "$each" -ge 1 ] || each=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for t in "${targets[@]}"; do
  name=$(basename "$t")
  mkdir -p "$work/$name"
  if [ -d "$root/fuzz/corpus/$name" ]; then
    cp -r "$root/fuzz/corpus/$name/." "$work/$name/"
  fi
  echo "fuzzing $name for ${each}s"
  "$t" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$work/" "$work/$name" 2>"$work/$name.log" || {
      tail -50 "$work/$name.log"
      echo "fuzz target $name failed" >&2
      exit 1
    }
done
echo "fuzzing passed"
