#!/usr/bin/env bash
# Checks the Windows packages of scripts/package-windows.sh under Wine, in a fresh private prefix:
#   scripts/check-windows-installer.sh [--sdk FOLDER]
# The local-Workshop flavour: the zip holds the program, brix-steam.exe, README.md, xrc\ and def\,
# as built; the setup installs silently (/S) for the user, without administrator rights: the zip's
# files byte for byte and the uninstaller, the Start-menu shortcut, the uninstall entry in HKCU;
# the installed brix-steam.exe sets up the local Workshop, and the installed program, started from
# another working folder, publishes a map and lists it; the setup run again replaces the install
# in place; the uninstaller, run silently as Windows runs it, removes all of it and nothing else:
# the user's data (the local Workshop's store, the uploader's data file, a file the user put in the
# install folder) stays as it was. With --sdk, then the players' flavour the same way, with the
# SDK's steam_api64.dll instead of brix-steam.exe: started without Steam, the installed program
# says so and exits with status 4.
#
# The prefix is build/packages/wine-prefix, made afresh and removed when every check passed. The
# temporary folder is left out of the comparison: an uninstaller runs from a copy of itself there,
# which Windows removes at its next start.
set -euo pipefail
cd "$(dirname "$0")/.."
repository=$PWD
source scripts/sdk-folder.sh

usage() { echo "usage: scripts/check-windows-installer.sh [--sdk FOLDER]" >&2; }
sdk=""
while (($#)); do
  case $1 in
    --sdk)
      sdk=$(sdk_folder "${2-}")
      shift 2
      ;;
    *)
      usage
      exit 2
      ;;
  esac
done

say() { echo "check-windows-installer: $*"; }
fail() {
  echo "check-windows-installer: FAILED: $*" >&2
  exit 1
}

source scripts/project-version.sh
packages=$repository/build/packages
work=$packages/check
export WINEPREFIX=$packages/wine-prefix WINEDEBUG=-all
# No menu entries for the host's desktop from the shortcut; a crash ends the run instead of
# waiting in Wine's debugger. A home of its own keeps the folders Wine makes there (for menus, and
# the links of the user's folders) out of the user's.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;winedbg.exe=d"
export HOME=$work/home
# The installed program finds the local Workshop and the game's app id as a user's would.
unset SteamAppId BRIX_STEAM_DATA_DIR BRIX_STEAM_FAULTS TESSEL_UNATTENDED
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX" "$work"
mkdir -p "$HOME"
wineboot --init >/dev/null 2>&1
# Every wait below for "all of Wine's processes ended" is a wait for the wine server to end.
wineserver -w

windows_variable() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { realpath -m "$(wine winepath -u "$1" 2>/dev/null | tr -d "\r")"; }
local_app_data_windows=$(windows_variable LOCALAPPDATA)
local_app_data=$(unix_path "$local_app_data_windows")
install_windows="$local_app_data_windows\\Programs\\Brix Workshop Uploader"
install=$(unix_path "$install_windows")
shortcut="$(unix_path "$(windows_variable APPDATA)")/Microsoft/Windows/Start Menu/Programs/Brix Workshop Uploader.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\BrixWorkshopUploader'
user_file="My notes.txt"
[[ -n "$local_app_data" && -d "$local_app_data" ]] || fail "no %LOCALAPPDATA% in the prefix"

# Everything in the prefix's drive C, but the temporary folder.
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . -path './users/*/Temp' -prune -o -printf '%y %p\n') | LC_ALL=C sort
}

