#!/usr/bin/python3
"""Reads the program through the accessibility bus, as a screen reader does.

Usage: atspi_test.py CASE PROGRAM. Starts PROGRAM on a private X server (Xvfb) inside a private
D-Bus session with its own AT-SPI bus, then checks CASE through pyatspi:
  names      every focusable control of every window is named
  answer     the calculator's answer is said at the focused key, without moving the focus
  canvas     the canvas is an image that describes its plot
  table      a parameter's slider and the table of values read as they show
Exits 0 when the case holds, 1 when it does not and 77 (skipped) when the X server, the bus or
pyatspi is not there to be used.
"""

import os
import random
import shutil
import socket
import subprocess
import sys
import time

SKIP = 77
INSIDE = "ZAVIREX_ATSPI_SESSION"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TIMEOUT = 60  # seconds for each thing awaited, generous for a loaded machine


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


def fail(reason):
    print(f"FAIL: {reason}")
    sys.exit(1)


def start_session(inside=INSIDE, tools=("Xvfb", "dbus-run-session")):
    """Runs this script again inside a D-Bus session of its own, marked by the variable inside."""
    for tool in tools:
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    if not os.access(BUS_LAUNCHER, os.X_OK):
        skip("the AT-SPI bus (at-spi2-core) is not installed")
    env = dict(os.environ, **{inside: "1"})
    return subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)


def end_all(processes):
    """Ends the processes, the last started first; one that does not end within 5 s is killed."""
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def accepts(number):
    """Whether the X server of the display takes a connection on its socket, within a while: on a
    loaded machine a client started at once was seen to find no server."""
    end = time.monotonic() + 10
    while time.monotonic() < end:
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            try:
                probe.connect(f"/tmp/.X11-unix/X{number}")
                return True
            except OSError:
                time.sleep(0.05)
    return False


def start_display():
    """A private X server on a display number drawn at random from a wide range: the lowest free
    number, which Xvfb would choose, is the one that several test runs on one machine choose at
    once, and an X server that is going away removes the socket of one that has just taken its
    number."""
    for _ in range(20):
        number = random.randrange(100, 30000)
        read, write = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", f":{number}", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            ready = pipe.readline().strip()
        if ready and accepts(ready):
            return server, ":" + ready
        server.terminate()
        server.wait()
    skip("Xvfb did not start")


class Session:
    """The program with its X server and AT-SPI bus; everything ends with it."""

    def __init__(self, program):
        self.processes = []
        try:
            self.start(program)
        except BaseException:
            self.close()
            raise

    def start(self, program):
        server, display = start_display()
        self.processes.append(server)
        os.environ["DISPLAY"] = display
        self.processes.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        try:
            import pyatspi  # noqa: F401  (needs the bus's address, hence imported here)
        except ImportError:
            skip("pyatspi (python3-pyatspi) is not installed")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
        env.pop("QT_QPA_PLATFORMTHEME", None)
        # A program that could not reach the display is started again, a few times.
        for _ in range(3):
            started = subprocess.Popen([program], env=env)
            self.processes.append(started)
            self.frame = poll(lambda: self.find_frame() or started.poll() is not None, TIMEOUT)
            if self.frame is not True:
                break
            time.sleep(1)
        if not self.frame or self.frame is True:
            fail(f"no the main window on the bus within {TIMEOUT} s")

    def find_frame(self):
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            for window in app or []:
                if window is not None and window.name.startswith("ЗАВИРЕКС"):
                    return window
        return None

    def close(self):
        end_all(self.processes)


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def poll(probe, seconds):
    """Asks probe until it finds something, or None after seconds; a tree that changes under the
    walk (a window being built, a slow answer on a loaded machine) is asked again."""
    from gi.repository import GLib
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = probe()
        except GLib.GError:
            found = None
        if found:
            return found
        pump(0.1)
    return None


def wait_for(probe, seconds, what):
    found = poll(probe, seconds)
    if not found:
        fail(f"no {what} within {seconds} s")
    return found


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find(root, role, name):
    for accessible in descendants(root):
        if accessible.getRoleName() == role and accessible.name == name:
            return accessible
    return None


def has_state(accessible, state):
    return accessible.getState().contains(state)


def press(accessible):
    action = accessible.queryAction()
    action.doAction(0)


