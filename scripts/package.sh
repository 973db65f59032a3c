#!/usr/bin/env bash
# Builds a Debian package of the program into build/packages/ with CPack (packaging/linux):
#   scripts/package.sh               the local-Workshop package, brix-workshop-uploader-local: the
#                                    program against the Steam stand-in, with brix-steam, to try
#                                    the tool without Steam (release tree build/package)
#   scripts/package.sh --sdk FOLDER  the players' package, brix-workshop-uploader: the program
#                                    against the real Workshop, built against the Steamworks SDK
#                                    unpacked in FOLDER, whose redistributable client library it
#                                    ships (release tree build/package-sdk)
# Only what the package installs is built, without tests or benchmarks. The Windows packages of the
# same flavour follow (scripts/package-windows.sh) unless --no-windows is given. Prints the Debian
# package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sdk-folder.sh

sdk=""
windows=1
while (($#)); do
  case $1 in
    --sdk)
      sdk=$(sdk_folder "${2-}")
      shift 2 ;;
    --no-windows)
      windows=0
      shift ;;
    *)
      echo "usage: scripts/package.sh [--sdk FOLDER] [--no-windows]" >&2
      exit 2 ;;
  esac
done

scripts/setup.sh
source scripts/release-options.sh
# Installed under /usr; `cmake --install` builds only what it installs, not the whole tree.
options=("${release_options[@]}" -DTESSEL_TESTS=OFF -DTESSEL_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON)
if [[ -n "$sdk" ]]; then
  tree=build/package-sdk
  options+=(-DTESSEL_STEAMWORKS_SDK="$sdk")
  targets=(brix-workshop-uploader)
else
  tree=build/package
  options+=(-DTESSEL_STEAMWORKS_SDK=)
  targets=(brix-workshop-uploader brix-steam)
fi
nice scripts/build.sh "$tree" "${options[@]}" --target "${targets[@]}"

mkdir -p build/packages
output=$(cd "$tree" && cpack -G DEB -B "$PWD/../packages/cpack-$(basename "$tree")")
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$output")
[[ -f "$deb" ]] || { echo "$output"; echo "package.sh: CPack made no package" >&2; exit 1; }
mv -f "$deb" build/packages/
rm -rf "build/packages/cpack-$(basename "$tree")"

if ((windows)); then
  scripts/package-windows.sh ${sdk:+--sdk "$sdk"} >&2
fi
echo "build/packages/$(basename "$deb")"
