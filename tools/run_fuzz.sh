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
# The corpus copies and the files the targets write (TMPDIR) lie in memory when the
# machine has a tmpfs at /dev/shm: the targets' whole-file writes flush to disk, and a
# wait for the disk would cost most of an input.
work=$( { [ -d /dev/shm ] && [ -w /dev/shm ] && mktemp -d -p /dev/shm kv_fuzz.XXXXXX; } 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tmp"
export TMPDIR="$work/tmp"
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