def open_tool(frame, caption):
    """Opens a tool window by its menu item, as the user would."""
    item = wait_for(lambda: find(frame, "menu item", caption), TIMEOUT, f"menu item {caption}")
    press(item)
    return wait_for(lambda: tool_window(frame, caption), TIMEOUT, f"window {caption}")


def tool_window(frame, caption):
    """A tool window is a named panel of the frame, so that a screen reader follows the focus
    into it as into a part of the active frame."""
    for accessible in descendants(frame):
        if accessible.getRoleName() == "panel" and accessible.name == caption:
            return accessible
    return None


def focus(accessible):
    import pyatspi
    accessible.queryComponent().grabFocus()
    wait_for(lambda: has_state(accessible, pyatspi.STATE_FOCUSED), TIMEOUT,
             f"focus on {accessible.name}")


def focusable_controls(frame, captions):
    """The focusable, shown controls, once every window named has some; None while the tree
    still changes under the walk (a window is being built)."""
    import pyatspi
    from gi.repository import GLib
    try:
        windows = [tool_window(frame, caption) for caption in captions]
        if not all(windows) or not all(
                any(has_state(a, pyatspi.STATE_FOCUSABLE) for a in descendants(w))
                for w in windows):
            return None
        return [a for a in descendants(frame) if has_state(a, pyatspi.STATE_FOCUSABLE)
                and has_state(a, pyatspi.STATE_SHOWING)]
    except GLib.GError:
        return None


def check_names(session):
    frame = session.frame
    for caption in ("ВЫЧИСЛИТЕЛЬ ФОРМУЛ", "МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ"):
        open_tool(frame, caption)
    captions = ("Калькулятор 1.1", "ВЫЧИСЛИТЕЛЬ ФОРМУЛ", "МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ")
    focusable = wait_for(lambda: focusable_controls(frame, captions), TIMEOUT,
                         "focusable controls in every tool window")
    print(f"{len(focusable)} focusable controls")
    unnamed = [a.getRoleName() for a in focusable if not a.name.strip()]
    if unnamed:
        fail(f"focusable controls without a name: {unnamed}")


def activate(frame):
    """The main window holds the keyboard from its start."""
    import pyatspi
    wait_for(lambda: has_state(frame, pyatspi.STATE_ACTIVE), TIMEOUT, "active main window")


def check_answer(session):
    import pyatspi
    frame = session.frame
    calculator = wait_for(lambda: tool_window(frame, "Калькулятор 1.1"), TIMEOUT, "calculator")
    heard = []

    # The event names the object; a screen reader then reads its description, as here.
    def listen(event):
        heard.append((event.source.name, event.source.description,
                      has_state(event.source, pyatspi.STATE_FOCUSED)))

    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-description")
    activate(frame)
    # The same result twice is said twice.
    cases = [("2,5", "1", "Сумма", "ОТВЕТ: 3,5", "3,5"),
             ("2,5", "1", "Сумма", "ОТВЕТ: 3,5", "3,5"),
             ("2,5", "0", "Деление", "ОТВЕТ: На ноль не делится!!!", "На ноль не делится!!!")]
    for first, second, key, said, shown in cases:
        for name, text in (("1 ЧИСЛО", first), ("2 ЧИСЛО", second)):
            box = wait_for(lambda: find(calculator, "text", name), TIMEOUT, f"box {name}")
            box.queryEditableText().setTextContents(text)
        button = wait_for(lambda: find(calculator, "push button", key), TIMEOUT, f"key {key}")
        focus(button)
        del heard[:]
        press(button)
        wait_for(lambda: any(h[1] == said for h in heard), TIMEOUT, f"«{said}» on the bus")
        source, _, focused = next(h for h in heard if h[1] == said)
        if source != key or not focused:
            fail(f"«{said}» came from {source} (focused: {focused}), not from the focused {key}")
        if not has_state(button, pyatspi.STATE_FOCUSED):
            fail(f"the focus left {key}")
        answer = find(calculator, "text", "ОТВЕТ").queryText()
        if answer.getText(0, -1) != shown:
            fail(f"the answer box shows «{answer.getText(0, -1)}», not «{shown}»")
        print(f"{key}: heard «{said}» at the focused key")