# A flavour's setup and zip are there, and the zip holds one folder named after it, with exactly
# the flavour's files, as built (our programs stripped as scripts/package-windows.sh strips them):
# the program, its console twin, README.md, xrc\ and def\, and the flavour's own files. Sets
# setup, the zip's folder unpacked (unpacked_folder, for the comparison with the install), and
# before, the prefix's state before the install.
#   start_flavour <package name> <packaging command> <build folder> <file>...
#   (each file is "<name in the folder>=<where it was built>")
unpacked=$work/unpacked
start_flavour() {
  local folder=$1 packaging=$2 built=$3 entry
  shift 3
  setup=$packages/$folder-setup.exe
  local zip=$packages/$folder-windows-x64.zip
  for entry in "$setup" "$zip"; do
    [[ -f "$entry" ]] || fail "no $entry: run $packaging first"
  done
  rm -rf "$unpacked"
  mkdir -p "$unpacked"
  unzip -q "$zip" -d "$unpacked"
  [[ "$(ls -A "$unpacked")" == "$folder" ]] || fail "$zip does not hold just the folder $folder"
  unpacked_folder=$unpacked/$folder
  local expected=() name compared
  for entry in "$@" brix-workshop-uploader.exe="$built/app/brix-workshop-uploader.exe" \
    brix-workshop-uploader.com="$built/app/brix-workshop-uploader.com" README.md=README.md \
    $(cd "$repository" && find xrc def -type f | sed 's|.*|&=&|'); do
    name=${entry%%=*}
    compared=${entry#*=}
    expected+=("$name")
    if [[ "$name" == brix-*.exe || "$name" == brix-*.com ]]; then
      scripts/strip-windows-program.sh "$compared" "$work/stripped"
      compared=$work/stripped
    fi
    cmp -s "$unpacked_folder/$name" "$compared" || fail "$zip: $name is not the one at ${entry#*=}"
  done
  local held
  held=$(cd "$unpacked_folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  [[ "$held" == "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" ]] ||
    fail "$zip holds other files than expected:"$'\n'"$held"
  say "$(basename "$zip") holds $(wc -l <<<"$held") files, as built"
  before=$work/before-$folder.txt
  snapshot >"$before"
}

# The silent install and what it must leave: the zip's files, the uninstaller, the shortcut, the
# uninstall entry.
#   install_and_check <setup>
install_and_check() {
  local setup=$1 status=0
  wine "$setup" /S || status=$?
  ((status == 0)) || fail "$(basename "$setup") /S exited with status $status"
  local differences
  differences=$(diff -rq "$unpacked_folder" "$install" | grep -vxF -e "Only in $install: uninstall.exe" \
    -e "Only in $install: $user_file" || true)
  [[ -z "$differences" ]] || fail "the install folder is not the zip's folder and the uninstaller:"$'\n'"$differences"
  [[ -f "$shortcut" ]] || fail "no Start-menu shortcut at $shortcut"
  strings -el "$shortcut" | grep -qiF "$install_windows\\brix-workshop-uploader.exe" ||
    fail "the Start-menu shortcut does not start $install_windows\\brix-workshop-uploader.exe"
  local entry
  entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r') || fail "no uninstall entry $key"
  local uninstaller="\"$install_windows\\uninstall.exe\""
  local expected=(
    "DisplayName=Brix Workshop Uploader"
    "DisplayVersion=$version"
    "Publisher=Brix Workshop Uploader developers"
    "InstallLocation=$install_windows"
    "DisplayIcon=\"$install_windows\\brix-workshop-uploader.exe\",0"
    "UninstallString=$uninstaller"
    "QuietUninstallString=$uninstaller /S"
    "NoModify=0x1"
    "NoRepair=0x1"
  )
  local pair value
  for pair in "${expected[@]}"; do
    value=$(sed -n "s/^    ${pair%%=*}    REG_[A-Z]*    //p" <<<"$entry")
    [[ "$value" == "${pair#*=}" ]] || fail "$key: ${pair%%=*} is \"$value\", not \"${pair#*=}\""
  done
  say "$(basename "$setup") /S installed the zip's files, the uninstaller, the shortcut and the uninstall entry"
}

# The user's data: the local Workshop's store and the uploader's data folder, file by file.
user_data_sums() {
  local folder
  for folder in brix-steam BrixWorkshopUploader; do
    [[ ! -d "$local_app_data/$folder" ]] || (cd "$local_app_data" && find "$folder" -type f -exec sha256sum {} +)
  done | LC_ALL=C sort
}

# The uninstaller as Windows runs it (QuietUninstallString): it hands over to a copy of itself in
# the temporary folder and returns at once; the wait is for that copy to end. Then nothing of the
# install is left, and nothing else is gone: the user's data is as it was.
#   uninstall_and_check <snapshot before the install>
uninstall_and_check() {
  local before=$1 status=0
  local user_data
  user_data=$(user_data_sums)
  wine "$install/uninstall.exe" /S || status=$?
  wineserver -w
  ((status == 0)) || fail "uninstall.exe /S exited with status $status"
  [[ "$(ls -A "$install" 2>/dev/null)" == "$user_file" ]] ||
    fail "after the uninstall $install_windows should hold only the user's \"$user_file\": $(ls -A "$install" 2>&1)"
  [[ ! -e "$shortcut" ]] || fail "the uninstaller left the Start-menu shortcut"
  ! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left the uninstall entry $key"
  [[ "$(user_data_sums)" == "$user_data" ]] || fail "the uninstaller changed the user's data"
  rm "$install/$user_file"
  rmdir "$install"
  # Left by design: the user's data, and the per-user programs folder, Windows' own.
  local user=${local_app_data#"$WINEPREFIX/drive_c/"}
  local kept="^d ./$user/Programs\$|^. ./$user/brix-steam(/|\$)|^. ./$user/BrixWorkshopUploader(/|\$)"
  local added removed
  added=$(LC_ALL=C comm -13 "$before" <(snapshot) | grep -vE "$kept" || true)
  removed=$(LC_ALL=C comm -23 "$before" <(snapshot) || true)
  [[ -z "$added" ]] || fail "left behind after the uninstall:"$'\n'"$added"
  [[ -z "$removed" ]] || fail "gone after the install and uninstall:"$'\n'"$removed"
  ! grep -qF 'Brix Workshop Uploader' "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" ||
    fail "the registry still names Brix Workshop Uploader: $(grep -F 'Brix Workshop Uploader' "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg")"
  say "uninstall.exe /S removed the install, the shortcut and the uninstall entry, and kept the user's data"
}

# ---- The local-Workshop flavour --------------------------------------------------------------------
start_flavour "brix-workshop-uploader-local-$version" scripts/package-windows.sh build/windows-package \
  brix-steam.exe=build/windows-package/platform/steam/brix-steam.exe
install_and_check "$setup"

# From a working folder of its own, which holds nothing of the program's.
elsewhere=$work/elsewhere
mkdir -p "$elsewhere"
convert -size 64x64 xc:steelblue "$elsewhere/castle.png"
printf 'A castle on a hill.\n' >"$elsewhere/castle.map"
run() {
  local status=0
  (cd "$elsewhere" && wine "$@") >"$work/run.log" 2>&1 || status=$?
  ((status == 0)) || fail "$* exited with status $status:"$'\n'"$(cat "$work/run.log")"
}
run "$install/brix-steam.exe" ensure-default
run "$install/brix-workshop-uploader.com" publish --map castle.map --preview castle.png --title "Castle $version" \
  --description "Checked by the installer's check." --visibility private
run "$install/brix-workshop-uploader.com" list
listed=$(tr -d '\r' <"$work/run.log")
echo "$listed"
grep -qP "\tprivate\t.*\tCastle $version\$" <<<"$listed" || fail "brix-workshop-uploader.com list does not list the item published"
run "$install/brix-workshop-uploader.exe" list
[[ "$(tr -d '\r' <"$work/run.log")" == "$listed" ]] || fail "brix-workshop-uploader.exe list differs from the .com's"
say "from another working folder the installed programs set up the local Workshop, published and listed"

# The user's data file, where the program keeps it for a user, and a file of the user's beside the
# program: an uninstall keeps both.
data_file=$local_app_data/BrixWorkshopUploader/BrixWorkshopUploaderData.txt
if [[ ! -f "$data_file" ]]; then
  mkdir -p "$(dirname "$data_file")"
  printf '4294967297 "C:\\maps\\castle.map" "C:\\maps\\castle.png"\n' >"$data_file"
fi
printf 'My own notes.\n' >"$install/$user_file"

# Installed again over itself (an update): the earlier install is replaced in place.
install_and_check "$setup"
uninstall_and_check "$before"

# ---- The players' flavour ------------------------------------------------------------------------
if [[ -n "$sdk" ]]; then
  start_flavour "brix-workshop-uploader-$version" "scripts/package-windows.sh --sdk $sdk" build/windows-sdk \
    steam_api64.dll="$sdk/redistributable_bin/win64/steam_api64.dll"
  mkdir -p "$install"
  printf 'My own notes.\n' >"$install/$user_file"
  install_and_check "$setup"
  status=0
  (cd "$elsewhere" && wine "$install/brix-workshop-uploader.com" list) >"$work/run.log" 2>&1 || status=$?
  if ((status != 4)) || ! grep -qF "Could not initialize steam" "$work/run.log"; then
    fail "without Steam the players' program should say \"Could not initialize steam\" and exit with status 4, got $status:"$'\n'"$(cat "$work/run.log")"
  fi
  say "without Steam the installed players' program said so and exited with status 4"
  uninstall_and_check "$before"
fi

wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX" "$work"
say "passed"
