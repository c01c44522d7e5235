#!/usr/bin/env bash
# Setup's cost in real windows against its silent run, on Kavlor's own medium:
# the CPU time of a whole installation through the wizard (under Xvfb with a
# window manager, driven by xdotool) and of `--silent`, each the median of
# RUNS runs, and the CPU Setup uses while a question waits in the copy.
# Usage: bench/setup_windows.sh [BUILD-FOLDER] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-5}
here=$(dirname "$0")
. "$here/../tests/desktop/x_session.sh"
x_start

cpu_ticks() { local f; read -r -a f <"/proc/$1/stat"; echo $((f[13] + f[14])); }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
seconds() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.2f", t / hz}'; }

disk1=$X_TMP/media/DISK1
mkdir -p "$disk1" "$X_TMP/media/DISK2"
cp "$build/media/DISK1/SETUP.0" "$build/media/DISK1/SETUP.1" "$disk1/"
cp "$build/media/DISK2/SETUP.2" "$X_TMP/media/DISK2/"  # found beside the first
next=(314 291) readme=(145 162)

# Starts Setup on MACHINE and walks the wizard to the copy.
start_copy() {
  local wizard page
  x_run "$build/kavlor-setup" --machine "$1" --medium "$disk1"
  wizard=$(x_wait Welcome)
  for page in "Software License Agreement" Information "Choose Destination Location"; do
    x_click "$wizard" "${next[@]}"
    x_wait "$page" >/dev/null
  done
  x_click "$wizard" "${next[@]}"
  x_key "$(x_wait "Folder Does Not Exist")" Return
  x_wait "Select Program Folder" >/dev/null
  x_click "$wizard" "${next[@]}"
  x_wait "Start Copying Files" >/dev/null
  cpu_ticks "$X_APP" >"$X_TMP/before-copy"
  x_click "$wizard" "${next[@]}"
}

visible_install() {
  local wizard
  start_copy "$X_TMP/machine-$1"
  wizard=$(x_wait "Setup Complete")
  local ticks
  ticks=$(cpu_ticks "$X_APP")
  echo "$ticks $((ticks - $(cat "$X_TMP/before-copy")))" >"$X_TMP/figures"
  x_click "$wizard" "${readme[@]}"
  x_click "$wizard" "${next[@]}"
  x_wait_exit
  [ "$X_STATUS" = 0 ] || x_fail "the visible installation failed"
}

silent_install() {
  local machine=$X_TMP/machine-silent-$1
  /usr/bin/time -f "%U %S" -o "$X_TMP/time" "$build/kavlor-setup" --machine "$machine" --silent \
    --medium "$disk1" --no-run >/dev/null
  awk -v hz="$(getconf CLK_TCK)" '{printf "%d\n", ($1 + $2) * hz + 0.5}' "$X_TMP/time"
}

visible=() copy=() silent=()
for i in $(seq "$runs"); do
  visible_install "$i"
  read -r whole copying <"$X_TMP/figures"
  visible+=("$whole") copy+=("$copying")
  silent+=("$(silent_install "$i")")
done
v=$(printf '%s\n' "${visible[@]}" | median)
c=$(printf '%s\n' "${copy[@]}" | median)
s=$(printf '%s\n' "${silent[@]}" | median)
echo "visible installation: $(seconds "$v") s CPU, the copy from Next to the last page $(seconds "$c") s" \
  "(medians of $runs: ${visible[*]} / ${copy[*]} ticks)"
echo "silent installation:  $(seconds "$s") s CPU (median of $runs: ${silent[*]} ticks)"
awk -v v="$v" -v c="$c" -v s="$s" 'BEGIN {printf "ratio: whole %.2f, copy %.2f\n", v / s, c / s}'

# A question waits in the copy: the next disk is asked for, then Exit Setup.
rm -rf "$X_TMP/media/DISK2"
start_copy "$X_TMP/machine-idle"
disk=$(x_wait "Please Insert the Next Disk")
idle() {
  local before after
  before=$(cpu_ticks "$X_APP")
  sleep 5
  after=$(cpu_ticks "$X_APP")
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.1f%%", 100 * t / hz / 5}'
}
echo "idle while the next disk is asked for: $(idle)"
x_click "$disk" 330 158
x_wait "Exit Setup" >/dev/null
echo "idle while Exit Setup is asked: $(idle)"
kill "$X_APP"
