# The folder of an unpacked Steamworks SDK given to a script's --sdk option, as an absolute path;
# a missing or wrong one ends the script with status 2. Sourced, not run.
#   sdk=$(sdk_folder "${2-}")
sdk_folder() {
  if [[ -z "$1" || ! -d "$1" ]]; then
    echo "$(basename "$0"): --sdk needs the folder of an unpacked Steamworks SDK" >&2
    exit 2
  fi
  realpath "$1"
}
