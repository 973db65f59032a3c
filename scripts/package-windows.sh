#!/usr/bin/env bash
# Makes the Windows packages: a zip of the program with its folders, and an installer.
#   scripts/package-windows.sh [--sdk FOLDER]
# Without --sdk, the local-Workshop flavour for trying the tool offline: the program with
# brix-steam.exe, built in build/windows-package. With --sdk, the players' flavour against the real
# Workshop: the program built against the Steamworks SDK in FOLDER (build/windows-sdk, as the test
# command builds it), with the SDK's redistributable steam_api64.dll taken from FOLDER at packaging
# time and no brix-steam.exe. Into build/packages/:
#   brix-workshop-uploader[-local]-<version>-windows-x64.zip   a folder of the same name inside
#   brix-workshop-uploader[-local]-<version>-setup.exe         packaging/windows/installer.nsi
# (-local: the local-Workshop flavour, as the Debian package is named)
# The version is the top CMakeLists.txt's project(VERSION) (scripts/project-version.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sdk-folder.sh

usage() { echo "usage: scripts/package-windows.sh [--sdk FOLDER]" >&2; }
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

source scripts/project-version.sh

# The programs only: the tests and benchmarks are not shipped.
options=(-DTESSEL_TESTS=OFF -DTESSEL_BENCH=OFF)
if [[ -n "$sdk" ]]; then
  steam_api=$sdk/redistributable_bin/win64/steam_api64.dll
  if [[ ! -f "$steam_api" ]]; then
    echo "$sdk is not an unpacked Steamworks SDK: redistributable_bin/win64/steam_api64.dll is missing" >&2
    exit 2
  fi
  build=build/windows-sdk
  name=brix-workshop-uploader-$version
  scripts/build-windows.sh "$build" "${options[@]}" -DTESSEL_STEAMWORKS_SDK="$sdk" --target brix-workshop-uploader
  programs=("$build/app/brix-workshop-uploader.exe" "$build/app/brix-workshop-uploader.com")
  shipped_as_is=("$steam_api")
else
  build=build/windows-package
  name=brix-workshop-uploader-local-$version
  scripts/build-windows.sh "$build" "${options[@]}" --target brix-workshop-uploader brix-steam
  programs=("$build/app/brix-workshop-uploader.exe" "$build/app/brix-workshop-uploader.com"
    "$build/platform/steam/brix-steam.exe")
  shipped_as_is=()
fi

# The install folder as the program expects it: the executables (without their symbols and line
# tables) with xrc\ and def\ beside them.
packages=build/packages
stage=$packages/stage/$name
lists=$packages/stage/$name.nsis
rm -rf "$stage" "$lists"
mkdir -p "$stage" "$lists"
for program in "${programs[@]}"; do
  scripts/strip-windows-program.sh "$program" "$stage/$(basename "$program")"
done
cp "${shipped_as_is[@]}" README.md "$stage/"
cp -r xrc def "$stage/"

zip=$packages/$name-windows-x64.zip
rm -f "$zip"
(cd "$packages/stage" && zip -q -r -X "../$(basename "$zip")" "$name")

# The installer's lists of the staged files, as NSIS strings ($ and " escaped), in Windows form.
nsis_string() { sed -e 's/\$/$$/g' -e 's/"/$\\"/g' -e 's|/|\\|g' <<<"$1"; }
{
  while IFS= read -r folder; do
    relative=${folder#.}
    echo "SetOutPath \"\$INSTDIR$(nsis_string "$relative")\""
    while IFS= read -r file; do
      echo "File \"$(sed -e 's/\$/$$/g' -e 's/"/$\\"/g' <<<"$PWD/$stage/${file#./}")\""
    done < <(cd "$stage" && find "$folder" -mindepth 1 -maxdepth 1 -type f | LC_ALL=C sort)
  done < <(cd "$stage" && find . -type d | LC_ALL=C sort)
} >"$lists/install-files.nsh"
{
  (cd "$stage" && find . -type f | LC_ALL=C sort) | while IFS= read -r file; do
    echo "Delete \"\$INSTDIR\\$(nsis_string "${file#./}")\""
  done
  (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while IFS= read -r folder; do
    echo "RMDir \"\$INSTDIR\\$(nsis_string "${folder#./}")\""
  done
} >"$lists/uninstall-files.nsh"

setup=$packages/$name-setup.exe
rm -f "$setup"
makensis -V2 -DVERSION="$version" -DFILES="$PWD/$lists" -DOUTFILE="$PWD/$setup" "$PWD/packaging/windows/installer.nsi"
echo "$zip"
echo "$setup"
