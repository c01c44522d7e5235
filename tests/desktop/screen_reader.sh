#!/usr/bin/env bash
# The game as a screen reader hears it, through AT-SPI: a private D-Bus
# session and accessibility bus for a private X session, the game with Qt's
# accessibility on, and screen_reader.py reading and pressing its controls.
# Usage: screen_reader.sh KAVLOR PYTHON LAUNCHER [SHOTS-FOLDER]; exits 77
# (skipped) when PYTHON has no AT-SPI bindings.
set -euo pipefail
game=$1
python=$2
launcher=$3
X_SHOTS=${4:-}
here=$(dirname "$0")
if ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
  echo "no AT-SPI bindings for $python: skipped"
  exit 77
fi
. "$here/x_session.sh"
x_start
export KAVLOR_MACHINE=$X_TMP/machine
export XDG_DATA_DIRS=$X_TMP/data-dirs
mkdir -p "$XDG_DATA_DIRS"

# The buses go after the game and before the X server.
buses_stop() {
  local pid
  for pid in ${X_APPS:-}; do kill "$pid" 2>/dev/null || true; done
  for pid in ${A11Y_LAUNCHER:-} ${A11Y_DBUS:-}; do kill "$pid" 2>/dev/null || true; done
  for pid in ${A11Y_LAUNCHER:-} ${A11Y_DBUS:-}; do wait "$pid" 2>/dev/null || true; done
  x_stop
}
trap buses_stop EXIT

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$X_TMP/bus" >"$X_TMP/dbus.log" 2>&1 &
A11Y_DBUS=$!
x_until "the D-Bus session" test -s "$X_TMP/bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$X_TMP/bus")
# The launcher reads its settings' schemas from the system, which the
# private XDG_DATA_DIRS leaves out, and keeps the settings in memory.
GSETTINGS_SCHEMA_DIR=/usr/share/glib-2.0/schemas GSETTINGS_BACKEND=memory \
  "$launcher" --launch-immediately >"$X_TMP/a11y.log" 2>&1 &
A11Y_LAUNCHER=$!
bus_ready() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | grep -q unix
}
x_until "the accessibility bus" bus_ready

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 x_run "$game"
x_wait "Kavlor Set Up" >/dev/null
x_until "the splash to close" x_no_splash
x_shot reader-setup
"$python" "$here/screen_reader.py" "$X_TIMEOUT" || x_fail "the screen reader heard it wrong"
x_shot reader-war
echo ok
