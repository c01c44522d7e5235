#!/usr/bin/env bash
# The user's settings in real windows: the window maximised and the map
# zoomed by the keys come back at the next start from
# $XDG_CONFIG_HOME/kavlor/kavlor.conf; a damaged file gets a message, is kept
# beside as kavlor.conf.damaged and written anew. Usage: settings_kept.sh KAVLOR [SHOTS-FOLDER].
set -euo pipefail
game=$1
X_SHOTS=${2:-}
X_SCREEN=1600x1000x24
. "$(dirname "$0")/x_session.sh"
x_start
export KAVLOR_MACHINE=$X_TMP/machine
conf=$XDG_CONFIG_HOME/kavlor/kavlor.conf
maximised() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
two_named_kavlor() { [ "$(xdotool search --onlyvisible --name '^Kavlor' | wc -l)" -ge 2 ]; }
quit() {
  x_key "$1" ctrl+x
  x_until "the question" two_named_kavlor
  xdotool key Return
  x_wait_exit
  [ "$X_STATUS" = 0 ] || x_fail "the game ended with $X_STATUS"
}
start() {
  x_run "$game"
  main=$(x_wait "Kavlor Set Up")
  x_until "the splash to close" x_no_splash
}

echo "== maximised and zoomed, then ended"
start
python3 "$(dirname "$0")/maximise.py" "$main" add
x_until "the window maximised" maximised "$main"
x_key "$main" ctrl+plus ctrl+plus
x_shot settings-zoomed
quit "$main"
grep -qx "zoom=250" "$conf" || x_fail "the zoom was not kept: $(cat "$conf")"

echo "== the next start"
start
maximised "$main" || x_fail "the window is not maximised again"
x_shot settings-restarted
quit "$main"
grep -qx "zoom=250" "$conf" || x_fail "the zoom did not come back"

echo "== a damaged file"
printf '[view]\nzoom=150\n\0\0\377' >"$conf"
start
box=$(x_wait Kavlor)
x_shot settings-damaged
x_key "$box" Return
x_wait_gone Kavlor
cmp -s "$conf.damaged" <(printf '[view]\nzoom=150\n\0\0\377') || x_fail "the damaged file was not kept"
grep -q "^zoom=fit-larger" "$conf" || x_fail "the settings were not written anew: $(cat "$conf")"
quit "$main"
echo "PASS"
