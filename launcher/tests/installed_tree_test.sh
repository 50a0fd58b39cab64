#!/usr/bin/env bash
# installed_tree_test.sh CMAKE BUILD_DIR PROGRAM_DIR BIN_DIR: installs the build into a scratch
# prefix, moves the tree elsewhere, and runs works through its problab from a third directory:
# the same transcripts and files as the programs of the build tree, and nothing read from it.
set -euo pipefail
cmake=$1 build=$2 programdir=$3 bindir=$4
scratch=$(mktemp -d "${TMPDIR:-/tmp}/problab-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved
problab=$prefix/$bindir/problab
[ -x "$problab" ] || fail "no $bindir/problab"
for p in fittext fitgraph vargen lab1 lab3 lab5 lab6 lab7; do
  [ -x "$prefix/$programdir/$p" ] || fail "no $programdir/$p"
  [ ! -e "$prefix/$bindir/$p" ] || fail "$p is on the PATH of the tree"
done
for page in problab problab-lab3; do
  [ -f "$prefix/share/man/man1/$page.1.gz" ] || fail "no manual page $page"
done

export LC_ALL=C.UTF-8 PROBLAB_CLOCK=10:20:30.40 PROBLAB_GRAPHICS=none
# One run: in a fresh directory, through problab or the build tree's own program.
session() { # how dir program keys
  local how=$1 dir=$2 program=$3 keys=$4 code=0
  mkdir -p "$dir"
  if [ "$how" = installed ]; then
    (cd "$dir" && printf '%b' "$keys" | "$problab" "$program" >out 2>err) || code=$?
  else
    (cd "$dir" && printf '%b' "$keys" | "$build/bin/$program" >out 2>err) || code=$?
  fi
  echo "$code" >"$dir/code"
}
compare() { # program keys
  session installed "$scratch/run-i-$1" "$1" "$2"
  session build "$scratch/run-b-$1" "$1" "$2"
  diff -r "$scratch/run-b-$1" "$scratch/run-i-$1" >&2 || fail "$1 differs from the build tree"
}
compare vargen '7\nn'
compare lab1 '5\n3\n1\n'
compare lab7 '\n\n1\nabc\n'
code=0
"$problab" lab7 --bogus >/dev/null 2>&1 || code=$?
[ "$code" = 2 ] || fail "lab7 did not pass on exit code 2"
[ -s "$scratch/run-i-vargen/7Ideal" ] || fail "vargen wrote no 7Ideal"
"$problab" lab3 --version | grep -qx "lab3 (problab .*)" || fail "lab3 --version"
"$problab" | grep -q "lab6" || fail "the list has no lab6"
[ -x "$prefix/$programdir/problab-class" ] || fail "no $programdir/problab-class"
"$problab" class init "$scratch/class" | grep -Eq "^ +[0-9]{4}(-[0-9]{4}){3}$" ||
  fail "problab class init printed no code"
[ -d "$scratch/class/variants" ] || fail "problab class init made no variants/"
echo "installed tree: the works run through problab as from the build tree"
