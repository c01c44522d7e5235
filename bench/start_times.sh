#!/usr/bin/env bash
# How fast the programs are ready: the CPU time from start to the first
# `state` answer of `kavlor-setup --headless` against a silent installation of
# a one-file medium, and of `kavlor --headless` against `kavlor --version`
# (the cost of loading the program at all). Runs are paired (one of each in
# turn) and the medians compared. Usage: bench/start_times.sh [BUILD] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-21}
work=$(mktemp -d "${TMPDIR:-/tmp}/kavlor-start.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/data-dirs XDG_STATE_HOME=$work/state

mkdir -p "$work/files"
echo "the one file" >"$work/files/one.txt"
# A stand-in for the uninstaller, which is never run here: mksetup would add
# the real one, and the measure would be of its size.
echo "uninstaller" >"$work/files/uninstal"
cat >"$work/medium.txt" <<'MEDIUM'
[Setup]
ProductName = One
ProductVersionName = One 1.0
DefaultFolderName = One
MinNtVersion = 3.51
MinWindowsVersion = 4.0
Uninstallable = yes
[Files]
Source: files/one.txt; Dest: {app}\one.txt; Time: 2026-12-01 12:00:00
Source: files/uninstal; Dest: {win}\Uninstal.exe; Flags: sharedfile; Time: 2026-12-01 12:00:00
MEDIUM
"$build/mksetup" "$work/medium.txt" -o "$work/cd" >/dev/null

# The CPU milliseconds (user + system) of this shell's children in a file
# that `times` wrote: `times` runs in this shell itself (a subshell would
# count only its own children), and nothing else runs between the two.
children_ms() {
  tail -n 1 "$1" | awk '{
    total = 0
    for (i = 1; i <= 2; ++i) { split($i, t, /[ms]/); total += t[1] * 60000 + t[2] * 1000 }
    printf "%d\n", total }'
}
# The CPU milliseconds of one run of a command line (a fresh machine each time).
cpu_ms() {
  rm -rf "$work/machine"
  times >"$work/before"
  eval "$1" >/dev/null 2>&1 </dev/null || true
  times >"$work/after"
  echo $(($(children_ms "$work/after") - $(children_ms "$work/before")))
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

headless_setup="'$build/kavlor-setup' --headless --machine '$work/machine' --medium '$work/cd' <<<state"
silent_setup="'$build/kavlor-setup' --machine '$work/machine' --silent --medium '$work/cd' --no-run --no-icons"
headless_game="'$build/kavlor' --headless <<<state"
game_version="'$build/kavlor' --version"

: >"$work/a"
: >"$work/b"
: >"$work/c"
: >"$work/d"
for _ in $(seq "$runs"); do
  cpu_ms "$headless_setup" >>"$work/a"
  cpu_ms "$silent_setup" >>"$work/b"
  cpu_ms "$headless_game" >>"$work/c"
  cpu_ms "$game_version" >>"$work/d"
done
a=$(median <"$work/a") b=$(median <"$work/b") c=$(median <"$work/c") d=$(median <"$work/d")
awk -v a="$a" -v b="$b" -v c="$c" -v d="$d" -v runs="$runs" 'BEGIN {
  printf "medians of %d paired runs, CPU ms\n", runs
  printf "kavlor-setup --headless to its first state  %4d   silent one-file install %4d   ratio %.2f\n", a, b, a / b
  printf "kavlor --headless to its first state         %4d   kavlor --version        %4d   ratio %.2f\n", c, d, c / d }'
