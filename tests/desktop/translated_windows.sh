#!/usr/bin/env bash
# Setup in French through the wizard to Finish, and the game in German, in
# real windows: the language comes from the desktop's LANG for Setup and from
# --language for the game. Usage: translated_windows.sh KAVLOR-SETUP
# MEDIUM-FOLDER KAVLOR [SHOTS-FOLDER].
set -euo pipefail
setup=$1
medium=$2
game=$3
X_SHOTS=${4:-}
. "$(dirname "$0")/x_session.sh"
x_start

# Both data files beside the script, so that no disk is asked for.
disk=$X_TMP/media/DISK1
mkdir -p "$disk"
cp "$medium/DISK1/SETUP.0" "$medium/DISK1/SETUP.1" "$medium/DISK2/SETUP.2" "$disk/"
machine=$X_TMP/machine
installed=$machine/drive_c/Program\ Files/Kavlor
next=(314 291) readme=(145 162)

echo "== Setup in French"
x_run env LANG=fr_FR.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$setup" --machine "$machine" --medium "$disk"
wizard=$(x_wait Bienvenue)
x_shot setup-fr-welcome
for page in "Contrat de licence" Information "Choix de l'emplacement"; do
  x_click "$wizard" "${next[@]}"
  x_wait "$page" >/dev/null
  x_shot "setup-fr-$(echo "$page" | tr -c 'a-zA-Z\n' '-')"
done
x_click "$wizard" "${next[@]}"
x_key "$(x_wait "Dossier inexistant")" Return
x_wait "Dossier de programmes" >/dev/null
x_shot setup-fr-group
x_click "$wizard" "${next[@]}"
x_wait "D.*but de la copie" >/dev/null  # xdotool matches bytes: the accents are wildcards
x_shot setup-fr-ready
x_click "$wizard" "${next[@]}"
last=$(x_wait "Installation termin.*")
x_shot setup-fr-complete
x_click "$last" "${readme[@]}"
x_click "$last" "${next[@]}"
x_wait_exit
[ "$X_STATUS" = 0 ] || x_fail "Setup ended with $X_STATUS"
[ -f "$installed/kavlor" ] || x_fail "the game is not installed"

echo "== the game in German"
x_run env LANG=C "$game" --language de
window=$(x_wait "Kavlor-Aufstellung")
x_until "the splash to close" x_no_splash
x_shot game-de-setup-panel
x_key "$window" alt+d
x_until "the file menu" x_popup_menu kavlor
x_shot game-de-file-menu
x_key "$window" Escape
x_key "$window" ctrl+x
question=$(x_wait Kavlor)
x_shot game-de-quit-question
x_key "$question" Return
x_wait_exit
echo "ok"
