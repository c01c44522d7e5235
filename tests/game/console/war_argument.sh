#!/bin/sh
# `kavlor FILE` takes up a war as `open FILE` does: the same war, and for a
# file that cannot be opened the same refusal, on standard error, with exit
# status 1 and nothing played.
#
#   war_argument.sh KAVLOR
set -eu
kavlor=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'press cmdSetupOk\ntick 20000\nsave %s\n' "$scratch/war.kwar" | "$kavlor" --headless --seed 5 >/dev/null
[ -s "$scratch/war.kwar" ] || fail "no war was saved"

# The war given to the program is the war the console opens.
printf 'open %s\nstate\n' "$scratch/war.kwar" | "$kavlor" --headless --seed 9 >"$scratch/opened"
echo state | "$kavlor" --headless --seed 9 "$scratch/war.kwar" >"$scratch/given"
grep -q '"gameStateName":"stSetup"' "$scratch/given" && fail "the given war was not taken up"
cmp -s "$scratch/opened" "$scratch/given" || fail "the given war is not the opened one"

# Files that are no war: truncated, a byte changed, the magic of another
# file, empty, missing.
head -c 40 "$scratch/war.kwar" >"$scratch/truncated.kwar"
size=$(wc -c <"$scratch/war.kwar")
{ head -c $((size / 2)) "$scratch/war.kwar"; printf 'Z'; tail -c +$((size / 2 + 2)) "$scratch/war.kwar"; } \
  >"$scratch/changed.kwar"
printf '\211PNG\r\n\032\n' >"$scratch/foreign.kwar"
: >"$scratch/empty.kwar"
for name in truncated changed foreign empty missing; do
  file=$scratch/$name.kwar
  printf 'open %s\n' "$file" | "$kavlor" --headless >"$scratch/console"
  expected=$(sed -n 's/^{"error":"\(.*\)"}$/\1/p' "$scratch/console")
  [ -n "$expected" ] || fail "$name: the console opened it"
  status=0
  echo state | "$kavlor" --headless "$file" >"$scratch/out" 2>"$scratch/err" || status=$?
  [ "$status" = 1 ] || fail "$name: exit status $status, not 1"
  [ ! -s "$scratch/out" ] || fail "$name: the game went on: $(head -c 200 "$scratch/out")"
  [ "$(cat "$scratch/err")" = "kavlor: $expected" ] ||
    fail "$name: refused with \"$(cat "$scratch/err")\", not \"kavlor: $expected\""
done
echo "the given war is taken up and a damaged one refused"
