#!/usr/bin/env bash
# Setup at scale: `kavlor-setup --silent` and `kavlor-uninstall --silent` on
# media of N files of 4 KB, against `tar -xzf` and `rm -rf` on the same files:
# CPU and wall time of each, their ratios, Setup's cost per file and its
# largest memory, and (with strace) the system calls of each per file. Then
# the same for Kavlor's own medium (BUILD/media).
# Usage: bench/setup_scale.sh [BUILD-FOLDER] [N ...]   (default N: 10 100 1000)
set -euo pipefail
build=$(realpath "${1:-build}")
shift || true
counts=("${@:-10 100 1000}")
[ $# -eq 0 ] && counts=(10 100 1000)
work=$(mktemp -d "${TMPDIR:-/tmp}/kavlor-scale.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The machine's menu folders go here, never into the real home.
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/data-dirs XDG_STATE_HOME=$work/state

# The system calls a command makes, all its processes counted (strace -c);
# "-" without strace.
calls() {
  if ! command -v strace >/dev/null; then
    echo -
    return
  fi
  strace -f -c -o "$work/strace" "$@" >/dev/null 2>&1
  awk '$NF == "total" { print $4 }' "$work/strace"
}

# CPU (user + system) and wall seconds and the largest memory (MiB) of a
# command, as "cpu wall mib".
measure() {
  /usr/bin/time -f "%U %S %e %M" -o "$work/time" "$@" >/dev/null 2>&1
  awk '{printf "%.3f %.3f %.1f\n", $1 + $2, $3, $4 / 1024}' "$work/time"
}

# One line of figures: what Setup and its uninstaller cost against tar and rm,
# and (for N files) the system calls of each per file.
report() {
  awk -v n="$1" -v sc="$2" -v sw="$3" -v mem="$4" -v tc="$5" -v tw="$6" -v uc="$7" -v uw="$8" -v rc="$9" \
    -v rw="${10}" -v scalls="${11:--}" -v ucalls="${12:--}" \
    'function ratio(a, b) { return a / (b > 0 ? b : 0.005) }
     function per(c) { return c == "-" || n !~ /^[0-9]+$/ ? "-" : sprintf("%.1f", c / n) } BEGIN {
      printf "%8s  %5.2f/%5.2f  %5.2f/%5.2f  %5.1fx/%5.1fx  %5.2f/%5.2f  %5.2f/%5.2f  %5.1fx  %6.1f  %6.3f  %5s/%5s\n",
             n, sc, sw, tc, tw, ratio(sc, tc), ratio(sw, tw), uc, uw, rc, rw, ratio(uc, rc), mem,
             n ~ /^[0-9]+$/ ? 1000 * sc / n : 0, per(scalls), per(ucalls) }'
}

printf "%8s  %11s  %11s  %13s  %11s  %11s  %6s  %6s  %6s  %11s\n" files "setup s" "tar s" "setup/tar" \
  "uninst. s" "rm -rf s" "un/rm" "MiB" "ms/file" "calls/file"
printf "%8s  %11s  %11s  %13s  %11s  %11s  %6s  %6s  %6s  %11s\n" "" "cpu/wall" "cpu/wall" "cpu/wall" "cpu/wall" \
  "cpu/wall" "cpu" "setup" "cpu" "setup/un."
for n in "${counts[@]}"; do
  dir=$work/$n
  mkdir -p "$dir/files"
  {
    echo "[Setup]"
    echo "ProductName = Scale$n"
    echo "ProductVersionName = Scale$n 1.0"
    echo "DefaultFolderName = Scale$n"
    echo "MinNtVersion = 3.51"
    echo "MinWindowsVersion = 4.0"
    echo "Uninstallable = yes"
    echo "[Files]"
    # A stand-in for the uninstaller, which the benchmark runs from the build:
    # mksetup would add the real one, and its size would be measured.
    echo "Source: uninstal; Dest: {win}\\Uninstal.exe; Flags: sharedfile; Time: 2026-12-01 12:00:00"
  } >"$dir/medium.txt"
  echo "uninstaller" >"$dir/uninstal"
  for i in $(seq "$n"); do
    head -c 4096 /dev/urandom >"$dir/files/f$i.dat"
    echo "Source: files/f$i.dat; Dest: {app}\\f$i.dat; Time: 2026-12-01 12:00:00" >>"$dir/medium.txt"
  done
  "$build/mksetup" "$dir/medium.txt" -o "$dir/cd" >/dev/null
  tar -czf "$dir/files.tar.gz" -C "$dir" files

  read -r setup_cpu setup_wall setup_mib < <(measure "$build/kavlor-setup" --machine "$dir/machine" --silent \
    --medium "$dir/cd" --no-run --no-icons)
  mkdir -p "$dir/untar"
  read -r tar_cpu tar_wall _ < <(measure tar -xzf "$dir/files.tar.gz" -C "$dir/untar")
  app="C:\\Program Files\\Scale$n"
  read -r un_cpu un_wall _ < <(measure "$build/kavlor-uninstall" --machine "$dir/machine" --silent \
    /U "$app\\UNINST0.000" "$app\\UNINST1.000")
  read -r rm_cpu rm_wall _ < <(measure rm -rf "$dir/untar")
  # Again on a machine of its own, counting the system calls.
  setup_calls=$(calls "$build/kavlor-setup" --machine "$dir/counted" --silent --medium "$dir/cd" --no-run \
    --no-icons)
  un_calls=$(calls "$build/kavlor-uninstall" --machine "$dir/counted" --silent \
    /U "$app\\UNINST0.000" "$app\\UNINST1.000")
  report "$n" "$setup_cpu" "$setup_wall" "$setup_mib" "$tar_cpu" "$tar_wall" "$un_cpu" "$un_wall" "$rm_cpu" "$rm_wall" \
    "$setup_calls" "$un_calls"
  rm -rf "$dir"
done

# Kavlor's own medium: what it installs, packed by tar, is the comparison.
if [ -d "$build/media/DISK1" ]; then
  dir=$work/kavlor
  mkdir -p "$dir/cd" "$dir/untar"
  cp "$build"/media/DISK*/SETUP.* "$dir/cd/"
  read -r setup_cpu setup_wall setup_mib < <(measure "$build/kavlor-setup" --machine "$dir/machine" --silent \
    --medium "$dir/cd" --no-run --no-icons)
  tar -czf "$dir/files.tar.gz" -C "$dir/machine/drive_c/Program Files" Kavlor
  read -r tar_cpu tar_wall _ < <(measure tar -xzf "$dir/files.tar.gz" -C "$dir/untar")
  app="C:\\Program Files\\Kavlor"
  read -r un_cpu un_wall _ < <(measure "$build/kavlor-uninstall" --machine "$dir/machine" --silent \
    /U "$app\\UNINST0.000" "$app\\UNINST1.000")
  read -r rm_cpu rm_wall _ < <(measure rm -rf "$dir/untar")
  report kavlor "$setup_cpu" "$setup_wall" "$setup_mib" "$tar_cpu" "$tar_wall" "$un_cpu" "$un_wall" "$rm_cpu" "$rm_wall"
fi
