#!/usr/bin/python3
"""The program as a screen reader meets it, read through AT-SPI, the
protocol Orca uses: the roles and names of the windows and their controls,
a whole generation for each race through accessibility actions alone with
the name read back through the Text interface, the warning box as an alert
with its text, the name field's own menu in Russian, each dialog opened and
closed through its button's action, and focus changes by Tab reported on
the bus.

Usage: Accessibility.py NAME_CHECK MAIN_WINDOW_X_ID
Run by Accessibility.sh, which starts the bus, the X server and the program.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

name_check, main_window = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def pump(seconds=0.0):
    """Lets the bus deliver what it has, for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(find, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.05)
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Skaldrun":
            return app
    return None


def children(accessible):
    return [child for child in accessible if child is not None]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def named(root, name, role=None):
    for accessible in descendants(root):
        if accessible.name == name and (role is None or accessible.getRole() == role):
            return accessible
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def shown_as(accessible, role, name=None):
    """Whether it is shown with this role and name. A window that closes
    leaves the bus, and may do so between the listing of the windows and
    the reading of one: gone, it is not shown."""
    try:
        return accessible.getRole() == role and (name is None or accessible.name == name) and showing(accessible)
    except GLib.GError as error:
        if "No such object" in error.message:
            return False
        raise


def window(role, name):
    app = application()
    if app is None:
        return None
    for child in children(app):
        if shown_as(child, role, name):
            return child
    return None


def act(accessible, action):
    actions = accessible.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) == action:
            return actions.doAction(index)
    raise AssertionError(f"{accessible.name!r} has no action {action!r}")


def text_of(accessible):
    # To the end, whatever length the bridge last reported.
    return accessible.queryText().getText(0, -1)


def click(x, y):
    subprocess.run(["xdotool", "mousemove", "--window", main_window, str(x), str(y), "click", "1"], check=True)


app = wait_for(application)
check(app is not None, "the program is on the accessibility bus as 'Skaldrun'")
if app is None:
    sys.exit(1)
frame = wait_for(lambda: window(pyatspi.ROLE_FRAME, "Skaldrun V 1.0"))
check(frame is not None, "the main window is a frame named 'Skaldrun V 1.0'")
if frame is None:
    sys.exit(1)

# Every control, with the role and the name a screen reader announces.
controls = [
    (pyatspi.ROLE_PUSH_BUTTON, "Сгенерировать"),
    (pyatspi.ROLE_TEXT, "Имя героя"),
    (pyatspi.ROLE_CHECK_BOX, "Добавить прозвище"),
    (pyatspi.ROLE_RADIO_BUTTON, "Альянс"),
    (pyatspi.ROLE_RADIO_BUTTON, "Ночные эльфы"),
    (pyatspi.ROLE_RADIO_BUTTON, "Орда"),
    (pyatspi.ROLE_RADIO_BUTTON, "Нежить"),
    (pyatspi.ROLE_PUSH_BUTTON, "О программе"),
    (pyatspi.ROLE_PUSH_BUTTON, "Авторы"),
]
for role, name in controls:
    found = named(frame, name, role)
    check(found is not None, f"{found.getRoleName() if found else role} '{name}'")
announced = [(child.getRoleName(), child.name) for child in descendants(frame)]
check(all(name for role, name in announced if role != "panel"), f"every control has a name: {announced}")

# The warning, from a real click on Generate before any race is chosen.
click(180, 208)
alert = wait_for(lambda: next((child for child in children(application()) if child.getRole() == pyatspi.ROLE_ALERT), None))
check(alert is not None, "the warning comes up as an alert")
if alert is not None:
    texts = [alert.name, alert.description] + [child.name for child in descendants(alert)]
    check("Укажите рассу!" in texts, f"the alert carries its text: {texts}")
    ok = named(alert, "OK", pyatspi.ROLE_PUSH_BUTTON)
    check(ok is not None, "the alert has its OK button")
    act(ok, "Press")
    check(wait_for(lambda: not any(shown_as(child, pyatspi.ROLE_ALERT) for child in children(application()))) is True,
          "the alert goes when its OK is pressed")

def is_name(race, nickname_wanted, text):
    """Whether the text is a name of the race, named by its caption."""
    return subprocess.run([name_check, race, "1" if nickname_wanted else "0", text]).returncode == 0


