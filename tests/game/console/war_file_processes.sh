#!/bin/sh
# A war saved by one run of the game and opened by another goes on as it
# would have in the first: the statistics and the whole war at the end are
# the same. The clock (each run starts its own at 0) and the setup panel's
# controls (a panel nobody opened) are left out of the comparison.
#
#   war_file_processes.sh KAVLOR
set -eu
kavlor=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

war_only() {
  sed -e 's/"clock":[0-9]*,//' -e 's/"controls":{.*},"countryColor"/"countryColor"/' "$1"
}

# $1: the armies made computers before Declare War; $2: what is played after the save.
compare() {
  setup=$1 after=$2
  { printf '%s' "$setup"; printf 'press cmdSetupOk\ntick 30000\nsave %s\n' "$scratch/war.kwar"
    printf '%s' "$after"; printf 'state\nstats\n'; } | "$kavlor" --headless --seed 3 >"$scratch/one"
  { printf 'open %s\n' "$scratch/war.kwar"; printf '%s' "$after"; printf 'state\nstats\n'; } |
    "$kavlor" --headless --seed 99 >"$scratch/two"
  if grep -q '"error"' "$scratch/one" "$scratch/two"; then
    echo "a command failed:"; grep '"error"' "$scratch/one" "$scratch/two"; exit 1
  fi
  war_only "$scratch/one" >"$scratch/one.war"
  war_only "$scratch/two" >"$scratch/two.war"
  if ! cmp -s "$scratch/one.war" "$scratch/two.war"; then
    echo "the war opened in a second run went another way"
    diff "$scratch/one.war" "$scratch/two.war" | head -c 2000
    exit 1
  fi
}

computers='press optAuto22
press optAuto23
press optAuto24
press optAuto25
press optAuto26
'
# Six computers to the end of the war, saved in the middle of an attack.
compare "${computers}press optAuto21
" 'tick 3000000
'
grep -q '"gameStateName":"stFinished"' "$scratch/one.war" || { echo "the war did not end"; exit 1; }
# A human among computers, who clicks the map and the cards on the way.
compare "$computers" 'tick 20000
click 5
cards 10
tick 200000
click 7
tick 200000
'
echo "the opened wars went on as the saved ones"
