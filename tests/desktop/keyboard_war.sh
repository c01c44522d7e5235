#!/usr/bin/env bash
# A whole war in real windows with the keyboard alone: the Red Army (one
# country, a human) against the Green Army (a computer, the other 41), Fast war
# and Fast Dice, Red first. Each of Red's turns its units go onto its country from the
# map's cursor (Home, Return) at the transfer rate ALL, and Pass ends the turn;
# the war ends with the victory and its statistics.
# Usage: keyboard_war.sh KAVLOR [SHOTS-FOLDER].
set -euo pipefail
game=$1
X_SHOTS=${2:-}
. "$(dirname "$0")/x_session.sh"
x_start
export KAVLOR_MACHINE=$X_TMP/machine

x_run "$game"
main=$(x_wait "Kavlor Set Up")
x_until "the splash to close" x_no_splash

# The colour of one pixel of the main window, as RRGGBB.
pixel() { import -window "$main" -crop "1x1+$1+$2" -depth 8 -format '%[hex:u.p{0,0}]' info:- 2>/dev/null; }

echo "== the setup by keyboard: Red one country, Green a computer with 41, the others out"
x_key "$main" Tab                                  # Red's arrows
xdotool key --delay 20 Down Down Down Down Down Down
xdotool key --delay 20 Tab Tab Tab Tab Tab Down    # Green: Average computer player
xdotool key --delay 20 Tab Tab                     # Blue's arrows
for army in 3 4 5 6; do
  for _ in $(seq 7); do xdotool key --delay 10 Down; done
  [ $army = 6 ] || xdotool key --delay 20 Tab Tab Tab Tab
done
for _ in $(seq 16); do xdotool key --delay 10 shift+Tab; done  # back to Green's arrows
for _ in $(seq 34); do xdotool key --delay 10 Up; done
for _ in $(seq 30); do xdotool key --delay 10 Tab; done  # on to First Player: Random
xdotool key --delay 20 Down                        # Player 1 begins, so Red has a turn
xdotool key --delay 30 ctrl+f ctrl+d               # Fast war, Fast Dice
x_shot keys-setup
xdotool key alt+w                                  # Declare War
x_wait Kavlor >/dev/null
x_shot keys-war

# The info panel takes the colour of the army on turn: a pixel near its lower
# right corner, where no line of text reaches.
info_colour() { pixel 201 531; }
red_on_turn() { [ "$(info_colour)" = FF0000 ]; }
red_or_end() { red_on_turn || x_has Statistics; }
red_done_or_end() { ! red_on_turn || x_has Statistics; }

echo "== Red's turns: ALL, the map, Home and Return to place, Pass"
turns=0
while :; do
  x_until "Red's turn or the end of the war" red_or_end
  x_has Statistics && break
  turns=$((turns + 1))
  x_focus "$main"
  xdotool key --delay 40 alt+l Tab       # the rate ALL; Tab on to the map (the turn buttons are greyed)
  xdotool key --delay 40 Home Return     # the cursor on Red's country: every unit onto it
  [ $turns = 1 ] && x_shot keys-placed
  xdotool key --delay 40 alt+p           # Pass
  x_until "Red's turn to end" red_done_or_end
done
echo "Red played $turns turns"
[ $turns -ge 1 ] || x_fail "Red never had a turn"
x_shot keys-victory
two_named_kavlor() { [ "$(xdotool search --onlyvisible --name '^Kavlor$' | wc -l)" -ge 2 ]; }
x_key "$main" ctrl+x
x_until "the question" two_named_kavlor
xdotool key Return                     # Yes, quit
x_wait_exit
[ "$X_STATUS" = 0 ] || x_fail "the game ended with $X_STATUS"
echo ok
