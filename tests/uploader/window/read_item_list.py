#!/usr/bin/env python3
"""Reads the uploader window's item list as a screen reader does: through AT-SPI.

Usage: read_item_list.py <process id> <rows expected>

Finds the application of that process on the accessibility bus (AT_SPI_BUS_ADDRESS), then the
list in its window: the one object there that holds selectable rows (a table, tree table, list or
list box). Prints one line per row, "row <index> <selected 0|1> <name>", then "rows <count>".
The registry is asked again, a bounded number of times, until the application is registered, and
the rows until the list holds as many as expected; what was seen last is printed either way, so
the test states what is missing. A line starting with "note" says what could not be found.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TRIES = 50
PAUSE_MS = 100
LIST_ROLES = {
    Atspi.Role.TABLE,
    Atspi.Role.TREE_TABLE,
    Atspi.Role.LIST,
    Atspi.Role.LIST_BOX,
    Atspi.Role.TREE,
}
ROW_ROLES = {Atspi.Role.TABLE_CELL, Atspi.Role.LIST_ITEM, Atspi.Role.TREE_ITEM}


def application_of(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def lists_under(accessible, found):
    if accessible.get_role() in LIST_ROLES:
        found.append(accessible)
        return found
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            lists_under(child, found)
    return found


def rows_of(item_list):
    """The rows in order: (name, selected). A table's rows are its cells of column 0."""
    if "Table" in item_list.get_interfaces():
        cells = [Atspi.Table.get_accessible_at(item_list, row, 0) for row in range(Atspi.Table.get_n_rows(item_list))]
    else:
        cells = [item_list.get_child_at_index(i) for i in range(item_list.get_child_count())]
        cells = [cell for cell in cells if cell is not None and cell.get_role() in ROW_ROLES]
    rows = []
    for cell in cells:
        if cell is None:
            rows.append(("", False))
            continue
        states = cell.get_state_set()
        rows.append((cell.get_name() or "", states.contains(Atspi.StateType.SELECTED)))
    return rows


def pause():
    loop = GLib.MainLoop()
    GLib.timeout_add(PAUSE_MS, loop.quit)
    loop.run()


def read(pid, expected):
    """(rows, notes): the rows of the list once it holds the rows expected, else as last read."""
    application = None
    for _ in range(TRIES):
        application = application_of(pid)
        if application is not None:
            break
        pause()
    if application is None:
        return [], ["note no application of process %d on the accessibility bus" % pid]
    found = lists_under(application, [])
    if len(found) != 1:
        roles = ", ".join(item.get_role_name() for item in found) or "none"
        return [], ["note expected one list in the window, found %d (%s)" % (len(found), roles)]
    rows = rows_of(found[0])
    for _ in range(TRIES):
        if len(rows) == expected:
            break
        pause()
        rows = rows_of(found[0])
    return rows, []


def main():
    rows, notes = read(int(sys.argv[1]), int(sys.argv[2]))
    for note in notes:
        print(note)
    for index, (name, selected) in enumerate(rows):
        print("row %d %d %s" % (index, 1 if selected else 0, name.replace("\n", " ")))
    print("rows %d" % len(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