def check_canvas(session):
    import pyatspi
    plotter = open_tool(session.frame, "МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ")
    canvas = wait_for(lambda: next((a for a in descendants(plotter) if a.name == "График функции"
                                    and has_state(a, pyatspi.STATE_SHOWING)), None),
                      TIMEOUT, "the canvas")
    if canvas.getRoleName() != "image":
        fail(f"the canvas is a {canvas.getRoleName()}, not an image")
    expected = "y=cos(x): 4000 точек"

    def described():
        # Read afresh: the client's cache takes a new description from Qt's event, which carries
        # the object instead of the text.
        canvas.clearCache()
        return expected in canvas.description

    # Clicked again while the picture does not come: the first click can fall while the window
    # is still finding its place on a loaded machine.
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        extents = canvas.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(extents.x + extents.width // 3,
                                            extents.y + extents.height // 3, "b1c")
        if poll(described, 5):
            break
    canvas.clearCache()
    if expected not in canvas.description:
        fail(f"no «{expected}» in the canvas's description within {TIMEOUT} s "
             f"(it says «{canvas.description}»)")
    print(f"the canvas says «{canvas.description}»")


XK_MENU, XK_UP, XK_RETURN = 0xFF67, 0xFF52, 0xFF0D


def check_table(session):
    """A parameter's slider reads as its number, and the table of values cell by cell."""
    import pyatspi
    frame = session.frame
    plotter = open_tool(frame, "МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ")
    canvas = wait_for(lambda: next((a for a in descendants(plotter) if a.name == "График функции"
                                    and has_state(a, pyatspi.STATE_SHOWING)), None),
                      TIMEOUT, "the canvas")
    find(plotter, "text", "y=").queryEditableText().setTextContents("a*x; 1/x")
    extents = canvas.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 3, extents.y + extents.height // 3
    pyatspi.Registry.generateMouseEvent(x, y, "b1c")
    params = wait_for(lambda: tool_window(frame, "Параметры"), TIMEOUT, "window Параметры")
    slider = wait_for(lambda: find(params, "slider", "Параметр a"), TIMEOUT, "slider of a")
    value = slider.queryValue().currentValue
    if value != 1:
        fail(f"the slider of a reads {value}, not 1")
    print(f"the slider of a reads {value}")

    # The canvas's menu from the keyboard, its last entry «Таблица значений…» as a screen reader
    # meets it: by the focus (a popup menu stands outside the application's tree on the bus).
    seen = []

    def listen(event):
        seen.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))

    pyatspi.Registry.registerEventListener(listen, "object:state-changed")
    focus(canvas)
    steps = [(XK_MENU, ("object:state-changed:showing", "popup menu", "", 1)),
             (XK_UP, ("object:state-changed:focused", "menu item", "Таблица значений…", 1))]
    for key, awaited in steps:
        pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_SYM)
        wait_for(lambda: awaited in seen, TIMEOUT, f"{awaited} on the bus")
    pyatspi.Registry.deregisterEventListener(listen, "object:state-changed")
    pyatspi.Registry.generateKeyboardEvent(XK_RETURN, None, pyatspi.KEY_SYM)
    window = wait_for(lambda: tool_window(frame, "Таблица значений"), TIMEOUT,
                      "window Таблица значений")
    table = wait_for(lambda: find(window, "table", "Таблица значений"), TIMEOUT, "the table")
    cells = table.queryTable()
    # x = 1 in the row 11, x = 0 in the row 10; the columns x, y=a*x and y=1/x.
    expected = {(11, 0): "1", (11, 1): "1", (11, 2): "1", (12, 1): "2",
                (10, 2): "нет значения: Деление на ноль"}
    for (row, column), said in expected.items():
        heard = wait_for(lambda: cells.getAccessibleAt(row, column), TIMEOUT,
                         f"cell {row}, {column}").name
        if heard != said:
            fail(f"cell {row}, {column} reads «{heard}», not «{said}»")
    print(f"the table reads {len(expected)} cells as shown")


CASES = {"names": check_names, "answer": check_answer, "canvas": check_canvas,
         "table": check_table}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in CASES:
        print(__doc__)
        return 2
    if INSIDE not in os.environ:
        return start_session()
    session = Session(sys.argv[2])
    try:
        CASES[sys.argv[1]](session)
    finally:
        session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
