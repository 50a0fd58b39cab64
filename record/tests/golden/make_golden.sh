#!/usr/bin/env bash
# Records the golden sessions that record_run_tests replays: one run of each program with
# scripted keys and a fixed clock, kept as a record folder here (its report.html and the
# pictures drawn for it left out: the tests take the page its replay makes,
# record/tests/golden_records.h, and a replay reads only the 640 x 200 pictures).
# The files named after the keys (a variant file) are placed in the run's working folder; the
# record keeps them in its files/ as it keeps whatever a student's program reads, and a replay
# finds them there. A record of a program's scripted full run keeps no transcript of its own:
# record_run_tests makes it from the program's tests/data/full_run.out (its lines without their
# trailing blanks) and what transcript.ref adds (the lines of its pictures, the lines broken
# where the screen was: the new lines of a plain diff); so a changed screen is recorded once,
# in full_run.out, before this script runs.
#   record/tests/golden/make_golden.sh build/bin     (writes anew every folder named below)
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source=$(cd "$here/../../.." && pwd)
up=$'\e[A' down=$'\e[B' esc=$'\e'

record() {  # NAME PROGRAM KEYS [FILE|FOLDER/...]; KEYS "@FILE" are the bytes of FILE
  local name=$1 program=$2 keys=$3
  shift 3
  local work
  work=$(mktemp -d)
  rm -rf "${here:?}/$name"
  local f
  for f in "$@"; do
    if [ "${f%/}" != "$f" ]; then mkdir -p "$work/$f"; else cp "$f" "$work/"; fi
  done
  if [ "${keys:0:1}" = @ ]; then keys=$(cat "${keys:1}"; echo .) && keys=${keys%.}; fi
  (cd "$work" && printf '%s' "$keys" |
    LC_ALL=C.UTF-8 PROBLAB_GRAPHICS=none PROBLAB_CLOCK=10:20:30.40 \
      PROBLAB_RECORD="$here/$name" "$bin/$program" >/dev/null 2>&1) || true
  rm -f "$here/$name/report.html" "$here/$name"/picture-*-1280x960.png
  sed -i 's/^date .*/date 2026-01-01 00:00:00/' "$here/$name/session"  # a replay reads no date
  rm -rf "$work"
  echo "$name: $(grep -c . "$here/$name/transcript.txt") lines, $(ls "$here/$name" | grep -c png) pictures"
}

refer() {  # NAME FOLDER: the record NAME of FOLDER's full run refers to its full_run.out
  local dir=$here/$1 full=$2/tests/data/full_run.out
  # The new lines of a plain diff: what the record's transcript adds to the program's own.
  { echo "from $full"; diff <(sed 's/ *$//' "$source/$full") "$dir/transcript.txt" | grep -Ev '^(< |---$)'; } \
    >"$dir/transcript.ref" || true
  rm "$dir/transcript.txt"
}

files=$(mktemp -d)
variant2=$files/2 rout=$files/Rout
cp "$source/fitgraph/tests/data/variant2" "$variant2"
printf 'out/\r\n' >"$rout"  # the result and stage files go into out/

record fittext-stages fittext $'1\n2\n2\n2\n2\n2\n2\n2\n3\n1\n1\nn2\nn3\ny2\n4\nres1\n2\ny1\nres1\ny3\nn0\ny' "$variant2"
record fitgraph-stages fitgraph $'1\n2\n2\n2\n2\n2\n2\n2\nq3\n1\n1\nn2\ny2\n1\nr1\n2\ny6\nr2\n4\nnx0\ny' \
  "$variant2" "$rout" out/
record vargen-variant vargen $'5\nxy7\nn'
record lab1-stages lab1 "@$source/lab1/tests/data/full_run.keys" && refer lab1-stages lab1
record lab3-two-passes lab3 "@$source/lab3/tests/data/full_run.keys" && refer lab3-two-passes lab3
record lab5-both-tasks lab5 "x${up}"$'\r'"22"$'\r'"z"$'\r\r'"5634"$'1\r'"7"$'100\r120\r2\rn80\r0.3\rnna'"${down}"$'\r'
record lab5-omega-square lab5 $'\r70\r401\r1\r2\r400\r0\ry2\r\r1e1\rN3\r0.3\rnY50\r0.4\rnn\r'
record lab6-three-tasks lab6 "@$source/lab6/tests/data/full_run.keys" && refer lab6-three-tasks lab6
record lab7-orders lab7 "@$source/lab7/tests/data/full_run.keys" && refer lab7-orders lab7
rm -rf "$files"
