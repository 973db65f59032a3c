#!/usr/bin/env python3
"""Fails, naming the file and line, when a source file includes a header of a layer above its own.

The layers from the bottom up: platform, the engine's subsystems, the toolkit shell, the uploader,
the program. A folder may include its own headers and those of the layers below it. The Steam
client library (the stand-in under platform/steam, or the real SDK's "steam/..." headers) is
reached only through the online service in engine/steam.
"""
import pathlib
import re
import sys

LAYERS = [
    "platform/os",
    "platform/steam",
    "engine/base",
    "engine/globals",
    "engine/events",
    "engine/console",
    "engine/defs",
    "engine/objects",
    "engine/font",
    "engine/menu",
    "engine/steam",
    "wx",
    "uploader",
    "app",
]
STEAM_CLIENT = ("platform/steam/", "steam/")
STEAM_CLIENT_USERS = ("platform/steam", "engine/steam")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    text = path.as_posix()
    for index, layer in sorted(enumerate(LAYERS), key=lambda entry: -len(entry[1])):
        if text == layer or text.startswith(layer + "/"):
            return index
    return None


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    faults = []
    for source in sorted(root.glob("**/*")):
        relative = source.relative_to(root)
        if source.suffix not in (".h", ".cpp") or relative.parts[0] in ("build", "tests", "bench", "fuzz"):
            continue
        own = layer_of(relative)
        if own is None:
            continue
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1)
            if header.startswith(STEAM_CLIENT) and LAYERS[own] not in STEAM_CLIENT_USERS:
                faults.append(f"{relative}:{number}: {header} is the Steam client's; use engine/steam")
                continue
            target = layer_of(pathlib.PurePosixPath(header))
            if target is not None and target > own:
                faults.append(f"{relative}:{number}: {LAYERS[own]} includes {header} from {LAYERS[target]} above it")
    for fault in faults:
        print(fault)
    if faults:
        print(f"Layers: {len(faults)} include(s) against the order {' -> '.join(reversed(LAYERS))}")
        return 1
    print("Layers: every include points down the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
