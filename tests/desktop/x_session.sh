# Real windows for tests and benchmarks: a private X server (Xvfb) with a
# small window manager (openbox), private XDG folders, and helpers that drive
# the windows with real input through the X server (xdotool) and picture the
# screen (import). Source it, call x_start, and x_stop runs on exit.
#
# Waiting is always for something the X server shows (a window mapped, a
# title, a state), bounded by X_TIMEOUT seconds; nothing waits a fixed time.

X_TIMEOUT=${X_TIMEOUT:-60}
X_SHOTS=${X_SHOTS:-}

x_fail() {
  echo "FAIL: $*" >&2
  [ -n "$X_SHOTS" ] && x_shot "failure" >/dev/null 2>&1
  # What the program started last said, and whether it still runs.
  if [ -n "${X_APP:-}" ]; then
    if kill -0 "$X_APP" 2>/dev/null; then echo "the program still runs" >&2; else echo "the program has ended" >&2; fi
    tail -n 20 "$X_TMP/app.err" "$X_TMP/app.out" >&2 2>/dev/null || true
  fi
  exit 1
}

# Polls a command until it succeeds; fails the test after X_TIMEOUT seconds.
x_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + X_TIMEOUT))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && x_fail "timed out waiting for $what"
    sleep 0.05
  done
}

x_start() {
  X_TMP=$(mktemp -d "${TMPDIR:-/tmp}/kavlor-x.XXXXXX")
  trap x_stop EXIT
  mkdir -p "$X_TMP"/{data,config,state,cache,runtime,data-dirs}
  chmod 700 "$X_TMP/runtime"
  export XDG_DATA_HOME=$X_TMP/data XDG_CONFIG_HOME=$X_TMP/config XDG_STATE_HOME=$X_TMP/state
  export XDG_CACHE_HOME=$X_TMP/cache XDG_RUNTIME_DIR=$X_TMP/runtime HOME=$X_TMP
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  # The windows are looked for by their English titles, whatever the desktop speaks.
  export LC_ALL=C.UTF-8 LANGUAGE=
  Xvfb -displayfd 3 -screen 0 "${X_SCREEN:-1024x768x24}" -nolisten tcp 3>"$X_TMP/display" >"$X_TMP/xvfb.log" 2>&1 &
  X_SERVER=$!
  x_until "the X server" test -s "$X_TMP/display"
  export DISPLAY=:$(head -1 "$X_TMP/display")
  openbox --sm-disable >"$X_TMP/openbox.log" 2>&1 &
  X_WM=$!
  x_until "the window manager" x_wm_ready
  # As root, Setup writes the system's menus into the first of these; the
  # window manager, started before, keeps the host's for its theme.
  export XDG_DATA_DIRS=$X_TMP/data-dirs
}

x_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

x_stop() {
  local pid
  for pid in ${X_APPS:-} ${X_WM:-} ${X_SERVER:-}; do kill "$pid" 2>/dev/null || true; done
  for pid in ${X_APPS:-} ${X_WM:-} ${X_SERVER:-}; do wait "$pid" 2>/dev/null || true; done
  [ -n "${X_TMP:-}" ] && rm -rf "$X_TMP"
  X_TMP=
}

# Starts a program in the session; its pid is in X_APP.
x_run() {
  "$@" >"$X_TMP/app.out" 2>"$X_TMP/app.err" &
  X_APP=$!
  X_APPS="${X_APPS:-} $X_APP"
}

# Waits until the program started last has ended; its exit status is then in
# X_STATUS. (Not in a command substitution: only this shell can wait for it.)
x_wait_exit() {
  x_until "the program to end" x_ended
  X_STATUS=0
  wait "$X_APP" || X_STATUS=$?
}
# The program PID (the one started last) has ended.
x_ended() { ! kill -0 "${1:-$X_APP}" 2>/dev/null; }

# The visible window whose title is exactly TITLE (the last one mapped).
x_find() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1; }
x_has() { [ -n "$(x_find "$1")" ]; }
x_wait() {
  x_until "a window \"$1\"" x_has "$1"
  x_find "$1"
}
x_wait_gone() { x_until "\"$1\" to close" x_not_has "$1"; }
x_not_has() { ! x_has "$1"; }

# The same among the windows of one program (PID), for two programs at once.
x_find_of() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | tail -1; }
x_count_of() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | wc -l; }
x_has_of() { [ -n "$(x_find_of "$1" "$2")" ]; }
x_not_has_of() { ! x_has_of "$1" "$2"; }
x_wait_of() {
  x_until "a window \"$2\" of $1" x_has_of "$1" "$2"
  x_find_of "$1" "$2"
}

# The splash window, if one is mapped; x_no_splash once it has gone.
x_splash() {
  local window
  for window in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q SPLASH && echo "$window"
  done
  return 0
}
x_no_splash() { [ -z "$(x_splash)" ]; }

# A popup menu of the program CLASS is open: a window the window manager
# does not frame (override-redirect) and that has a title of no window's.
x_popup_menu() {
  local window
  for window in $(xdotool search --onlyvisible --class "$1" 2>/dev/null); do
    xwininfo -id "$window" -all 2>/dev/null | grep -q "Override Redirect State: yes" &&
      [ "$(xdotool getwindowname "$window")" = "$1" ] && return 0
  done
  return 1
}

# The window manager's state of a window: Normal, Iconic or Withdrawn.
x_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
x_state_is() { [ "$(x_state "$1")" = "$2" ]; }
x_wait_state() { x_until "window $1 to be $2" x_state_is "$1" "$2"; }

# Real input: the pointer moves and clicks through the X server, keys are
# typed to the window that has the focus.
x_click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; }
x_focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }
x_key() {
  local window=$1
  shift
  x_focus "$window"
  xdotool key --delay 30 "$@"
}
x_type() {
  x_focus "$1"
  xdotool type --delay 10 "$2"
}

# A picture of the screen, where ImageMagick's import is at hand.
x_shot() {
  [ -n "$X_SHOTS" ] && command -v import >/dev/null || return 0
  mkdir -p "$X_SHOTS"
  import -window root "$X_SHOTS/$1.png"
}
