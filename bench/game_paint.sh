#!/usr/bin/env bash
# The game's painting in real windows against a minimal Qt program's: the CPU
# the game spends on a click on the map that places a unit (alternating
# between two of its countries, so no two clicks make a double-click), on a
# resize repaint (the window maximised and back), and while it waits; and the
# same clicks and resizes in bench/paint_baseline, which repaints the same
# areas from one image. CPU is read from /proc (every thread, in ns).
# Usage: bench/game_paint.sh [BUILD] [CLICKS] [RESIZES]
# SCREEN=WxH (default 1600x1000) sizes the X screen; QT_SCALE_FACTOR scales both programs.
set -euo pipefail
build=$(realpath "${1:-build}")
game=${GAME:-$build/kavlor}  # GAME= measures another build of the game the same way
clicks=${2:-400}
resizes=${3:-20}
here=$(dirname "$0")
X_SCREEN=${SCREEN:-1600x1000}x24
. "$here/../tests/desktop/x_session.sh"
x_start
export KAVLOR_MACHINE=$X_TMP/machine
scale=${QT_SCALE_FACTOR:-1}

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{t += $1} END {printf "%d\n", t}'; }
per_ms() { awk -v ns="$1" -v n="$2" 'BEGIN {printf "%.3f", ns / n / 1e6}'; }

