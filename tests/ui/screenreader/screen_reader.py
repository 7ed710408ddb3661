#!/usr/bin/python3
"""A screen reader's ears on the accessibility bus, for one process (its id is the argument).
Prints one JSON object a line:
  {"ready": true}                                 once it listens;
  {"event": TYPE, "role": ROLE, "name": NAME}     for each of the process's objects shown or renamed;
  {"tree": [{"role", "name", "showing"}, ...]}    for each line "tree" read on standard input,
                                                  the process's objects as a screen reader walks them.
Ends with its standard input."""

import json
import sys

import pyatspi
from gi.repository import GLib

PROCESS = int(sys.argv[1])
EVENTS = ["object:state-changed:showing", "object:property-change:accessible-name"]


def say(value):
    print(json.dumps(value), flush=True)


def ours(accessible):
    try:
        return accessible.get_process_id() == PROCESS
    except GLib.Error:
        return False


def heard(event):
    source = event.source
    if event.type.startswith("object:state-changed") and not event.detail1:
        return
    if not ours(source):
        return
    try:
        say({"event": event.type, "role": source.getRoleName(), "name": source.name or ""})
    except GLib.Error as error:  # gone before it could be read
        say({"event": event.type, "error": str(error)})


def walk(accessible, nodes):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        nodes.append({"role": child.getRoleName(), "name": child.name or "",
                      "showing": child.getState().contains(pyatspi.STATE_SHOWING)})
        walk(child, nodes)


def tree():
    nodes = []
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and ours(application):
            application.clear_cache()
            walk(application, nodes)
    say({"tree": nodes})


def command(source, condition):
    line = sys.stdin.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    if line.strip() == "tree":
        tree()
    return True


for kind in EVENTS:
    pyatspi.Registry.registerEventListener(heard, kind)
GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, command)
say({"ready": True})
pyatspi.Registry.start()
