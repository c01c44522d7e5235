#!/usr/bin/env bash
# Makes Kavlor's Debian packages from a build folder, unpacks them into a
# scratch root (no system install) and checks what a player and a packager
# would: the game starts from there and plays a war, the desktop entry and the
# metainfo validate, a saved war is known by its type, the manual pages are there, the dependencies were worked
# out from the programs, and lintian (where it is installed) finds nothing it
# was not told about; and, for a hardened build, that the programs are.
# Usage: check_deb.sh BUILD-FOLDER SCRATCH-FOLDER [hardened|unhardened]
set -euo pipefail
build=$1
scratch=$2
hardening=${3:-hardened}
rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root" "$scratch/home"
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
arch=$(dpkg --print-architecture)
game=$scratch/out/kavlor_${version}_${arch}.deb
tools=$scratch/out/kavlor-setup-tools_${version}_${arch}.deb
[ -f "$game" ] || fail "no $(basename "$game") among: $(ls "$scratch/out")"
[ -f "$tools" ] || fail "no $(basename "$tools") among: $(ls "$scratch/out")"

echo "== the packages' fields"
for deb in "$game" "$tools"; do
  dpkg-deb -f "$deb" Package Version Architecture Depends Section
  # The dependencies come from the programs, by dpkg-shlibdeps.
  dpkg-deb -f "$deb" Depends | grep -q 'libc6 (>=' || fail "$(basename "$deb") depends on no libc6 version"
done
dpkg-deb -f "$game" Depends | grep -q libqt6widgets6 || fail "the game does not depend on Qt's widgets"
# The text is drawn from Debian's copy of the fonts, which no program carries again.
for deb in "$game" "$tools"; do
  dpkg-deb -f "$deb" Depends | grep -q 'fonts-liberation2 (>= 2.1.5)' ||
    fail "$(basename "$deb") does not depend on fonts-liberation2"
done

echo "== the files, unpacked"
dpkg-deb -x "$game" "$scratch/root"
dpkg-deb -x "$tools" "$scratch/root"
root=$scratch/root
for file in usr/games/kavlor usr/lib/kavlor/kavlor usr/lib/kavlor/Zarvo44INI.dat usr/lib/kavlor/Kavlor.hlp \
            usr/lib/kavlor/Kavlor.html usr/share/applications/kavlor.desktop \
            usr/share/mime/packages/kavlor-war.xml \
            usr/share/icons/hicolor/scalable/apps/kavlor.svg usr/share/icons/hicolor/48x48/apps/kavlor.png \
            usr/share/doc/kavlor/copyright usr/share/doc/kavlor/changelog.gz \
            usr/share/doc/kavlor-setup-tools/copyright usr/bin/kavlor-setup usr/bin/kavlor-uninstall \
            usr/bin/kavlor-machine usr/bin/mksetup; do
  [ -e "$root/$file" ] || fail "not in the packages: /$file"
done
ls "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null || fail "no metainfo"
ls "$root"/usr/share/man/man6/kavlor.6* >/dev/null || fail "no manual page kavlor(6)"
for page in kavlor-setup kavlor-uninstall kavlor-machine mksetup; do
  ls "$root"/usr/share/man/man1/$page.1* >/dev/null || fail "no manual page $page(1)"
done
python3 - "$root/usr/lib/kavlor/kavlor" "$(dirname "$0")/../../fonts/LiberationSans-Regular.ttf" <<'PY' ||
import sys
program, font = (open(name, "rb").read() for name in sys.argv[1:])
sys.exit(font[4096:8192] in program)
PY
  fail "the game carries a font of its own"
# Nothing of the game's package is debugging information.
if readelf -S "$root/usr/lib/kavlor/kavlor" | grep -q "\.debug_info"; then fail "the game carries its debug information"; fi

if [ "$hardening" = hardened ]; then
  echo "== the programs are hardened"
  # Debian's hardening flags: position independent, full RELRO (bound now), the
  # stack protector and fortified calls of the C library.
  for program in usr/lib/kavlor/kavlor usr/bin/kavlor-setup usr/bin/kavlor-uninstall usr/bin/kavlor-machine \
                 usr/bin/mksetup; do
    elf=$root/$program
    # Read whole first: grep -q would end the pipe early, which pipefail counts as a failure.
    header=$(readelf -hW "$elf") segments=$(readelf -lW "$elf") dynamic=$(readelf -dW "$elf") symbols=$(nm -D "$elf")
    grep -q 'Type: *DYN' <<<"$header" || fail "/$program is not position independent"
    grep -q GNU_RELRO <<<"$segments" || fail "/$program has no RELRO"
    grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "/$program is not bound now"
    grep -q __stack_chk_fail <<<"$symbols" || fail "/$program has no stack protector"
    grep -q '_chk@' <<<"$symbols" || fail "/$program calls no fortified function"
  done
fi

echo "== the game started from the unpacked files"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/config XDG_DATA_HOME=$scratch/home/data
export XDG_STATE_HOME=$scratch/home/state XDG_CACHE_HOME=$scratch/home/cache QT_QPA_PLATFORM=offscreen
"$root/usr/games/kavlor" --version | grep -qx "Kavlor $version" || fail "kavlor --version"
"$root/usr/games/kavlor" --autoplay --wars 1 --seed 1 --turn-limit 300 >"$scratch/autoplay.txt" ||
  fail "the autoplay ended with $?"
grep -q '"summary"' "$scratch/autoplay.txt" || fail "the autoplay printed no summary"
"$root/usr/bin/kavlor-setup" --version | grep -qx "kavlor-setup $version" || fail "kavlor-setup --version"

echo "== the desktop entry and the metainfo"
desktop-file-validate "$root/usr/share/applications/kavlor.desktop"
appstreamcli validate --no-net --explain "$root"/usr/share/metainfo/*.metainfo.xml
bash "$(dirname "$0")/../../desktop/check_mime.sh" "$root/usr/share" "$root/usr/games/kavlor" "$scratch/mime"

if command -v lintian >/dev/null; then
  echo "== lintian"
  # --fail-on warning: a warning fails unless the package overrides it, with its reason.
  lintian --fail-on error,warning --no-tag-display-limit --info "$game" "$tools"
else
  echo "== lintian is not installed here: scripts/package installs and runs it"
fi
rm -rf "$scratch"
echo ok
