#!/usr/bin/env bash
# A war replayed in real windows: kavlor --replay opens the replay window
# beside the map; Turn steps through the turns with the statistics window
# following, Faster, Play and Pause run it, the slider's track goes back, and Play
# from here takes the war up as a war in progress. Usage: replay_windows.sh
# KAVLOR WAR-FILE [SHOTS-FOLDER].
set -euo pipefail
game=$1
war=$2
X_SHOTS=${3:-}
. "$(dirname "$0")/x_session.sh"
x_start
export KAVLOR_MACHINE=$X_TMP/machine
cp "$war" "$X_TMP/war.kwar"
before=$(md5sum <"$X_TMP/war.kwar")

x_run "$game" --replay "$X_TMP/war.kwar" --turn 1
main=$(x_wait Kavlor)
replay=$(x_wait "Replay War")
x_until "the splash to close" x_no_splash
x_key "$main" ctrl+t
x_wait Statistics >/dev/null
x_shot replay-turn1

echo "== Turn by turn, the statistics following"
x_key "$replay" alt+t alt+t alt+t
x_shot replay-turn4

echo "== Faster, play and pause"
x_key "$replay" alt+f alt+f alt+f alt+f alt+f alt+f alt+p
x_key "$replay" alt+u
x_shot replay-played

echo "== The slider's track goes back"
x_click "$replay" 40 50
x_shot replay-slider

echo "== Play from here"
x_key "$replay" alt+h
x_wait_gone "Replay War"
x_shot replay-play-from-here
x_key "$main" alt+e
x_shot replay-edit-menu
xdotool key Escape

[ "$(md5sum <"$X_TMP/war.kwar")" = "$before" ] || x_fail "the replayed file was written"
x_key "$main" ctrl+x
box=$(x_wait Kavlor)
x_shot replay-quit
xdotool key Return
x_wait_exit
[ "$X_STATUS" = 0 ] || x_fail "the game ended with $X_STATUS"
echo "== done"
