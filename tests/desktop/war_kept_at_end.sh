#!/usr/bin/env bash
# The game ended by the system rather than the player keeps the war in
# progress, asking nothing: SIGTERM, SIGHUP (the terminal or the session
# gone), the session manager's logout and the display closing under it. Two
# games at once keep two wars. A damaged war given to the game is refused
# with a message box.
# Usage: war_kept_at_end.sh KAVLOR [SHOTS-FOLDER [SESSION-MANAGER]].
set -euo pipefail
game=$1
X_SHOTS=${2:-}
session_manager=${3:-}
. "$(dirname "$0")/x_session.sh"
x_start
export KAVLOR_MACHINE=$X_TMP/machine
wars=$X_TMP/wars
mkdir -p "$wars"
state=$XDG_STATE_HOME/kavlor

# A war of seed N, declared and a little way in.
make_war() { printf 'press cmdSetupOk\ntick 20000\nsave %s\n' "$2" | "$game" --headless --seed "$1" >/dev/null; }
# The war a file holds, as the console sees it, the clock left out.
war_of() {
  printf 'open %s\nstate\n' "$1" | "$game" --headless --seed 1 | sed -e 's/"clock":[0-9]*,//'
}
same_war() { cmp -s <(war_of "$1") <(war_of "$2"); }
make_war 1 "$wars/one.kwar"
make_war 2 "$wars/two.kwar"
same_war "$wars/one.kwar" "$wars/two.kwar" && x_fail "two seeds made the same war"

# The game on FILE, its war on screen: the splash gone, the main window's
# title is the war's rather than the setup panel's.
war_on_screen() { x_no_splash && x_has_of "$1" Kavlor && x_not_has_of "$1" "Kavlor Set Up"; }
start_on() {
  x_run "$game" "$1"
  x_until "the war on screen" war_on_screen "$X_APP"
}

for signal in TERM HUP; do
  echo "== SIG$signal"
  rm -rf "$state"
  start_on "$wars/one.kwar"
  kill -s "$signal" "$X_APP"
  x_wait_exit
  [ "$X_STATUS" = 0 ] || x_fail "SIG$signal: the game ended with $X_STATUS"
  same_war "$state/last-war.kwar" "$wars/one.kwar" || x_fail "SIG$signal: the war was not kept"
done

echo "== two games at once"
rm -rf "$state"
start_on "$wars/one.kwar"
first=$X_APP
start_on "$wars/two.kwar"
second=$X_APP
x_shot war-two-games
kill -s TERM "$first" "$second"
x_wait_exit
x_until "the first game to end" x_ended "$first"
same_war "$state/last-war.kwar" "$wars/one.kwar" || x_fail "the first game's war was not kept"
same_war "$state/last-war-2.kwar" "$wars/two.kwar" || x_fail "the second game's war was not kept apart"

echo "== a damaged war is refused"
head -c 60 "$wars/one.kwar" >"$wars/damaged.kwar"
x_run "$game" "$wars/damaged.kwar"
x_wait_of "$X_APP" "Kavlor Set Up" >/dev/null
x_until "the splash to close" x_no_splash
box=$(x_wait_of "$X_APP" Kavlor)
x_shot war-damaged-refused
x_has_of "$X_APP" "Kavlor Set Up" || x_fail "the damaged war left the setup panel"
x_key "$box" Return
kill -s TERM "$X_APP"
x_wait_exit

if [ -n "$session_manager" ]; then
  echo "== the session manager ends the session"
  rm -rf "$state"
  mkfifo "$X_TMP/sm.in"
  "$session_manager" <"$X_TMP/sm.in" >"$X_TMP/sm.out" 2>"$X_TMP/sm.err" &
  manager=$!
  X_APPS="$X_APPS $manager"
  exec 7>"$X_TMP/sm.in"
  x_until "the session manager" test -s "$X_TMP/sm.out"
  SESSION_MANAGER=$(head -n 1 "$X_TMP/sm.out")
  export SESSION_MANAGER
  start_on "$wars/one.kwar"
  x_until "the game to join the session" grep -qx registered "$X_TMP/sm.out"
  [ ! -e "$state/last-war.kwar" ] || x_fail "the war was kept before the session ended"
  echo end >&7
  x_until "the game to save itself" grep -qx saved "$X_TMP/sm.out"
  same_war "$state/last-war.kwar" "$wars/one.kwar" || x_fail "the session's end did not keep the war"
  x_wait_exit
  [ "$X_STATUS" = 0 ] || x_fail "the session's end: the game ended with $X_STATUS"
  exec 7>&-
  wait "$manager" || x_fail "the session manager ended with $?"
  unset SESSION_MANAGER
fi

echo "== the display closes"
rm -rf "$state"
start_on "$wars/two.kwar"
kill "$X_SERVER"
wait "$X_SERVER" 2>/dev/null || true
X_SERVER=
x_wait_exit
same_war "$state/last-war.kwar" "$wars/two.kwar" || x_fail "the war was not kept when the display closed"
echo ok
