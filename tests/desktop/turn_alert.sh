#!/usr/bin/env bash
# The turn alert in real windows: a joined player's window that is not the
# active one when the war gives its army the turn asks for attention (the
# window manager's attention state, read with xprop) and the desktop shows a
# notification (a notification server on a private D-Bus session hears it).
# The host is headless, driven through a pipe; its computers play Red's turn.
# Usage: turn_alert.sh KAVLOR PYTHON [SHOTS-FOLDER].
set -euo pipefail
game=$1
python=$2
X_SHOTS=${3:-}
here=$(dirname "$0")
. "$here/x_session.sh"
x_start

bus_stop() {
  exec 7>&- 2>/dev/null || true
  local pid
  for pid in ${X_APPS:-} ${BUS:-}; do kill "$pid" 2>/dev/null || true; done
  for pid in ${X_APPS:-} ${BUS:-}; do wait "$pid" 2>/dev/null || true; done
  x_stop
}
trap bus_stop EXIT
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$X_TMP/bus" >"$X_TMP/dbus.log" 2>&1 &
BUS=$!
x_until "the D-Bus session" test -s "$X_TMP/bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$X_TMP/bus")
"$python" "$here/notifications.py" "$X_TMP/notified" >"$X_TMP/notifications.log" 2>&1 &
X_APPS="${X_APPS:-} $!"
x_until "the notification server" grep -q ready "$X_TMP/notified"

echo "== a headless host seats Green"
mkfifo "$X_TMP/host.in"
"$game" --headless --seed 3 --host --remote 2 <"$X_TMP/host.in" >"$X_TMP/host.out" 2>"$X_TMP/host.err" &
X_APPS="$X_APPS $!"
exec 7>"$X_TMP/host.in"
x_until "the host's invitation" grep -q '"host"' "$X_TMP/host.out"
port=$(grep -o '"port":[0-9]*' "$X_TMP/host.out" | head -1 | cut -d: -f2)
code=$(grep -o '"2":"[^"]*"' "$X_TMP/host.out" | head -1 | cut -d'"' -f4)

echo "== Green joins from a window, which then goes to the background"
x_run "$game" --join "127.0.0.1:$port" --code "$code"
window=$(x_wait_of "$X_APP" "Kavlor: The Green Army")
xmessage -geometry 300x100+500+400 "another program" &
X_APPS="$X_APPS $!"
other=$(x_wait "xmessage")
x_focus "$other"
if xprop -id "$window" WM_HINTS _NET_WM_STATE | grep -qi "urgen\|DEMANDS_ATTENTION"; then x_fail "urgent before its turn"; fi

echo "== the host declares the war: Red, a computer, plays first, then it is Green's turn"
{
  echo "press optAuto21"
  echo "press optHuman2"
  for army in 3 4 5 6; do echo "press optAuto2$army"; done
  echo "press optPlr1"
  echo "press chkFast"
  echo "press cmdSetupOk"
  for i in $(seq 1 20); do echo "tick 5000"; done
} >&7
# Qt asks through the window manager (_NET_WM_STATE_DEMANDS_ATTENTION), which
# openbox shows; the ICCCM urgency hint in WM_HINTS counts as well.
urgent() { xprop -id "$window" WM_HINTS _NET_WM_STATE | grep -qi "urgen\|DEMANDS_ATTENTION"; }
x_until "the urgency hint on Green's window" urgent
x_until "the desktop's notification" grep -q "It is your turn: The Green Army." "$X_TMP/notified"
x_until "the splash to close" x_no_splash
x_shot turn-alert
xprop -id "$window" WM_HINTS _NET_WM_STATE
grep "It is your turn" "$X_TMP/notified"
echo "turn alert: ok"
