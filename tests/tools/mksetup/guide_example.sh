#!/usr/bin/env bash
# The packager's guide (tools/mksetup/README.md) as a packager follows it: its
# files taken from the page, the medium built without a finding, installed,
# the program started from its menu entry, and uninstalled by the command its
# Uninstall entry holds, leaving nothing of it behind.
# Usage: guide_example.sh README MKSETUP KAVLOR-SETUP KAVLOR-MACHINE
set -euo pipefail
readme=$(realpath "$1") mksetup=$(realpath "$2") setup=$(realpath "$3") machine_tool=$(realpath "$4")

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kavlor-guide-XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/data-dirs"
chmod 700 "$scratch/runtime"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime XDG_DATA_DIRS=$scratch/data-dirs
for xdg in DATA CONFIG CACHE STATE; do export "XDG_${xdg}_HOME=$scratch/home/$xdg"; done
export QT_QPA_PLATFORM=offscreen
unset KAVLOR_MACHINE
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Each block after a "<!-- file: NAME -->" line is that file.
cd "$scratch"
awk '
  /^<!-- file: .* -->$/ { name = $3; next }
  name != "" && /^```/ { if (inside) { close(name); name = ""; inside = 0 } else { inside = 1; system("mkdir -p \"$(dirname " name ")\"") ; printf "" > name } next }
  inside { print > name }
' "$readme"
[ -f pebble/medium.txt ] || fail "the guide gives no description"
chmod +x pebble/bin/pebble

cd pebble
"$mksetup" medium.txt -o cd >/dev/null 2>findings.txt || fail "mksetup refused the example: $(cat findings.txt)"
[ ! -s findings.txt ] || fail "mksetup finds fault with the example: $(cat findings.txt)"
machine=$scratch/machine
"$setup" --machine "$machine" --silent --medium cd >install.txt || fail "the example did not install: $(cat install.txt)"
app=$machine/drive_c/Program\ Files/Pebble
for file in pebble Docs/guide.txt Docs/howto/start.txt README.TXT; do
  [ -f "$app/$file" ] || fail "$file is not installed"
done
[ -x "$machine/drive_c/WINDOWS/Uninstal.exe" ] || fail "the uninstaller mksetup adds is not installed"

# The menu entry starts the program, and the menu files it where it says.
entry=$(find "$scratch" -path "*/applications/*Pebble/Pebble.desktop" | head -1)
[ -n "$entry" ] || fail "no menu entry for Pebble"
grep -qx "Categories=Utility;" "$entry" || fail "the entry has no Categories: $(cat "$entry")"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$(sh -c "$exec_line")" = "Pebble 1.0" ] || fail "the menu entry does not start Pebble: $exec_line"

# Uninstalled by what its entry in the list of installed programs says.
"$machine_tool" --machine "$machine" export >registry.json
mapfile -t command < <(python3 -c '
import json, shlex, sys
keys = json.load(open(sys.argv[1]))["registry"]
prefix = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
(entry,) = [v for k, v in keys.items() if k.startswith(prefix) and v.get("DisplayName", {}).get("data") == "Pebble 1.0"]
for arg in shlex.split(entry["UninstallString"]["data"]): print(arg)
' registry.json)
[ "${command[0]:-}" = 'C:\WINDOWS\Uninstal.exe' ] || fail "the Uninstall entry starts ${command[0]:-nothing}"
"$machine/drive_c/WINDOWS/Uninstal.exe" --silent "${command[@]:1}" >uninstall.txt ||
  fail "the uninstaller failed: $(cat uninstall.txt)"
[ ! -e "$app" ] || fail "the installation folder is left: $(find "$app")"
[ ! -e "$machine/drive_c/WINDOWS/Uninstal.exe" ] || fail "the uninstaller is left"
[ ! -e "$(dirname "$entry")" ] || fail "the menu folder is left"
"$machine_tool" --machine "$machine" export | grep -q Pebble && fail "the registry keeps Pebble"
echo "ok"
