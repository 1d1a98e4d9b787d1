#!/usr/bin/env bash
# Installs the build tree into a fresh prefix and starts the installed program
# from elsewhere: it must find its resources in the prefix's share/perch/, and
# the desktop entry and icon must be where desktops look.
#   check_install.sh BUILD_DIR
# In a cross build the program is started through the emulator whose words
# PERCH_EMULATOR holds.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() {
  echo "check_install: $*" >&2
  exit 1
}
for file in bin/perch share/perch/Images/background.png share/perch/Sheets/game-scene.plist \
  share/perch/Fonts/LICENSES share/applications/perch.desktop \
  share/icons/hicolor/256x256/apps/perch.png; do
  [[ -e "$prefix/$file" ]] || fail "missing $file"
done
entry="$prefix/share/applications/perch.desktop"
grep -qx "Exec=perch" "$entry" || fail "the desktop entry does not start perch"
grep -qx "Icon=perch" "$entry" || fail "the desktop entry names another icon"

read -ra emulator <<<"${PERCH_EMULATOR:-}"
cd "$prefix"
"${emulator[@]}" "$prefix/bin/perch" --version | grep -q "^perch [0-9]" || fail "--version says no version"
log=$("${emulator[@]}" "$prefix/bin/perch" --frames 3 --verbose --data "$prefix" 2>&1)
grep -q "read strings file: $prefix/share/perch/Fonts/" <<<"$log" ||
  fail "the installed program did not read its own resources: $log"
if grep -q "^warning:\|^error:" <<<"$log"; then fail "warnings on a first start: $log"; fi
echo "check_install: installed and started from $prefix"
