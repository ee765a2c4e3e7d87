#!/usr/bin/python3
"""Prints the Tarnwick window as a screen reader finds it over AT-SPI: one line
per object a player could reach (shown ones only), indented by depth, with its
role, its name in quotes, its description after "--" and FOCUSED or SELECTED
where they apply. Exits 3 while the program is not on the accessibility bus."""
import sys

import pyatspi


def states(obj):
    state = obj.getState()
    marks = []
    if state.contains(pyatspi.STATE_FOCUSED):
        marks.append("FOCUSED")
    if state.contains(pyatspi.STATE_SELECTED):
        marks.append("SELECTED")
    return state, marks


def walk(obj, depth, out):
    state, marks = states(obj)
    if not state.contains(pyatspi.STATE_SHOWING) and not state.contains(pyatspi.STATE_VISIBLE):
        return
    line = "  " * depth + "[%s] \"%s\"" % (obj.getRoleName(), obj.name)
    if obj.description:
        line += " -- " + obj.description
    if marks:
        line += " " + " ".join(marks)
    out.append(line)
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "Tarnwick":
            continue
        out = []
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None:
                walk(window, 0, out)
        print("\n".join(out))
        return 0
    return 3


if __name__ == "__main__":
    sys.exit(main())
