#!/usr/bin/env bash
# The desktop's palette in real windows: under a dark theme (KDE's colours,
# read by Qt's own KDE theme) a message box is dark, while the game's window
# keeps its classic grey. Usage: desktop_palette.sh KAVLOR [SHOTS-FOLDER].
set -euo pipefail
game=$1
X_SHOTS=${2:-}
. "$(dirname "$0")/x_session.sh"
x_start
export KAVLOR_MACHINE=$X_TMP/machine XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
cat >"$XDG_CONFIG_HOME/kdeglobals" <<'COLOURS'
[Colors:Window]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:View]
BackgroundNormal=27,30,32
ForegroundNormal=239,240,241
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
COLOURS
# The colour of one pixel of a window, as "R,G,B".
pixel() { import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'; }

x_run "$game"
main=$(x_wait "Kavlor Set Up")
x_until "the splash to close" x_no_splash
x_key "$main" Tab
xdotool key --delay 30 Down Down Down Down Down Down Down  # Red out of the war
xdotool key alt+w                                          # too few countries: a message box
box=$(x_wait Setup)
x_shot palette-dark-box
[ "$(pixel "$box" 4 4)" = "35,38,41" ] || x_fail "the message box is $(pixel "$box" 4 4), not the desktop's dark"
[ "$(pixel "$main" 4 200)" = "192,192,192" ] || x_fail "the game's window is $(pixel "$main" 4 200), not its grey"
x_key "$box" Return
echo "PASS"
