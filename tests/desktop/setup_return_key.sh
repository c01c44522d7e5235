#!/usr/bin/env bash
# Setup's wizard walked with the Return key alone, in real windows: every page
# and question goes on by the button that shows as the default. Browse, OK
# gives the keys back to the wizard; in the next-disk dialog the focus shows,
# and Return presses the button it is on. Usage: setup_return_key.sh
# KAVLOR-SETUP MEDIUM-FOLDER [SHOTS-FOLDER]
set -euo pipefail
setup=$1
medium=$2
X_SHOTS=${3:-}
. "$(dirname "$0")/x_session.sh"
x_start

cd_folder=$X_TMP/cd
mkdir -p "$cd_folder"
cp "$medium"/DISK1/SETUP.* "$medium"/DISK2/SETUP.* "$cd_folder/"
machine=$X_TMP/machine
browse=(420 228)
# Keys go to whatever window has the focus, as the user's do.
press() { xdotool key --delay 30 "$@"; }

echo "== Return alone, from Welcome to Finish"
x_run "$setup" --machine "$machine" --medium "$cd_folder"
wizard=$(x_wait Welcome)
x_focus "$wizard"
x_shot return-welcome
# One Return, one page: a page that went back, or none, fails here.
for page in "Software License Agreement" Information "Choose Destination Location"; do
  press Return
  wizard=$(x_wait "$page")
done
x_shot return-folder
press Return
x_wait "Folder Does Not Exist" >/dev/null
press Return
wizard=$(x_wait "Select Program Folder")
press Return
wizard=$(x_wait "Start Copying Files")
x_shot return-ready
press Return
x_wait "Setup Complete" >/dev/null
x_shot return-complete
press space  # the focus is on the readme box: the test's desktop has nothing to show it with
press Return
x_wait_exit
[ "$X_STATUS" = 0 ] || x_fail "Setup ended with $X_STATUS"
[ -f "$machine/drive_c/Program Files/Kavlor/kavlor" ] || x_fail "the game is not installed"

echo "== Browse, OK, and the next disk: Tab shows where the focus is, Return presses that button"
rm -rf "$machine" "$cd_folder/SETUP.2"
x_run "$setup" --machine "$machine" --medium "$cd_folder"
x_focus "$(x_wait Welcome)"
for page in "Software License Agreement" Information "Choose Destination Location"; do
  press Return
  wizard=$(x_wait "$page")
done
# Browse, OK: the next key goes to the wizard, to Browse, which has the focus.
x_click "$wizard" "${browse[@]}"
x_wait "Select Folder" >/dev/null
press Return
x_wait_gone "Select Folder"
x_shot return-after-browse
press Return
x_wait "Select Folder" >/dev/null
press Escape
x_wait_gone "Select Folder"
press alt+n
x_wait "Folder Does Not Exist" >/dev/null
press Return
for page in "Select Program Folder" "Start Copying Files"; do
  x_wait "$page" >/dev/null
  press Return
done
disk=$(x_wait "Please Insert the Next Disk")
x_focus "$disk"
x_shot return-next-disk
press Tab  # from the path to Browse
x_shot return-next-disk-browse
press Tab Tab  # past OK to Cancel
x_shot return-next-disk-cancel
press Return
x_key "$(x_wait "Exit Setup")" alt+y
x_wait_exit
[ "$X_STATUS" != 0 ] || x_fail "a cancelled Setup ended with 0"
echo "ok"
