#!/usr/bin/env bash
# The packages' check, the test command's stage "Packages". Builds the local-Workshop package and,
# when an SDK is unpacked at ../shared/steamworks-sdk beside the repository, the players' package
# (scripts/package.sh); checks each with desktop-file-validate, `appstreamcli validate` and lintian
# (errors fail, warnings are shown); then installs each with dpkg (as root), uses it from a fresh
# folder with a fresh HOME and data folder, and removes it, checking that none of its files are
# left. The local package sets up a Workshop account, lists, publishes a map with a preview and
# lists it; the players' package, started without Steam, must show the start-up failure and exit
# with status 1. The two packages conflict, so they are installed one after the other. Whatever
# happens, the system is left as it was found: a package this script installed is purged again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/expect-no-steam-client.sh

for package in brix-workshop-uploader brix-workshop-uploader-local; do
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -qx "install ok installed"; then
    echo "check-packages.sh: $package is installed on this system; remove it first (dpkg --purge $package)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
installed=""
cleanup() {
  if [[ -n "$installed" ]]; then
    dpkg --purge "$installed" >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# The Windows packages are built and checked in the Windows stages.
debs=("$(scripts/package.sh --no-windows | tail -n1)")
sdk="$(cd .. && pwd)/shared/steamworks-sdk"
if [[ -d "$sdk" ]]; then
  debs+=("$(scripts/package.sh --sdk "$sdk" --no-windows | tail -n1)")
else
  echo "No Steamworks SDK at $sdk: only the local-Workshop package is checked"
fi

# The package's metadata files as it installs them, and lintian's view of the whole package.
check_contents() {
  local deb=$1 root
  root="$work/contents/$(basename "$deb" .deb)"
  mkdir -p "$root"
  dpkg-deb -x "$deb" "$root"
  desktop-file-validate "$root"/usr/share/applications/*.desktop
  appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
  lintian --fail-on error --display-level ">=warning" "$deb"
  echo "$(basename "$deb"): the desktop entry, the AppStream metadata and lintian pass"
}

# Runs a command (or a function) in a folder of a user who has never run the program: a fresh
# HOME and data folder, and nothing of the local Workshop or the app id set.
#   as_new_user_in <folder> <command...>
as_new_user_in() {
  (
    cd "$1"
    shift
    unset SteamAppId BRIX_STEAM_DATA_DIR BRIX_STEAM_ACCOUNT BRIX_STEAM_FAULTS
    export HOME="$work/user/home" XDG_DATA_HOME="$work/user/home/.local/share"
    "$@"
  )
}
as_new_user() { as_new_user_in "$work/user/folder" "$@"; }

new_user() {
  rm -rf "$work/user"
  mkdir -p "$work/user/folder" "$work/user/admin" "$work/user/home"
}

install_package() {
  local deb=$1
  installed=$(dpkg-deb -f "$deb" Package)
  dpkg -i "$deb" >/dev/null
  dpkg -L "$installed" >"$work/files-of-$installed"
}

# Removes the package, then every file it installed must be gone, and its own folders with them.
remove_package() {
  local package=$installed left=()
  dpkg --purge "$package" >/dev/null
  installed=""
  while read -r path; do
    if [[ -L "$path" || (-e "$path" && ! -d "$path") ]]; then
      left+=("$path")
    fi
  done <"$work/files-of-$package"
  for folder in /usr/share/brix-workshop-uploader "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/brix-workshop-uploader" \
    "/usr/share/doc/$package"; do
    [[ ! -e "$folder" ]] || left+=("$folder")
  done
  if ((${#left[@]})); then
    printf 'left behind by %s: %s\n' "$package" "${left[@]}" >&2
    return 1
  fi
  echo "$package: removed, none of its files left"
}

# The local Workshop's package: an account, then the uploader's commands from another folder.
check_local_package() {
  local deb=$1 out
  install_package "$deb"
  new_user
  # In a folder of its own: ensure-default writes steam_appid.txt where it runs, and the uploader
  # is to run without one.
  as_new_user_in "$work/user/admin" brix-steam ensure-default
  out=$(as_new_user brix-workshop-uploader --version)
  [[ "$out" == "brix-workshop-uploader $(dpkg-deb -f "$deb" Version)" ]] || { echo "--version said: $out" >&2; return 1; }
  out=$(as_new_user brix-workshop-uploader list)
  [[ -z "$out" ]] || { echo "a new account listed items: $out" >&2; return 1; }
  head -c 5000 /dev/urandom >"$work/user/folder/castle.map"
  cp /usr/share/icons/hicolor/64x64/apps/io.github.brix.WorkshopUploader.png "$work/user/folder/castle.png"
  as_new_user brix-workshop-uploader publish --map castle.map --preview castle.png --title "Castle" \
    --description "A castle on a hill." --visibility friends
  out=$(as_new_user brix-workshop-uploader list)
  grep -q $'\tfriends\t.*\tCastle$' <<<"$out" || { echo "the published item is not listed: $out" >&2; return 1; }
  # Started elsewhere, the program keeps its data file in the user's data folder.
  [[ -f "$work/user/home/.local/share/brix-workshop-uploader/BrixWorkshopUploaderData.txt" &&
    ! -e "$work/user/folder/BrixWorkshopUploaderData.txt" ]] ||
    { echo "the data file is not in the user's data folder" >&2; return 1; }
  # The window finds its layouts where the package put them: its frame shows on the display, and
  # asked to quit it ends with status 0 (a window without its layouts ends at once with status 1
  # and says so). The timeout only keeps a hung window from holding the test command.
  local status=0
  as_new_user env TESSEL_UNATTENDED=1 timeout 120 "$tessel_with_display" bash -c '
    brix-workshop-uploader &
    program=$!
    until xwininfo -root -tree | grep -qF "\"Brix Workshop Uploader\""; do
      kill -0 "$program" 2>/dev/null || { wait "$program"; echo "ended before its window showed"; exit 1; }
      sleep 0.2
    done
    kill -TERM "$program"
    wait "$program"' >"$work/window.log" 2>&1 || status=$?
  if [[ $status -ne 0 ]] || grep -q '^\[Error\]' "$work/window.log"; then
    cat "$work/window.log"
    echo "the installed window did not start from another folder (status $status)" >&2
    return 1
  fi
  echo "$(basename "$deb"): set up an account, listed, published and listed the map, opened the window"
  remove_package
}

# The players' package, without a Steam client: the program says so and exits with status 1.
check_players_package() {
  local deb=$1
  install_package "$deb"
  new_user
  local program
  program=$(readlink -f /usr/bin/brix-workshop-uploader)
  ldd "$program" | grep -qF "libsteam_api.so => $(dirname "$program")/libsteam_api.so" ||
    { echo "the program does not load the client library installed beside it" >&2; return 1; }
  as_new_user expect_no_steam_client "$work/start.log" brix-workshop-uploader
  remove_package
}

for deb in "${debs[@]}"; do
  check_contents "$deb"
done
check_local_package "${debs[0]}"
if ((${#debs[@]} > 1)); then
  check_players_package "${debs[1]}"
fi
