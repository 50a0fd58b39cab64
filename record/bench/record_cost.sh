#!/usr/bin/env bash
# What keeping a record costs a run: a program's whole scripted run (by default lab1's, 179
# lines of transcript, every line flushed to the three files) N times without and with
# PROBLAB_RECORD, each run in a fresh directory alike holding the FILEs the run reads (the
# record goes into rec/ there, with its copies of them).
#   record/bench/record_cost.sh build/bin [N [PROGRAM KEYS-FILE [FILE...]]]
set -euo pipefail
bin=$(cd "$1" && pwd)
n=${2:-200}
program=${3:-lab1}
keys=${4:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/lab1/tests/data/full_run.keys}
shift $(($# < 4 ? $# : 4))
files=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
runs() {  # RECORD(0/1)
  local start end i
  start=$(date +%s%N)
  for ((i = 0; i < n; i++)); do
    mkdir "$scratch/$i"
    if [ ${#files[@]} -gt 0 ]; then cp "${files[@]}" "$scratch/$i/"; fi
    if [ "$1" = 1 ]; then
      (cd "$scratch/$i" && PROBLAB_CLOCK=10:20:30.40 PROBLAB_RECORD=rec "$bin/$program" <"$keys" >/dev/null)
    else
      (cd "$scratch/$i" && PROBLAB_CLOCK=10:20:30.40 "$bin/$program" <"$keys" >/dev/null)
    fi
  done
  end=$(date +%s%N)
  rm -rf "${scratch:?}"/*
  echo $(((end - start) / n / 1000))
}
plain=$(runs 0)
recorded=$(runs 1)
echo "$program full run, mean of $n: $plain us plain, $recorded us recorded, $((recorded - plain)) us for the record"
