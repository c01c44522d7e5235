#!/usr/bin/env bash
# Setup in real windows, driven as a user drives it: through an X server with
# a window manager, by mouse and keyboard. Usage: setup_windows.sh KAVLOR-SETUP
# MEDIUM-FOLDER [SHOTS-FOLDER]. The medium is Kavlor's own two-disk one; the
# second disk is moved away so that Setup has to ask for it.
set -euo pipefail
setup=$1
medium=$2
X_SHOTS=${3:-}
. "$(dirname "$0")/x_session.sh"
x_start

disk1=$X_TMP/media/DISK1
disk2=$X_TMP/second-disk
mkdir -p "$disk1" "$disk2"
cp "$medium/DISK1/SETUP.0" "$medium/DISK1/SETUP.1" "$disk1/"
cp "$medium/DISK2/SETUP.2" "$disk2/"
machine=$X_TMP/machine
installed=$machine/drive_c/Program\ Files/Kavlor

# Client-area places of the wizard's buttons and boxes.
next=(314 291) back=(239 291) browse=(420 228) readme=(145 162)

# The window answers: a click on Next turns the page.
expect_page() { x_wait "$1" >/dev/null; }

start_setup() {
  x_run "$setup" --machine "$machine" --medium "$disk1"
  wizard=$(x_wait Welcome)
  background=$(x_wait Setup)
}

walk_to_copy() {
  x_click "$wizard" "${next[@]}"
  expect_page "Software License Agreement"
  x_click "$wizard" "${next[@]}"
  expect_page Information
  x_click "$wizard" "${next[@]}"
  expect_page "Choose Destination Location"
}

echo "== the wizard, with About Setup, Browse and minimise"
start_setup
x_shot setup-welcome
# About Setup, from the menu of the background.
x_click "$background" 100 300 3
x_until "the background's menu" x_popup_menu kavlor-setup
xdotool key Down Return
about=$(x_wait "About Setup")
x_shot setup-about
x_key "$about" Return
x_wait_gone "About Setup"
walk_to_copy
# Browse and leave it with Escape: the wizard still answers.
x_click "$wizard" "${browse[@]}"
folder=$(x_wait "Select Folder")
x_shot setup-select-folder
x_key "$folder" Escape
x_wait_gone "Select Folder"
x_click "$wizard" "${back[@]}"
expect_page Information
x_click "$wizard" "${next[@]}"
expect_page "Choose Destination Location"
# Minimise the wizard: the background goes with it; restored, both come back.
xdotool windowminimize "$wizard"
x_wait_state "$background" Iconic
x_focus "$background" || true
x_wait_state "$background" Normal
wizard=$(x_wait "Choose Destination Location")
x_wait_state "$wizard" Normal
x_shot setup-restored
x_click "$wizard" "${next[@]}"
question=$(x_wait "Folder Does Not Exist")
x_key "$question" Return
expect_page "Select Program Folder"
x_click "$wizard" "${next[@]}"
expect_page "Start Copying Files"
x_click "$wizard" "${next[@]}"

echo "== the next disk: Browse inside it, then its path typed"
disk=$(x_wait "Please Insert the Next Disk")
x_shot setup-next-disk
x_click "$disk" 330 126
folder=$(x_wait "Select Folder")
x_key "$folder" Escape
x_wait_gone "Select Folder"
x_click "$disk" 146 126  # the path box: all of it selected, the new one typed
x_key "$disk" ctrl+a
x_type "$disk" "$disk2"
x_shot setup-next-disk-typed
x_key "$disk" Return
last=$(x_wait "Setup Complete")
x_shot setup-complete
x_click "$last" "${readme[@]}"  # no readme: nothing is started on the test's desktop
x_click "$last" "${next[@]}"
x_wait_exit
[ "$X_STATUS" = 0 ] || x_fail "Setup ended with $X_STATUS"
[ -f "$installed/kavlor" ] || x_fail "the game is not installed"

echo "== Cancel during the copy: No goes on, Yes takes everything back"
rm -rf "$machine"
start_setup
walk_to_copy
x_click "$wizard" "${next[@]}"
x_key "$(x_wait "Folder Does Not Exist")" Return
expect_page "Select Program Folder"
x_click "$wizard" "${next[@]}"
expect_page "Start Copying Files"
x_click "$wizard" "${next[@]}"
disk=$(x_wait "Please Insert the Next Disk")
x_click "$disk" 330 158  # Cancel
x_key "$(x_wait "Exit Setup")" alt+n
x_wait_gone "Exit Setup"
x_has "Please Insert the Next Disk" || x_fail "the copy did not go on after No"
x_click "$disk" 330 158
x_key "$(x_wait "Exit Setup")" alt+y
x_wait_exit
[ "$X_STATUS" != 0 ] || x_fail "a cancelled Setup ended with 0"
[ ! -e "$installed/kavlor" ] || x_fail "the cancelled installation left the game"
echo "ok"
