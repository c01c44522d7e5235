#!/usr/bin/env bash
# Setup at scale: `kavlor-setup --silent` and `kavlor-uninstall --silent` on
# media of N files of 4 KB, against `tar -xzf` and `rm -rf` on the same files,
# CPU and wall time of each, and Setup's cost per file.
# Usage: bench/setup_scale.sh [BUILD-FOLDER] [N ...]   (default N: 10 100 1000)
set -euo pipefail
build=$(realpath "${1:-build}")
shift || true
counts=("${@:-10 100 1000}")
[ $# -eq 0 ] && counts=(10 100 1000)
work=$(mktemp -d "${TMPDIR:-/tmp}/kavlor-scale.XXXXXX")
trap 'rm -rf "$work"' EXIT

# CPU (user + system) and wall seconds of a command, as "cpu wall".
measure() {
  /usr/bin/time -f "%U %S %e" -o "$work/time" "$@" >/dev/null 2>&1
  awk '{printf "%.3f %.3f\n", $1 + $2, $3}' "$work/time"
}

printf "%7s  %-24s %-24s %-24s %-24s %s\n" files "setup cpu/wall s" "tar cpu/wall s" "uninstall cpu/wall s" \
  "rm -rf cpu/wall s" "setup/tar cpu, ms per file"
for n in "${counts[@]}"; do
  dir=$work/$n
  mkdir -p "$dir/files"
  {
    echo "[Setup]"
    echo "ProductName = Scale$n"
    echo "DefaultFolderName = Scale$n"
    echo "MinNtVersion = 3.51"
    echo "MinWindowsVersion = 4.0"
    echo "Uninstallable = yes"
    echo "[Files]"
  } >"$dir/medium.txt"
  for i in $(seq "$n"); do
    head -c 4096 /dev/urandom >"$dir/files/f$i.dat"
    echo "Source: files/f$i.dat; Dest: {app}\\f$i.dat; Time: 2026-12-01 12:00:00" >>"$dir/medium.txt"
  done
  "$build/mksetup" "$dir/medium.txt" -o "$dir/cd" >/dev/null
  tar -czf "$dir/files.tar.gz" -C "$dir" files

  read -r setup_cpu setup_wall < <(measure "$build/kavlor-setup" --machine "$dir/machine" --silent \
    --medium "$dir/cd" --no-run --no-icons)
  mkdir -p "$dir/untar"
  read -r tar_cpu tar_wall < <(measure tar -xzf "$dir/files.tar.gz" -C "$dir/untar")
  app="C:\\Program Files\\Scale$n"
  read -r un_cpu un_wall < <(measure "$build/kavlor-uninstall" --machine "$dir/machine" --silent \
    /U "$app\\UNINST0.000" "$app\\UNINST1.000")
  read -r rm_cpu rm_wall < <(measure rm -rf "$dir/untar")
  awk -v n="$n" -v sc="$setup_cpu" -v sw="$setup_wall" -v tc="$tar_cpu" -v tw="$tar_wall" \
    -v uc="$un_cpu" -v uw="$un_wall" -v rc="$rm_cpu" -v rw="$rm_wall" 'BEGIN {
      printf "%7d  %-24s %-24s %-24s %-24s %.1fx, %.2f\n", n, sc "/" sw, tc "/" tw, uc "/" uw, rc "/" rw,
             sc / (tc > 0 ? tc : 0.001), 1000 * sc / n }'
  rm -rf "$dir"
done
