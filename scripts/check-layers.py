#!/usr/bin/env python3
"""Fails, naming the file and line, when a source file includes a header of a layer above its own,
or of a sibling beside it.

The layers from the bottom up: platform (the operating system's services, then the Steam client
stand-in by part), the engine's subsystems, the toolkit shell, the uploader by role, the program.
A folder may include its own headers and those of the layers below it. Folders that share a layer
are siblings and never include each other: the uploader's window and command line both stand on
its publishing core alone. The Steam client library (the stand-in under platform/steam, or the
real SDK's "steam/..." headers) is reached only through the online service in engine/steam.
"""
import pathlib
import re
import sys

LAYERS = [
    ("platform/os",),
    ("platform/steam/public",),
    ("platform/steam/base",),
    ("platform/steam/faults",),
    ("platform/steam/store",),
    ("platform/steam/workshop",),
    ("platform/steam/client",),
    ("platform/steam/admin",),
    ("engine/base",),
    ("engine/globals",),
    ("engine/events",),
    ("engine/console",),
    ("engine/defs",),
    ("engine/objects",),
    ("engine/font",),
    ("engine/menu",),
    ("engine/steam",),
    ("wx",),
    ("uploader/publishing",),
    ("uploader/window", "uploader/commandline"),
    ("app",),
]
SOURCE_ROOTS = {tier_folder.split("/")[0] for tier in LAYERS for tier_folder in tier}
FOLDERS = sorted((folder for tier in LAYERS for folder in tier), key=len, reverse=True)
STEAM_CLIENT = ("platform/steam/", "steam/")
STEAM_CLIENT_USERS = ("platform/steam/", "engine/steam/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    text = path.as_posix()
    for folder in FOLDERS:
        if text.startswith(folder + "/"):
            return folder
    return None


def tier_of(folder):
    return next(index for index, tier in enumerate(LAYERS) if folder in tier)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    faults = []
    for source in sorted(root.glob("**/*")):
        relative = source.relative_to(root)
        if source.suffix not in (".h", ".cpp") or relative.parts[0] in ("build", "tests", "bench", "fuzz"):
            continue
        own = folder_of(relative)
        if own is None:
            if relative.parts[0] in SOURCE_ROOTS:
                faults.append(f"{relative}: in no layer; put it in one of {', '.join(sorted(FOLDERS))}")
            continue
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1)
            if header.startswith(STEAM_CLIENT) and not (own + "/").startswith(STEAM_CLIENT_USERS):
                faults.append(f"{relative}:{number}: {header} is the Steam client's; use engine/steam")
                continue
            target = folder_of(pathlib.PurePosixPath(header))
            if target is None or target == own:
                continue
            if tier_of(target) > tier_of(own):
                faults.append(f"{relative}:{number}: {own} includes {header} from {target} above it")
            elif tier_of(target) == tier_of(own):
                faults.append(f"{relative}:{number}: {own} includes {header} from its sibling {target}")
    for fault in faults:
        print(fault)
    if faults:
        order = " -> ".join(" | ".join(tier) for tier in reversed(LAYERS))
        print(f"Layers: {len(faults)} include(s) against the order {order}")
        return 1
    print("Layers: every include points down the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
