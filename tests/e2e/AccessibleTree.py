"""Prints what a screen reader finds of one program on the accessibility
bus (AT-SPI): one line per object, "ROLE<TAB>NAME<TAB>DESCRIPTION", for the
application whose process id is given; nothing when it is not (yet) there.
With no process id it only asks for the desktop, which starts the bus's
registry.

Usage: python3 AccessibleTree.py [PID]
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def one_line(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def print_tree(node):
    print(f"{node.get_role_name()}\t{one_line(node.get_name())}\t{one_line(node.get_description())}")
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            print_tree(child)


def main():
    desktop = Atspi.get_desktop(0)
    if len(sys.argv) < 2:
        return
    wanted = int(sys.argv[1])
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_process_id() == wanted:
            print_tree(application)


main()
