#!/usr/bin/env bash
# How long a teacher waits for a class: thirty records of seven works, made as students make
# them (each run reads the system's clock), some of them spoiled as a class may hand them in: a
# figure edited in a transcript, one in a page, one in a screen, a page deleted, a session cut
# short, a work copied from another, one made on another variant, one ended early, one whose
# clock was fixed with PROBLAB_CLOCK. Checked with one `problab check` command N times (the
# teacher's variant given with --files, the lesson with --lesson); prints the table of the first
# run and the mean time of a check.
#   record/bench/class_check.sh build/bin [N [OUT [JOBS]]]   (OUT keeps the class and its page;
#   JOBS replays at once, the machine's cores by default)
set -euo pipefail
bin=$(cd "$1" && pwd)
n=${2:-5}
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${3:-}
jobs=${4:+--jobs $4}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
class=${out:-$scratch}/class teacher=$scratch/teacher
mkdir -p "$class" "$teacher"
export LC_ALL=C.UTF-8 PROBLAB_GRAPHICS=none
unset PROBLAB_CLOCK

record() {  # NAME PROGRAM KEYS-FILE [FILE|FOLDER/...]
  local name=$1 program=$2 keys=$3 work f
  shift 3
  work=$(mktemp -d -p "$scratch")
  for f in "$@"; do
    if [ "${f%/}" != "$f" ]; then mkdir -p "$work/$f"; else cp "$f" "$work/"; fi
  done
  (cd "$work" && PROBLAB_RECORD="$class/$name" "$bin/$program" <"$keys" >/dev/null 2>&1) || true
  sleep 0.02  # students begin at their own times: no two first clocks alike by chance
}

keys=$scratch/keys
mkdir -p "$keys"
for program in lab1 lab3 lab6 lab7; do cp "$source/$program/tests/data/full_run.keys" "$keys/$program"; done
up=$'\e[A' down=$'\e[B'
printf '%s' "x${up}"$'\r'"22"$'\r'"z"$'\r\r'"5634"$'1\r'"7"$'100\r120\r2\rn80\r0.3\rnna'"${down}"$'\r' \
  >"$keys/lab5"
printf '1\n2\n2\n2\n2\n2\n2\n2\n3\n1\n1\nn2\nn3\ny2\n4\nres1\n2\ny1\nres1\ny3\nn0\ny' >"$keys/fittext"
printf '5\nxy7\nn' >"$keys/vargen"
printf '\n7\n50\n' >"$keys/short"
cp "$source/fitgraph/tests/data/variant2" "$teacher/2"
sed 's/1.742E-01/1.743E-01/' "$teacher/2" >"$scratch/2"

lesson_from=$(date '+%Y-%m-%d %H:%M')
i=0
for program in lab1 lab3 lab5 lab6 lab7; do
  for s in 1 2 3 4 5; do
    i=$((i + 1))
    record "$(printf 'student%02d-%s' $i "$program")" "$program" "$keys/$program"
  done
done
record student26-fittext fittext "$keys/fittext" "$teacher/2"
# Made on a variant that is not the teacher's.
record student27-fittext fittext "$keys/fittext" "$scratch/2"
# Ended early: the keys ran out.
record student28-lab3 lab3 "$keys/short"
# The clock fixed, as it is to reproduce another's figures.
(cd "$scratch" && PROBLAB_CLOCK=10:20:30.40 PROBLAB_RECORD="$class/student29-vargen" \
  "$bin/vargen" <"$keys/vargen" >/dev/null 2>&1) || true
# A work handed in twice.
cp -r "$class/student02-lab1" "$class/student30-lab1"
lesson_to=$(date -d '+1 minute' '+%Y-%m-%d %H:%M')

# A figure edited in a transcript, one in a page, one in a screen; a page deleted; a session
# cut short of its end.
# Whatever the figures came out as: the first one's last digit goes up by one.
edit() { perl -0pi -e 's/(\d\.\d\d)(\d)/$1 . (($2 + 1) % 10)/e' "$1"; }
edit "$class/student01-lab1/transcript.txt"
edit "$class/student06-lab3/report.html"
edit "$class/student11-lab5/screens.txt"
rm "$class/student16-lab6/report.html"
sed -i '$d' "$class/student21-lab7/session" && echo 'key Enterr' >>"$class/student21-lab7/session"

page=${out:-$scratch}/class.html
check=("$bin/problab" check $jobs --files "$teacher" --lesson "$lesson_from-$lesson_to" --html "$page"
  --csv "${out:-$scratch}/class.csv" "$class")
"${check[@]}" || true
start=$(date +%s%N)
for ((k = 0; k < n; k++)); do "${check[@]}" >/dev/null || true; done
end=$(date +%s%N)
echo "problab check of $(ls "$class" | wc -l) records, ${4:-$(nproc)} at once on $(nproc) cores, mean of $n: $(((end - start) / n / 1000000)) ms"
