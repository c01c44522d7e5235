"""What a screen reader hears of the game, read through AT-SPI: the setup
panel's controls and, with a war of computer armies declared from the reader,
the info panel, the map and the dice. Run by screen_reader.sh inside a private
X session with its own accessibility bus."""

import re
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = float(sys.argv[1]) if len(sys.argv) > 1 else 60


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def until(what, probe):
    """Polls probe until it gives something; the bound is the session's timeout."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            found = probe()
        except GLib.Error:
            found = None  # a node went while it was read
        if found:
            return found
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.05)


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def game():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "kavlor":
            return app
    return None


def frame(title):
    app = game()
    if app is None:
        return None
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None and window.get_name() == title and window.get_state_set().contains(
            Atspi.StateType.SHOWING
        ):
            return window
    return None


def find(root, name, role=None):
    for node in walk(root):
        if node.get_name() == name and (role is None or node.get_role() == role):
            return node
    return None


def press(node, action):
    for i in range(node.get_n_actions()):
        with warnings.catch_warnings():  # its newer name is not in every release
            warnings.simplefilter("ignore", DeprecationWarning)
            name = node.get_action_name(i)
        if name.lower() == action:
            node.do_action(i)
            return
    fail("%s has no %s action" % (node.get_name(), action))


def checked(node):
    return node.get_state_set().contains(Atspi.StateType.CHECKED)


print("== the setup panel")
panel = until('the window "Kavlor Set Up"', lambda: frame("Kavlor Set Up"))
nodes = list(walk(panel))
radios = [n.get_name() for n in nodes if n.get_role() == Atspi.Role.RADIO_BUTTON]
for name in ["Human player", "Average computer player", "Smart computer player", "None", "Fixed",
             "Increasing", "Random", "Player 1"]:
    if name not in radios:
        fail('no radio button "%s" among %s' % (name, sorted(set(radios))))
if any(n.get_role() == Atspi.Role.CHECK_BOX and n.get_name() in radios for n in nodes):
    fail("an option button is still a check box")
for name in ["Missions", "Fast war", "Hidden"]:
    if find(panel, name, Atspi.Role.CHECK_BOX) is None:
        fail('no check box "%s"' % name)

spin = find(panel, "Countries the Red Army starts with", Atspi.Role.SPIN_BUTTON)
if spin is None:
    fail("the Red Army's up-down is no named spin button")
if spin.get_current_value() != 7:
    fail("the Red Army's spin button says %s" % spin.get_current_value())
arrows = [(spin.get_child_at_index(i).get_name(), spin.get_child_at_index(i).get_description())
          for i in range(spin.get_child_count())]
if arrows != [("Up", spin.get_name()), ("Down", spin.get_name())]:
    fail("the arrows are %s" % arrows)
if find(panel, "Maximum card value", Atspi.Role.SPIN_BUTTON) is None:
    fail("the maximum card value's up-down is unnamed")
# Menus go by their items' names on the menu bar; separators and fillers say nothing.
silent = (Atspi.Role.FILLER, Atspi.Role.PANEL, Atspi.Role.MENU_BAR, Atspi.Role.POPUP_MENU, Atspi.Role.SEPARATOR)
unnamed = [n.get_role_name() for n in nodes if not n.get_name() and n.get_role() not in silent]
if unnamed:
    fail("controls without a name: %s" % unnamed)

print("== the reader plays the option buttons by their group")
for title in ["Player 1 - The Red Army", "Player 2 - The Green Army"]:
    box = find(panel, title)
    smart, human = find(box, "Smart computer player"), find(box, "Human player")
    press(smart, "press")
    until(title + " to be a computer", lambda: checked(smart) and not checked(human))
for name in ["Fast war", "Fast Dice"]:
    press(find(panel, name, Atspi.Role.CHECK_BOX), "toggle")
    until(name + " on", lambda: checked(find(panel, name, Atspi.Role.CHECK_BOX)))

print("== a war of computer armies: the panels read out")
heard = []


def on_description(event):
    if event.source.get_name() == "Dice" and re.fullmatch(r"Attacker \d(, \d)*; defender \d(, \d)?",
                                                         event.source.get_description() or ""):
        heard.append(event.source.get_description())
        Atspi.event_quit()


listener = Atspi.EventListener.new(on_description)
listener.register("object:property-change:accessible-description")
press(find(panel, "Declare War", Atspi.Role.PUSH_BUTTON), "press")
GLib.timeout_add(int(TIMEOUT * 1000), Atspi.event_quit)
Atspi.event_main()
listener.deregister("object:property-change:accessible-description")
if not heard:
    fail("no dice were announced")
print("dice: " + heard[0])

main = until('the window "Kavlor"', lambda: frame("Kavlor"))
info = find(main, "Information")
print("info: " + repr(info.get_description()))
if info.get_role() != Atspi.Role.LABEL or not info.get_description():
    fail("the info panel reads %s %r" % (info.get_role_name(), info.get_description()))
world = find(main, "Map", Atspi.Role.IMAGE)
if world is None or "Army" not in world.get_description():
    fail("the map reads %r" % (world.get_description() if world else None))
print("map: " + world.get_description())
print("ok")
