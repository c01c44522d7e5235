#!/usr/bin/env bash
# A war over the network in real windows, two programs on one X server driven
# through it: one hosts from File, Host a War... and reads a seat's code off
# its dialog, the other joins from File, Join a War... and follows the war
# the host declares; chat said in one window shows in the other's; when the
# host quits, the joined window says so and may start a war of its own, and
# keeps nothing of the followed war when it ends.
# Usage: network_windows.sh KAVLOR [SHOTS-FOLDER].
set -euo pipefail
game=$1
X_SHOTS=${2:-}
X_SCREEN=${X_SCREEN:-1700x960x24}
. "$(dirname "$0")/x_session.sh"
x_start

echo "== the host seats Green in Host a War"
x_run "$game"
host=$X_APP
hostOut=$X_TMP/app.out
main=$(x_wait_of "$host" "Kavlor Set Up")
x_until "the splash to close" x_no_splash
xdotool windowmove "$main" 0 30
x_key "$main" alt+f h
dialog=$(x_wait_of "$host" "Host a War")
x_click "$dialog" 20 93      # Green's box
x_key "$dialog" Return       # Host
x_until "the host's invitation" grep -q "Join this war" "$hostOut"
port=$(grep -o ':[0-9]*' "$hostOut" | head -1 | tr -d :)
code=$(grep -ao "[A-Z0-9]\{5\}\(-[A-Z0-9]\{5\}\)\{4\}" "$hostOut" | head -1)
[ -n "$port" ] && [ -n "$code" ] || x_fail "no address or code in the invitation"
x_shot net-host-dialog
x_key "$dialog" Escape
x_until "the host's dialog to close" x_not_has_of "$host" "Host a War"

echo "== the other program joins with Green's code"
mkdir -p "$X_TMP/player-state"
XDG_STATE_HOME=$X_TMP/player-state "$game" >"$X_TMP/player.out" 2>"$X_TMP/player.err" &
player=$!
X_APPS="$X_APPS $player"
window=$(x_wait_of "$player" "Kavlor Set Up")
x_until "the splash to close" x_no_splash
xdotool windowmove "$window" 850 30
x_key "$window" alt+f j
join=$(x_wait_of "$player" "Join a War")
x_type "$join" "127.0.0.1:$port"
xdotool key Tab
xdotool type --delay 10 "$code"
x_shot net-join-dialog
xdotool key Return
# The player's setup panel gives way, and its caption names its army.
x_wait_of "$player" "Kavlor: The Green Army" >/dev/null

echo "== the host declares the war, and both windows show it"
x_key "$main" alt+w
x_wait_of "$host" "Kavlor" >/dev/null

echo "== chat from the player reaches the host"
x_key "$window" ctrl+k
chat=$(x_wait_of "$player" "Chat")
# Typed at once: the chat window opens with the keys in its line.
xdotool type --delay 10 "hello from Green"
xdotool key Return
x_wait_of "$host" "Chat" >/dev/null
x_shot net-side-by-side

echo "== the player leaves, and comes back with --join into the war under way"
x_key "$window" alt+f x
question=$(x_wait_of "$player" Kavlor)
x_key "$question" Return     # Yes
x_until "the player to end" x_ended "$player"
x_shot net-host-told-left
XDG_STATE_HOME=$X_TMP/player-state "$game" --join "127.0.0.1:$port" --code "$code" \
  >"$X_TMP/player.out" 2>"$X_TMP/player.err" &
player=$!
X_APPS="$X_APPS $player"
window=$(x_wait_of "$player" "Kavlor: The Green Army")
xdotool windowmove "$window" 850 30
x_shot net-back-under-way

echo "== the host quits: the player is told"
x_key "$main" alt+f x
question=$(x_wait_of "$host" "Kavlor")
x_key "$question" Return     # Yes
x_until "the host to end" x_ended "$host"
two_boxes() { [ "$(x_count_of "$player" Kavlor)" -ge 2 ]; }
x_until "the player's message" two_boxes
x_shot net-host-gone
box=$(x_find_of "$player" Kavlor)  # the box, made after the main window
x_key "$box" Return
one_box() { ! two_boxes; }
x_until "the player's message to close" one_box

echo "== the player starts a war of its own, and keeps nothing of the host's"
x_key "$window" alt+f n
x_wait_of "$player" "Kavlor Set Up" >/dev/null
x_key "$window" alt+f x
question=$(x_wait_of "$player" "Kavlor")
x_key "$question" Return
x_until "the player to end" x_ended "$player"
[ ! -e "$X_TMP/player-state/kavlor/last-war.kwar" ] || x_fail "the player kept the host's war as its last"
echo "network windows: ok"
