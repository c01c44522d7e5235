#!/usr/bin/env bash
# Checks that the desktop of an installed tree knows a saved war: its type
# resolves by name and by content alone, and the game's entry opens it.
# Nothing outside SCRATCH is read or written as the user's own.
# Usage: check_mime.sh SHARE-FOLDER KAVLOR SCRATCH-FOLDER
set -euo pipefail
share=$1
kavlor=$2
scratch=$3
type=application/x-kavlor-war
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$scratch"
mkdir -p "$scratch/home/data" "$scratch/home/config" "$scratch/wars"
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_DATA_HOME=$scratch/home/data XDG_CONFIG_HOME=$scratch/home/config
export XDG_STATE_HOME=$scratch/home/state XDG_CACHE_HOME=$scratch/home/cache
export XDG_DATA_DIRS=$share
# xdg-mime asks the desktop's own library (GLib's, on GNOME), which reads the
# shared MIME database; its generic fallback asks file(1), which does not.
export XDG_CURRENT_DESKTOP=GNOME

[ -f "$share/mime/packages/kavlor-war.xml" ] || fail "the war type is not installed"
grep -q "MimeType=$type;" "$share/applications/kavlor.desktop" || fail "the desktop entry opens no wars"
update-mime-database "$share/mime"
update-desktop-database "$share/applications"

printf 'press cmdSetupOk\nsave %s\n' "$scratch/wars/war.kwar" | "$kavlor" --headless --seed 1 >"$scratch/save.txt"
[ -s "$scratch/wars/war.kwar" ] || { cat "$scratch/save.txt"; fail "the game saved no war"; }
cp "$scratch/wars/war.kwar" "$scratch/wars/renamed"

# By its name and by its magic alone, as a file manager finds it.
for file in war.kwar renamed; do
  found=$(xdg-mime query filetype "$scratch/wars/$file")
  [ "$found" = "$type" ] || fail "$file is $found, not $type"
done
found=$(xdg-mime query default "$type")
[ "$found" = kavlor.desktop ] || fail "the war type opens with \"$found\", not kavlor.desktop"
echo "the war type resolves and opens with the game"
