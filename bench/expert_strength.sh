#!/usr/bin/env bash
# How strong the expert computer player is: seeded wars of autoplay, the
# expert against one smart army (in either seat), against five smart armies
# and against five average ones (the expert in each seat in turn), under the
# default rules (fixed cards), with missions, without cards and with
# increasing cards. Prints the expert's share of the wars won per match and
# rule. Runs JOBS autoplay processes at once (6 unless given: the machine is
# shared).
# Usage: bench/expert_strength.sh [BUILD] [WARS] [JOBS]; SEED (default 1000)
# sets the first seed, to measure on other wars; RULES and MATCHES (words of
# the lists below) run only some of the cells.
set -euo pipefail
build=$(realpath "${1:-build}")
wars=${2:-400}
jobs=${3:-6}
seed=${SEED:-1000}
rules=${RULES:-fixed missions none increasing}
matches=${MATCHES:-1-smart 5-smart 5-average}
work=$(mktemp -d "${TMPDIR:-/tmp}/kavlor-strength.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config

# The armies with the expert in seat `seat` (1 to 6) and `rival` in the
# others, `count` armies in all.
armies() {
  local seat=$1 rival=$2 count=$3 list=() k
  for ((k = 1; k <= 6; k++)); do
    if ((k > count)); then list+=(0); elif ((k == seat)); then list+=(expert); else list+=("$rival"); fi
  done
  (IFS=,; echo "${list[*]}")
}

# One line per run: match, rule, seat, armies, seed, wars.
plan=$work/plan
: >"$plan"
for rule in $rules; do
  for match in $matches; do
    rival=${match#*-}
    count=$((${match%%-*} + 1))
    seats=$count
    per=$(((wars + seats - 1) / seats))
    for ((seat = 1; seat <= seats; seat++)); do
      # Chunks of 50 wars, each its own process.
      for ((first = 0; first < per; first += 50)); do
        n=$((per - first < 50 ? per - first : 50))
        echo "$match $rule $seat $(armies "$seat" "$rival" "$count") $((seed + first)) $n" >>"$plan"
      done
    done
  done
done

run() {
  local match=$1 rule=$2 seat=$3 armies=$4 seed=$5 n=$6 extra=()
  case $rule in
    missions) extra=(--missions) ;;
    none | increasing) extra=(--cards "$rule") ;;
  esac
  "$build/kavlor" --autoplay --seed "$seed" --wars "$n" --armies "$armies" "${extra[@]}" |
    jq -c --arg m "$match" --arg r "$rule" --argjson s "$seat" \
      'select(.war) | {match: $m, rule: $r, seat: $s, winner, how}'
}
export -f run
export build
xargs -P "$jobs" -L 1 bash -c 'run "$@"' _ <"$plan" >"$work/results" || true

jq -rs '
  group_by([.match, .rule]) | .[] |
  {match: .[0].match, rule: .[0].rule, wars: length,
   won: (map(select(.winner == .seat)) | length),
   open: (map(select(.winner == 0)) | length)} |
  "\(.match)\t\(.rule)\t\(.wars)\t\(.won)\t\(100 * .won / .wars | floor)%\t\(.open)"' "$work/results" |
  (echo -e "match\trule\twars\texpert won\tshare\tundecided"; sort) | column -t -s $'\t'
