# A desktop's notification server, for a test: owns
# org.freedesktop.Notifications on the session bus and writes each
# notification's summary and body, a line each, to the file it is given.
# Usage: notifications.py FILE
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

INTERFACE = """
<node><interface name="org.freedesktop.Notifications">
  <method name="Notify">
    <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
  </method>
  <method name="GetCapabilities"><arg type="as" direction="out"/></method>
</interface></node>
"""

log = open(sys.argv[1], "a", buffering=1)
shown = 0


def call(connection, sender, path, interface, method, parameters, invocation):
    global shown
    if method == "Notify":
        args = parameters.unpack()
        log.write(f"{args[0]}|{args[3]}|{args[4]}\n")
        shown += 1
        invocation.return_value(GLib.Variant("(u)", (shown,)))
    else:
        invocation.return_value(GLib.Variant("(as)", (["body"],)))


def acquired(connection, name):
    log.write("ready\n")


def bus_acquired(connection, name):
    info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
    connection.register_object("/org/freedesktop/Notifications", info, call, None, None)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.Notifications", Gio.BusNameOwnerFlags.NONE,
                 bus_acquired, acquired, None)
GLib.MainLoop().run()
