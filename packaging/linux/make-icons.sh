#!/usr/bin/env bash
# Makes the program's icon at the sizes of the freedesktop hicolor theme (packaging/linux/icons/),
# from the program's own icons: each size the Windows icon holds is taken from it as drawn, the
# others are scaled from the window's 128-pixel icon. Run again after changing either icon; the
# results are kept in the repository, so a build needs no image tools.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=packaging/linux/icons
name=io.github.brix.WorkshopUploader
# The Windows icon's frames, largest first: 64 48 32 24 16.
frames=([64]=0 [48]=1 [32]=2 [24]=3 [16]=4)
for size in 16 22 24 32 48 64 128 256; do
  if [[ -v "frames[$size]" ]]; then
    source_image="app/windows/ProgramIcon.ico[${frames[$size]}]"
  else
    source_image=wx/ProgramIcon.png
  fi
  mkdir -p "$out/$size"
  # No time stamps in the files, so that making them again changes nothing.
  convert "$source_image" -filter Lanczos -resize "${size}x${size}" -depth 8 -strip \
    -define png:exclude-chunks=date,time "$out/$size/$name.png"
done
