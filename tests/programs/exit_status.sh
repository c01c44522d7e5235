#!/usr/bin/env bash
# The exit status of every program, as their manual pages state it: 0 for
# --help and --version, 2 for a command line that cannot be used, the
# program's own statuses for what it then meets. Runs with a home, XDG folders
# and a machine of its own, all removed at the end.
# Usage: exit_status.sh KAVLOR KAVLOR-SETUP KAVLOR-UNINSTALL KAVLOR-MACHINE MKSETUP VERSION
set -uo pipefail
kavlor=$1 setup=$2 uninstall=$3 machine=$4 mksetup=$5 version=$6

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kavlor-exit-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/data-dirs"
chmod 700 "$scratch/runtime"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime XDG_DATA_DIRS=$scratch/data-dirs
for xdg in DATA CONFIG CACHE STATE; do export "XDG_${xdg}_HOME=$scratch/home/$xdg"; done
export KAVLOR_MACHINE=$scratch/machine QT_QPA_PLATFORM=offscreen
unset BROWSER KAVLOR_HOME_PAGE

# A picture written to a named pipe is refused, not waited on for ever.
fifo=$scratch/picture.png
mkfifo "$fifo"
printf '[Setup]\nProductName=Broken\n[Files]\nno such line\n' >"$scratch/broken.txt"
printf '[Setup]\nProductName=Unchecked\n' >"$scratch/unchecked.txt"  # reads, but fails the checks

# Expected status | program | arguments (split at blanks)
cases=(
  "0|$kavlor|--help"
  "0|$kavlor|--version"
  "2|$kavlor|--bogus"
  "2|$kavlor|--cards some"
  "2|$kavlor|--max 5"
  "2|$kavlor|--seed many"
  "2|$kavlor|--autoplay --armies 9"
  "1|$kavlor|--autoplay --seed 1 --turn-limit 3 --png $fifo"
  "1|$kavlor|--screenshot $fifo"
  "1|$kavlor|--show-help --screenshot $fifo"
  "0|$setup|--help"
  "0|$setup|--version"
  "2|$setup|--bogus"
  "2|$setup|--seed many"
  "0|$uninstall|--help"
  "0|$uninstall|--version"
  "2|$uninstall|--bogus"
  "2|$uninstall|"
  "2|$uninstall|/U only-two"
  "0|$machine|--help"
  "0|$machine|--version"
  "0|$machine|show"
  "2|$machine|"
  "2|$machine|frobnicate"
  "2|$machine|version xp"
  "0|$mksetup|--help"
  "0|$mksetup|--version"
  "2|$mksetup|"
  "2|$mksetup|--bogus"
  "2|$mksetup|$scratch/broken.txt"
  "2|$mksetup|$scratch/broken.txt -o $scratch/out --level 12"
  "1|$mksetup|$scratch/broken.txt -o $scratch/out"
  "1|$mksetup|$scratch/unchecked.txt -o $scratch/out"
)

failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r expected program arguments <<<"$row"
  read -ra args <<<"$arguments"
  # A bound, so that a program waiting for ever fails here instead of hanging.
  timeout 60 "$program" "${args[@]}" >"$scratch/out.txt" 2>"$scratch/err.txt" </dev/null
  status=$?
  name=$(basename "$program")
  if [[ $status != "$expected" ]]; then
    echo "FAIL: $name $arguments: exit status $status, expected $expected"
    sed 's/^/  /' "$scratch/err.txt" | head -5
    failures=$((failures + 1))
  elif [[ $arguments == --version ]] && ! grep -q "$version" "$scratch/out.txt"; then
    echo "FAIL: $name --version printed no version: $(head -1 "$scratch/out.txt")"
    failures=$((failures + 1))
  else
    echo "ok: $name $arguments -> $status"
  fi
done
exit $((failures > 0))
