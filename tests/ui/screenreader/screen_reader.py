#!/usr/bin/python3
"""A screen reader's ears on the accessibility bus, for one process (its id is the argument).
Prints one JSON object a line:
  {"ready": true}                                 once it listens;
  {"event": TYPE, "role": ROLE, "name": NAME}     for each of the process's objects shown or renamed;
  {"tree": [{"role", "name", "description", "visible", "showing", "actions", "at"}, ...]}
                                                  for each line "tree" read on standard input, the
                                                  process's objects as a screen reader walks them
                                                  (none inside a hidden one),
                                                  whether each is shown (visible) and on the screen
                                                  (showing), the names of its actions, and its
                                                  place in the walk;
  {"pressed": NAME, "done": BOOL}                 for each line "press<TAB>ROLE<TAB>NAME" read: the
                                                  action "Press" of the first such object shown, done
                                                  (false when there is none, or it has no such action);
                                                  with "<TAB>AT", of the object at that place in the
                                                  last walk, while it is still shown so.
Ends with its standard input."""

import json
import sys

import pyatspi
from gi.repository import Atspi, GLib

PROCESS = int(sys.argv[1])
# A Press that opens a page runs in the application before it answers, and a first page takes
# longer than the library's 800 ms: wait for the answer as a screen reader's user would.
Atspi.set_timeout(20000, 20000)
EVENTS = ["object:state-changed:showing", "object:property-change:accessible-name"]


def say(value):
    print(json.dumps(value), flush=True)


# States are read from the application each time: the library's cache keeps them as events tell,
# and Qt tells of showing and hiding, never of an object becoming visible or invisible.
UNCACHED = Atspi.Cache(int(Atspi.Cache.ALL) & ~int(Atspi.Cache.STATES))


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


def action_names(accessible):
    try:
        actions = accessible.queryAction()
    except NotImplementedError:  # no action interface
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def walk(accessible, nodes):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        try:
            state = child.getState()
            visible = state.contains(pyatspi.STATE_VISIBLE)
            # Actions of what is shown alone: every read of an object is a round trip.
            node = {"role": child.getRoleName(), "name": child.name or "",
                    "description": child.description or "", "visible": visible,
                    "showing": state.contains(pyatspi.STATE_SHOWING),
                    "actions": action_names(child) if visible else []}
        except GLib.Error:  # gone while it was read, as objects of a closing popup go: skipped
            continue
        node["at"] = len(walked)
        walked.append(child)
        nodes.append(node)
        # Nothing inside a hidden object is shown: its unloaded pages and closed popups are most of
        # a window's objects, each read a round trip.
        if visible:
            walk(child, nodes)


# The objects of the last walk, by their "at": a press of one of them reads it alone, where a search
# reads every object again.
walked = []


def tree():
    nodes = []
    walked.clear()
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and ours(application):
            application.set_cache_mask(UNCACHED)
            application.clear_cache()
            walk(application, nodes)
    say({"tree": nodes})


def shown_objects(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        try:
            state = child.getState()
        except GLib.Error:  # gone meanwhile
            continue
        if not state.contains(pyatspi.STATE_VISIBLE):  # nothing shown inside a hidden object
            continue
        if state.contains(pyatspi.STATE_SHOWING):
            yield child
        yield from shown_objects(child)


def do_press(found):
    names = action_names(found)
    if "Press" not in names:
        return False
    try:
        return found.queryAction().doAction(names.index("Press"))
    except GLib.Error as error:  # no answer: reported as not done, and listening goes on
        print(error, file=sys.stderr)
        return False


def press_walked(at, role, name):
    try:
        found = walked[at]
        state = found.getState()
        same = (found.getRoleName() == role and found.name == name and state.contains(pyatspi.STATE_VISIBLE)
                and state.contains(pyatspi.STATE_SHOWING))
    except (IndexError, GLib.Error):  # gone since the walk
        same = False
    say({"pressed": name, "done": same and bool(do_press(found))})


def press(role, name):
    done = False
    desktop = pyatspi.Registry.getDesktop(0)
    applications = (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
    for application in applications:
        if application is None or not ours(application):
            continue
        application.set_cache_mask(UNCACHED)
        application.clear_cache()
        found = next((o for o in shown_objects(application) if o.getRoleName() == role and o.name == name), None)
        if found is not None:
            done = do_press(found)
        break
    say({"pressed": name, "done": bool(done)})


def command(source, condition):
    line = sys.stdin.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    words = line.rstrip("\n").split("\t")
    if words == ["tree"]:
        tree()
    elif len(words) == 3 and words[0] == "press":
        press(words[1], words[2])
    elif len(words) == 4 and words[0] == "press":
        press_walked(int(words[3]), words[1], words[2])
    return True


for kind in EVENTS:
    pyatspi.Registry.registerEventListener(heard, kind)
GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, command)
say({"ready": True})
pyatspi.Registry.start()