# A war where the Red Army places units, with more to place than the clicks.
headless() { "$game" --headless --seed 1; }
war=$X_TMP/war.kwar
printf 'press optPlr1\npress cmdSetupOk\ntick 4200\nsave %s\nstate\nquit\n' "$war" | headless >"$X_TMP/setup.json"
read -r army mine other < <(tail -n 2 "$X_TMP/setup.json" | head -1 | python3 -c '
import json, sys
s = json.load(sys.stdin)
a = s["currentArmy"]
own = [c + 1 for c, o in enumerate(s["owner"]) if o == a]
print(a, own[0], own[-1])')
[ "$army" = 1 ] || x_fail "the Red Army does not place first"
where() {  # the map pixel a headless click on country C uses
  printf 'open %s\nclick %s\nstate\nquit\n' "$war" "$1" | headless | tail -n 1 |
    python3 -c 'import json, sys; print(*json.load(sys.stdin)["mouse"])'
}
read -r ax ay < <(where "$mine")
read -r bx by < <(where "$other")
mkdir -p "$XDG_STATE_HOME/kavlor"
"$build/bench/placing_war" "$war" "$XDG_STATE_HOME/kavlor/last-war.kwar" 30000

# "Maximised": the whole screen but for the title bar; back: the size it had.
screen=${SCREEN:-1600x1000}
maximise() {
  if [ "$2" = add ]; then
    xdotool windowmove "$1" 0 0 windowsize "$1" "${screen%x*}" $((${screen#*x} - 30))
  else
    xdotool windowsize "$1" "${normal_size[@]}"
  fi
}
size_of() { xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}'; }
width_of() { xwininfo -id "$1" | awk '/Width:/ {print $2}'; }
width_is() { [ "$(width_of "$1")" "$2" "$3" ]; }
# Maximised and back RESIZES times, each time waiting for the new size.
toggle_sizes() {
  local window=$1 normal=$2 i
  for i in $(seq "$resizes"); do
    maximise "$window" add
    x_until "the window maximised" width_is "$window" -gt "$normal"
    maximise "$window" remove
    x_until "the window back" width_is "$window" -eq "$normal"
  done
}
idle_ms() {
  local before
  before=$(cpu_ns "$1")
  sleep 3
  per_ms $(($(cpu_ns "$1") - before)) 3  # per second
}

x_run "$game"
x_wait "Kavlor Set Up" >/dev/null
x_until "the splash to close" x_no_splash
main=$(x_wait "Kavlor Set Up")
x_key "$main" alt+f
x_until "the File menu" x_popup_menu kavlor
xdotool key r
main=$(x_wait Kavlor)
# The map's drawing area starts after the menu bar, 24 pixels in and inside Map1's border.
menu=$(($(xwininfo -id "$main" | awk '/Height:/ {print $2}') - 546 * scale))
point() { echo $(((24 + 2 + $1) * scale)) $((menu + (2 + $2) * scale)); }
# Every click has arrived once the File menu opened after them has.
menu_sync() {
  xdotool key alt+f
  x_until "the File menu" x_popup_menu kavlor
  xdotool key Escape
  x_until "the File menu to close" x_not_popup
}
x_not_popup() { ! x_popup_menu kavlor; }
game_clicks() {
  local n=$1 i before
  before=$(cpu_ns "$X_APP")
  for ((i = 0; i < n; i += 2)); do
    xdotool mousemove --window "$main" $(point "$ax" "$ay") click 1 \
      mousemove --window "$main" $(point "$bx" "$by") click 1
  done
  menu_sync
  echo $(($(cpu_ns "$X_APP") - before))
}
normal=$(width_of "$main")
read -r -a normal_size < <(size_of "$main")
maximise "$main" add
x_until "the window maximised" width_is "$main" -gt "$normal"
x_focus "$main"
xdotool key ctrl+0        # the map at actual size, as before it could be zoomed; fitted below
game_clicks 2 >/dev/null  # the first paint of each picture is not what is measured
x_shot "game-paint-before"
sync_only=$(game_clicks 0)
with_clicks=$(game_clicks "$clicks")
x_shot "game-paint-after"
game_click=$(per_ms $((with_clicks - sync_only)) "$clicks")
game_idle=$(idle_ms "$X_APP")
# The same clicks on the map fitted to the maximised window (View, Fit to Window).
xdotool key alt+v
x_until "the View menu" x_popup_menu kavlor
xdotool key f
read -r width height < <(size_of "$main")
fit=$(awk -v w=$((width - 17 - 24)) -v h=$((height - menu - 17)) 'BEGIN {z = w / 745; if (h / 529 < z) z = h / 529; print z}')
point() { awk -v x="$1" -v y="$2" -v z="$fit" -v m="$menu" -v s="$scale" 'BEGIN {printf "%d %d\n", (24 + (2 + x + 0.5) * z) * s, m + (2 + y + 0.5) * z * s}'; }
game_clicks 2 >/dev/null
fit_sync=$(game_clicks 0)
fit_clicks=$(game_clicks "$clicks")
x_shot "game-paint-fitted"
fit_click=$(per_ms $((fit_clicks - fit_sync)) "$clicks")
maximise "$main" remove
x_until "the window back" width_is "$main" -eq "$normal"
before=$(cpu_ns "$X_APP")
toggle_sizes "$main" "$normal"
game_resize=$(per_ms $(($(cpu_ns "$X_APP") - before)) $((2 * resizes)))
kill "$X_APP"
wait "$X_APP" 2>/dev/null || true

# The same clicks and sizes in the minimal program.
x_run "$build/bench/paint_baseline" "$((clicks + 2))" "24x13,177x105" \
  "$((normal_size[0] / scale))x$((normal_size[1] / scale))"
base=$(x_wait "Paint baseline")
bnormal=$(width_of "$base")
read -r -a normal_size < <(size_of "$base")
maximise "$base" add
x_until "the window maximised" width_is "$base" -gt "$bnormal"
x_focus "$base"
xdotool mousemove --window "$base" 100 100 click 1 mousemove --window "$base" 300 300 click 1
before=$(cpu_ns "$X_APP")
for ((i = 0; i < clicks; i += 2)); do
  xdotool mousemove --window "$base" 100 100 click 1 mousemove --window "$base" 300 300 click 1
done
x_wait "Paint baseline done" >/dev/null
base_click=$(per_ms $(($(cpu_ns "$X_APP") - before)) "$clicks")
base_idle=$(idle_ms "$X_APP")
base=$(x_find "Paint baseline done")
maximise "$base" remove
x_until "the window back" width_is "$base" -eq "$bnormal"
before=$(cpu_ns "$X_APP")
toggle_sizes "$base" "$bnormal"
base_resize=$(per_ms $(($(cpu_ns "$X_APP") - before)) $((2 * resizes)))
kill "$X_APP"

echo "screen ${SCREEN:-1600x1000}, scale $scale; $clicks clicks, $resizes times maximised and back"
printf '%-28s %10s %10s %7s\n' "CPU ms" game minimal ratio
row() { printf '%-28s %10s %10s %7s\n' "$1" "$2" "$3" "$(awk -v a="$2" -v b="$3" 'BEGIN {if (b > 0) printf "%.1f", a / b; else print "-"}')"; }
row "a click on the map" "$game_click" "$base_click"
row "a click, map fitted ($(awk -v z="$fit" 'BEGIN {printf "%d", z * 100}') %)" "$fit_click" "$base_click"
row "a resize repaint" "$game_resize" "$base_resize"
row "idle, per second" "$game_idle" "$base_idle"
