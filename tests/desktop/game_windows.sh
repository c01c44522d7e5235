#!/usr/bin/env bash
# The game in real windows, driven by keyboard through an X server with a
# window manager: the splash over the main window, Tab through the setup
# panel, a war declared with the keyboard, and Quit, which keeps the war; the
# game started again resumes it from the File menu, saves it through the file
# dialog and shows its statistics. Usage: game_windows.sh KAVLOR [SHOTS-FOLDER].
set -euo pipefail
game=$1
X_SHOTS=${2:-}
. "$(dirname "$0")/x_session.sh"
x_start
export KAVLOR_MACHINE=$X_TMP/machine

topmost() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g' | awk '{print $NF}'; }
two_named_kavlor() { [ "$(xdotool search --onlyvisible --name '^Kavlor$' | wc -l)" -ge 2 ]; }

x_run "$game"
main=$(x_wait "Kavlor Set Up")
echo "== the splash stays over the main window"
if [ -n "$(x_splash)" ]; then
  x_shot game-splash
  [ "$(topmost)" = "$(x_splash)" ] || x_fail "the main window covers the splash"
fi
x_until "the splash to close" x_no_splash

echo "== Tab through the setup panel"
x_key "$main" Tab                       # Red's arrows
xdotool key --delay 30 Down Down Down Down Down Down Down  # Red out of the war
xdotool key alt+w                       # Declare War, with too few countries
box=$(x_wait Setup)
x_shot game-countries-left
x_key "$box" Return
x_wait_gone Setup
x_key "$main" Up Up Up Up Up Up Up      # the arrows kept the focus: Red back in
for _ in $(seq 35); do xdotool key Tab; done  # the players, cards and options to First Player
xdotool key --delay 30 space Tab Tab Tab      # Player 1 begins; round to Red's arrows
xdotool key --delay 30 shift+Tab shift+Tab    # back over Cancel Set Up to Declare War
x_shot game-declare-focused
xdotool key Return
x_wait Kavlor >/dev/null
x_shot game-war

echo "== Quit"
x_key "$main" ctrl+x
x_until "the question" two_named_kavlor
x_shot game-quit-question
xdotool key Return
x_wait_exit
[ "$X_STATUS" = 0 ] || x_fail "the game ended with $X_STATUS"
last=$XDG_STATE_HOME/kavlor/last-war.kwar
[ -s "$last" ] || x_fail "the war in progress was not kept"

echo "== Resume Last War, Save War through the file dialog, Statistics"
x_run "$game"
main=$(x_wait "Kavlor Set Up")
x_until "the splash to close" x_no_splash
x_key "$main" alt+f
x_until "the File menu" x_popup_menu kavlor
x_shot game-file-menu
xdotool key r                           # Resume Last War
x_wait Kavlor >/dev/null
x_not_has "Kavlor Set Up" || x_fail "the setup panel stayed over the resumed war"
x_shot game-resumed
x_key "$main" ctrl+s                    # never saved: Save War asks where
dialog=$(x_wait "Save War As")
x_shot game-save-dialog
x_key "$dialog" Return                  # the name offered: war.kwar at home
x_wait_gone "Save War As"
x_until "the saved war" test -s "$HOME/war.kwar"
cmp -s <(head -c 14 "$HOME/war.kwar") <(printf 'KAVLOR WAR\r\n\032\n') || x_fail "war.kwar is not a war file"
x_key "$main" ctrl+t
x_wait Statistics >/dev/null
x_shot game-statistics
x_key "$main" ctrl+x
x_until "the question" two_named_kavlor
xdotool key Return
x_wait_exit
[ "$X_STATUS" = 0 ] || x_fail "the game ended with $X_STATUS"
echo ok
