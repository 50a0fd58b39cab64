#!/usr/bin/env bash
# How long a teacher waits for a class: thirty records of three works, each made with its own
# clock, some of them spoiled as a class may hand them in (a figure edited in the transcript,
# one in the page, a page deleted, a work copied from another, one made on another variant,
# one ended early), checked with one `problab check` command N times; prints the table of the
# first run and the mean time of a check.
#   record/bench/class_check.sh build/bin [N [OUT]]     (OUT keeps the class and its page)
set -euo pipefail
bin=$(cd "$1" && pwd)
n=${2:-5}
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
class=${out:-$scratch}/class teacher=$scratch/teacher
mkdir -p "$class" "$teacher"
export LC_ALL=C.UTF-8 PROBLAB_GRAPHICS=none

record() {  # NAME PROGRAM CLOCK KEYS-FILE [FILE...]
  local name=$1 program=$2 clock=$3 keys=$4 work
  shift 4
  work=$(mktemp -d -p "$scratch")
  if [ $# -gt 0 ]; then cp "$@" "$work/"; fi
  (cd "$work" && PROBLAB_CLOCK=$clock PROBLAB_RECORD="$class/$name" "$bin/$program" \
    <"$keys" >/dev/null 2>&1) || true
}

i=0
for program in lab1 lab3 lab7; do
  for s in 0 1 2 3 4 5 6 7 8; do
    i=$((i + 1))
    record "$(printf 'student%02d-%s' $i $program)" $program "10:1$s:0$s.$((10 + i))" \
      "$source/$program/tests/data/full_run.keys"
  done
done
# A figure edited in a transcript, one in a page, a page deleted.
sed -i '0,/[0-9]\.[0-9][0-9]/s//9.99/' "$class/student01-lab1/transcript.txt"
sed -i '0,/ [0-9]\.[0-9][0-9][0-9]/s// 9.999/' "$class/student10-lab3/report.html"
rm "$class/student19-lab7/report.html"
# A work handed in twice.
cp -r "$class/student02-lab1" "$class/student28-copy"
# A variant that is not the teacher's, and a work ended early.
cp "$source/fitgraph/tests/data/variant2" "$teacher/2"
sed 's/1.742E-01/1.743E-01/' "$teacher/2" >"$scratch/2"
printf '1\n2\n2\n2\n2\n2\n2\n2\n3\n1\n1\nn2\nn3\ny2\n4\nres1\n2\ny1\nres1\ny3\nn0\ny' >"$scratch/fittext.keys"
record student29-fittext fittext 10:20:00.00 "$scratch/fittext.keys" "$scratch/2"
printf '\n7\n50\n' >"$scratch/short.keys"
record student30-lab3 lab3 10:21:00.00 "$scratch/short.keys"

page=${out:-$scratch}/class.html
"$bin/problab" check --files "$teacher" --html "$page" "$class" || true
start=$(date +%s%N)
for ((k = 0; k < n; k++)); do
  "$bin/problab" check --files "$teacher" --html "$page" "$class" >/dev/null || true
done
end=$(date +%s%N)
echo "problab check of $(ls "$class" | wc -l) records on $(nproc) cores, mean of $n: $(((end - start) / n / 1000000)) ms"
