#!/usr/bin/python3
"""Prints, one line each as they come, the AT-SPI events a screen reader would
act on: the keyboard going to an object, a name changing, an object showing.
Each line: the event, its detail, the object's role and its name, tab-separated.
Runs until it is ended."""
import sys

import pyatspi

EVENTS = ("object:state-changed:focused", "object:property-change:accessible-name", "object:state-changed:showing")


def heard(event):
    try:
        role = event.source.getRoleName()
        name = event.source.name
    except Exception:  # the object went while the event travelled
        role, name = "?", "?"
    print("%s\t%d\t%s\t%s" % (event.type, event.detail1, role, name), flush=True)


def main():
    for kind in EVENTS:
        pyatspi.Registry.registerEventListener(heard, kind)
    print("listening", flush=True)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