# A whole generation for each race through actions alone.
generate = named(frame, "Сгенерировать", pyatspi.ROLE_PUSH_BUTTON)
nickname = named(frame, "Добавить прозвище", pyatspi.ROLE_CHECK_BOX)
field = named(frame, "Имя героя", pyatspi.ROLE_TEXT)
for race in ["Нежить", "Альянс", "Орда", "Ночные эльфы"]:
    for wanted in (False, True):
        button = named(frame, race, pyatspi.ROLE_RADIO_BUTTON)
        if not button.getState().contains(pyatspi.STATE_CHECKED):
            act(button, "Toggle")
        if nickname.getState().contains(pyatspi.STATE_CHECKED) != wanted:
            act(nickname, "Toggle")
        wait_for(lambda: button.getState().contains(pyatspi.STATE_CHECKED)
                 and nickname.getState().contains(pyatspi.STATE_CHECKED) == wanted)
        # Qt's Press animates the click: the button is down for a moment and
        # the click comes when it springs back, with a name of another race
        # or nickname than the one before.
        before = text_of(field)
        act(generate, "Press")
        wait_for(lambda: text_of(field) != before)
        name = text_of(field)
        check(is_name(race, wanted, name), f"{race}{' with a nickname' if wanted else ''}: the field reads '{name}'")

# The field's own menu, from a real right click, speaks Russian like the rest.
# A screen reader meets a popup menu through the focus on its entries.
focused_items = []
on_item = lambda event: focused_items.append(event.source) \
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_MENU_ITEM else None
pyatspi.Registry.registerEventListener(on_item, "object:state-changed:focused")

program_id = subprocess.run(["xdotool", "getwindowpid", main_window], capture_output=True, text=True).stdout.strip()


def shown_windows():
    """The program's windows that X shows, the menu's among them once it is up."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", program_id],
                          capture_output=True, text=True).stdout.split()


windows_before = len(shown_windows())
subprocess.run(["xdotool", "mousemove", "--window", main_window, "184", "258", "click", "3"], check=True)
wait_for(lambda: len(shown_windows()) > windows_before, 5)
subprocess.run(["xdotool", "key", "Down"], check=True)
check(wait_for(lambda: focused_items, 5) is not None, "a right click on the field opens its menu")
pyatspi.Registry.deregisterEventListener(on_item, "object:state-changed:focused")
if focused_items:
    entries = [child.name for child in children(focused_items[0].parent) if child.getRole() == pyatspi.ROLE_MENU_ITEM]
    russian = [entry for entry in entries if any("а" <= letter <= "я" or letter == "ё" for letter in entry.lower())]
    check(len(entries) >= 5 and russian == entries, f"the field's menu reads in Russian: {entries}")
subprocess.run(["xdotool", "key", "Escape"], check=True)
check(wait_for(lambda: len(shown_windows()) == windows_before) is True, "Escape closes the field's menu")

# Each dialog, opened and closed through its buttons' actions.
for opener, caption, labels in [
    ("Авторы", "Авторы", ["Skaldrun V 1.0", "Автор:"]),
    ("О программе", "О программе", ["Skaldrun", "Версия: ", "1.0", "Дата выхода:", "14.10.07"]),
]:
    act(named(frame, opener, pyatspi.ROLE_PUSH_BUTTON), "Press")
    dialog = wait_for(lambda: window(pyatspi.ROLE_DIALOG, caption))
    check(dialog is not None, f"'{caption}' comes up as a dialog named with its caption")
    if dialog is None:
        continue
    check(not frame.getState().contains(pyatspi.STATE_ENABLED), f"the main window is disabled under '{caption}'")
    shown = [child.name for child in descendants(dialog)]
    check(all(label in shown for label in labels), f"'{caption}' reads {shown}")
    act(named(dialog, "Ок", pyatspi.ROLE_PUSH_BUTTON), "Press")
    check(wait_for(lambda: window(pyatspi.ROLE_DIALOG, caption) is None) is True, f"'{caption}' closes on its Ок")
    check(wait_for(lambda: frame.getState().contains(pyatspi.STATE_ENABLED)) is True,
          f"the main window is enabled again after '{caption}'")

# The focus moving by Tab is reported on the bus.
focused = []
listener = lambda event: focused.append(event.source.name) if event.detail1 else None
pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
before = text_of(field)
click(180, 208)  # Generate takes the focus, and makes a name
wait_for(lambda: text_of(field) != before)
pump()
focused.clear()
subprocess.run(["xdotool", "key", "Tab"], check=True)
check(wait_for(lambda: "Имя героя" in focused, 5) is True, f"Tab to the field is reported: {focused}")
subprocess.run(["xdotool", "key", "Tab"], check=True)
check(wait_for(lambda: "Добавить прозвище" in focused, 5) is True, f"Tab to the check box is reported: {focused}")
pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:focused")

print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)
