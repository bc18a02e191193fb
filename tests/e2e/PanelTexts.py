#!/usr/bin/python3
# Prints the texts of the study panel's labels, one a line, as the
# accessibility bus (AT-SPI) gives them to a screen reader: the labels of
# the window "Po korakih" of the application "Tintrax". Prints nothing when
# the panel is not shown.
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def labels(node, found):
    if node is None:
        return
    if node.get_role() == Atspi.Role.LABEL:
        found.append(node.get_name())
    for i in range(node.get_child_count()):
        labels(node.get_child_at_index(i), found)


desktop = Atspi.get_desktop(0)
for a in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(a)
    if app is None or app.get_name() != "Tintrax":
        continue
    for w in range(app.get_child_count()):
        window = app.get_child_at_index(w)
        if window is None or window.get_name() != "Po korakih":
            continue
        if window.get_state_set().contains(Atspi.StateType.SHOWING):
            texts = []
            labels(window, texts)
            print("\n".join(texts))
