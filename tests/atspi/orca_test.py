#!/usr/bin/python3
"""Listens to what Orca, the screen reader, says while the program is used from the keyboard.

Usage: orca_test.py CASE PROGRAM. Starts a private X server (Xvfb) with a window manager
(Openbox) inside a private D-Bus session with its own AT-SPI bus, then Orca with a speech server
that speaks nothing, then PROGRAM; types keys with xdotool and reads every utterance from Orca's
debug file (its lines «SPEECH OUTPUT: '…'»). Cases:
  calculator  the focused first number is said at start; the answer of a sum (also after a
              menu was open) and the refusal of a division by zero are said at the focused key
  formula     opened from the menu: the result of 2+3*4 and Enter is said, Up says the whole
              previous expression and Down what was typed, and after the message box of a
              failed evaluation is closed the next result is said too; a long evaluation
              says that Esc stops it, and Esc does; a click into the calculator takes the
              speech there
  plotter     opened from the menu: the canvas is an image, its description is said after a
              plot; a closed file dialog, Ctrl+F6 and Ctrl+F4 take the speech into the window
              they bring back
In every case the caption's clock is never said. Exits 0 when the case holds, 1 when it does not
and 77 (skipped) when Orca, the X server or the bus cannot start. With ZAVIREX_ORCA_DEBUG=FILE
Orca's debug log is kept in FILE.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no cache of the module below beside the sources
from atspi_test import (  # noqa: E402
    BUS_LAUNCHER, end_all, fail, skip, start_display, start_session)

INSIDE = "ZAVIREX_ORCA_SESSION"
HERE = os.path.dirname(os.path.abspath(__file__))
TIMEOUT = 30  # seconds for each thing awaited, generous for a loaded machine
TOOLS = ("Xvfb", "dbus-run-session", "openbox", "orca", "xdotool")
# «SPEECH OUTPUT: 'text'», then maybe the voice's name and its settings.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{[^{}]*\})?\s*$")
CLOCK = re.compile(r"\d\d:\d\d:\d\d")
OTHER_ORCA_WAIT = 200  # seconds that another Orca of the same user is waited for


def other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True)
    return found.stdout.split()


def wait_until(probe, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    return None


class Speech:
    """What Orca has said so far, read from its debug file."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""
        self.lines = []
        self.said = []
        self.mark = 0

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        text = self.pending + chunk
        complete, _, self.pending = text.rpartition("\n")
        for line in complete.split("\n") if complete else []:
            self.lines.append(line)
            found = SPOKEN.search(line)
            if found:
                self.said.append(found.group(1).strip())

    def logged(self, text):
        self.read()
        return any(text in line for line in self.lines)

    def since_mark(self):
        self.read()
        return self.said[self.mark:]

    def expect(self, wanted, what, exact=False):
        """Waits until Orca says wanted after the mark; the mark then moves past it."""
        def probe():
            for index, said in enumerate(self.since_mark()):
                if said == wanted if exact else wanted in said:
                    return self.mark + index + 1
            return None
        found = wait_until(probe, TIMEOUT)
        if not found:
            fail(f"Orca did not say «{wanted}» ({what}) within {TIMEOUT} s; it said "
                 f"{self.since_mark()}")
        print(f"heard «{self.said[found - 1]}»: {what}")
        self.mark = found

    def forward(self):
        """What is said from now on is what counts."""
        self.read()
        self.mark = len(self.said)

    def check_no_clock(self):
        self.read()
        clocks = [said for said in self.said if CLOCK.search(said)]
        if clocks:
            fail(f"Orca read the caption's clock: {clocks}")


class Session:
    """The X server, window manager, bus, Orca and the program; everything ends with it."""

    def __init__(self, program):
        self.processes = []
        self.speech = None
        self.folder = tempfile.TemporaryDirectory(prefix="zavirex-orca-")
        try:
            self.start(program)
        except BaseException:
            self.close()
            raise

    def spawn(self, command, env=None, **kwargs):
        process = subprocess.Popen(command, env=env or os.environ, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def start(self, program):
        folder = self.folder.name
        server, display = start_display()
        self.processes.append(server)
        os.environ.update(DISPLAY=display, GSETTINGS_BACKEND="memory",
                          XDG_RUNTIME_DIR=os.path.join(folder, "runtime"),
                          XDG_DATA_HOME=os.path.join(folder, "data"),
                          XDG_CONFIG_HOME=os.path.join(folder, "config"),
                          XDG_CACHE_HOME=os.path.join(folder, "cache"))
        os.mkdir(os.environ["XDG_RUNTIME_DIR"], 0o700)
        # The window manager says it is up by running its start-up command.
        started = os.path.join(folder, "openbox-started")
        self.spawn(["openbox", "--startup", f"touch {started}"])
        if not wait_until(lambda: os.path.exists(started), TIMEOUT):
            skip("the window manager (openbox) did not start")
        self.spawn([BUS_LAUNCHER, "--launch-immediately"])
        self.start_orca(folder)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
        env.pop("QT_QPA_PLATFORMTHEME", None)
        # A program that could not reach the display ends at once: it is started again, a few
        # times, as a loaded machine was seen to need.
        for _ in range(3):
            started = self.spawn([program], env=env)
            if not wait_until(lambda: started.poll() is not None, 3):
                break

    def start_orca(self, folder):
        prefs = os.path.join(folder, "orca")
        os.mkdir(prefs)
        settings = {"general": {"speechServerFactory": "silentspeech", "enableSpeech": True},
                    "profiles": {"default": {"profile": ["Default", "default"],
                                             "speechServerFactory": "silentspeech"}},
                    "pronunciations": {}, "keybindings": {}}
        with open(os.path.join(prefs, "user-settings.conf"), "w") as file:
            json.dump(settings, file)
        debug = os.path.join(folder, "orca-debug.out")
        output = os.path.join(folder, "orca-output.txt")
        self.speech = Speech(debug)
        # Orca speaks English here; only the program's own texts are Russian.
        env = dict(os.environ, PYTHONPATH=HERE, PYTHONDONTWRITEBYTECODE="1", LANG="C.UTF-8",
                   LC_ALL="C.UTF-8")
        # Orca refuses to start beside another Orca of the same user (another run of these tests,
        # a desktop's screen reader): it is waited for, and asked again when two runs met.
        end = time.monotonic() + OTHER_ORCA_WAIT
        while True:
            if not wait_until(lambda: not other_orcas(), end - time.monotonic()):
                skip(f"another Orca of this user ran for {OTHER_ORCA_WAIT} s")
            with open(output, "w") as out:
                orca = subprocess.Popen(["orca", "-u", prefs, f"--debug-file={debug}"], env=env,
                                        stdout=out, stderr=subprocess.STDOUT)
            self.processes.append(orca)
            wait_until(lambda: orca.poll() is not None or self.speech.logged("ORCA: Initialized"),
                       TIMEOUT)
            if orca.poll() is None and self.speech.logged("ORCA: Initialized"):
                break
            with open(output) as out:
                said = out.read().strip()
            if orca.poll() is None or "Another screen reader" not in said \
                    or time.monotonic() > end:
                skip(f"Orca did not start: {said or 'no word within the time'}")
        if not self.speech.logged("SPEECH: Using speech server factory: silentspeech"):
            fail("Orca did not take the silent speech server")

    def close(self):
        keep = os.environ.get("ZAVIREX_ORCA_DEBUG")
        end_all(self.processes)
        # Orca's whole account of the session, for whoever looks into a failure.
        if keep and self.speech and os.path.exists(self.speech.path):
            shutil.copy(self.speech.path, keep)
        self.folder.cleanup()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def move_focus(speech, key, wanted, what, limit=60):
    """Presses key until Orca says wanted for the new focus."""
    echoes = {part.lower() for part in key.split("+")} | {key.lower().replace("+", " ")}
    for _ in range(limit):
        speech.forward()
        keys(key)
        # Orca echoes the key's name, then says the new focus in one go.
        if not wait_until(lambda: any(said.lower() not in echoes
                                      for said in speech.since_mark()), TIMEOUT):
            fail(f"Orca said nothing but the key's name after {key}")
        wait_until(lambda: any(wanted in said for said in speech.since_mark()), 1)
        if any(wanted in said for said in speech.since_mark()):
            print(f"heard «{wanted}»: {what}")
            return
    fail(f"{key} did not bring Orca to «{wanted}» ({what}) in {limit} presses")


def panels():
    """The tool windows by their names, read through the accessibility bus."""
    import pyatspi
    found = {}
    desktop = pyatspi.Registry.getDesktop(0)
    stack = [app for app in desktop if app is not None and app.name == "zavirex"]
    while stack:
        accessible = stack.pop()
        if accessible.getRoleName() == "panel":
            found[accessible.name] = accessible
        stack.extend(child for child in accessible if child is not None)
    return found


def deepest_at(accessible, x, y):
    import pyatspi
    for _ in range(20):
        child = accessible.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        if child is None:
            break
        accessible = child
    return accessible


def click_free_place(caption, covering):
    """Clicks into the tool window caption where no other window covers it and no control is,
    as a user clicks a window to bring it forward."""
    import pyatspi
    from gi.repository import GLib

    def both():
        try:
            found = panels()
        except GLib.GError:
            return None
        return found if caption in found and covering in found else None
    found = wait_until(both, TIMEOUT)
    if not found:
        fail(f"the windows {caption} and {covering} are not on the bus")
    target = found[caption].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    other = found[covering].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for y in range(target.y + 40, target.y + target.height - 5, 7):
        for x in range(target.x + 5, target.x + target.width - 5, 7):
            if other.x <= x < other.x + other.width and other.y <= y < other.y + other.height:
                continue
            if deepest_at(found[caption], x, y).getRoleName() in ("filler", "panel", "label"):
                subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
                return
    fail(f"no free place of {caption} to click")


def open_from_menu(speech, caption):
    keys("F10")
    speech.expect("ЗАПУСК", "the first menu opens")
    move_focus(speech, "Down", caption, "the menu item")
    speech.forward()
    keys("Return")


def check_calculator(speech):
    speech.expect("1 ЧИСЛО", "the focused first number at start, without a key")
    type_text("7")
    keys("Tab")
    speech.expect("2 ЧИСЛО", "Tab into the second number")
    type_text("2")
    move_focus(speech, "Tab", "Сумма", "Tab to the sum")
    speech.forward()
    keys("space")
    speech.expect("ОТВЕТ: 9", "the sum's answer at the focused key")
    speech.forward()
    keys("space")
    speech.expect("ОТВЕТ: 9", "the same answer again is said again")
    keys("F10")
    speech.expect("ЗАПУСК", "the menu opens")
    speech.forward()
    keys("Escape", "Escape")
    speech.expect("Сумма", "the focus back on the key after the menu")
    speech.forward()
    keys("space")
    speech.expect("ОТВЕТ: 9", "the answer after the menu")
    move_focus(speech, "shift+Tab", "2 ЧИСЛО", "back into the second number")
    keys("ctrl+a")
    type_text("0")
    move_focus(speech, "Tab", "Деление", "Tab to the quotient")
    speech.forward()
    keys("space")
    speech.expect("ОТВЕТ: На ноль не делится!!!", "the refusal at the focused key")


def check_formula(speech):
    speech.expect("1 ЧИСЛО", "the calculator at start")
    open_from_menu(speech, "ВЫЧИСЛИТЕЛЬ ФОРМУЛ")
    speech.expect("Дисплей выражения", "the display of the new window has the focus")
    type_text("2+3*4")
    speech.forward()
    keys("Return")
    speech.expect("14", "the result after Enter", exact=True)
    type_text("+1")
    speech.forward()
    keys("Up")
    speech.expect("2+3*4", "Up brings back the whole previous expression", exact=True)
    speech.forward()
    keys("Down")
    speech.expect("14+1", "Down brings back what was typed", exact=True)
    keys("ctrl+a")
    type_text("1/0")
    speech.forward()
    keys("Return")
    speech.expect("Деление на ноль", "the message box of the failed evaluation")
    speech.forward()
    keys("Return")
    speech.expect("Дисплей выражения", "the focus back in the display after the message box")
    keys("BackSpace")
    type_text("4")
    speech.forward()
    keys("Return")
    speech.expect("0.25", "the next result after the message box", exact=True)
    # An evaluation that runs until it is stopped: the notice is said, and Esc stops it.
    keys("ctrl+a")
    type_text('Eval(Replace(Space(100000), " ", "+Len(Space(1000000))"))')
    speech.forward()
    keys("Return")
    speech.expect("Идёт вычисление… Esc — прервать", "the notice of a long evaluation")
    speech.forward()
    keys("Escape")
    speech.expect("Вычисление прервано", "the message that Esc stopped it")
    speech.forward()
    keys("Return")
    speech.expect("Дисплей выражения", "the focus back in the display after the message")
    speech.forward()
    click_free_place("Калькулятор 1.1", "ВЫЧИСЛИТЕЛЬ ФОРМУЛ")
    speech.expect("Калькулятор 1.1 panel", "a click into the calculator")


def check_plotter(speech):
    speech.expect("1 ЧИСЛО", "the calculator at start")
    open_from_menu(speech, "МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ")
    speech.expect("График функции image", "the canvas of the new window has the focus")
    speech.forward()
    keys("Return")
    speech.expect("y=cos(x): 4000 точек", "the canvas's description after the plot")
    speech.forward()
    keys("t")
    speech.expect("y=cos(x): x = 0; y = 1", "the trace's readout where it starts", exact=True)
    speech.forward()
    keys("Right")
    speech.expect("y=cos(x): x = 0", "the trace's readout a pixel column on")
    speech.forward()
    keys("Escape")
    speech.expect("y=cos(x): 4000 точек", "the plot's description again once the trace ends")
    speech.forward()
    keys("ctrl+s")
    speech.expect("dialog", "the file dialog for saving the picture")
    speech.forward()
    keys("Escape")
    speech.expect("График функции image", "the canvas again after the file dialog")
    speech.forward()
    keys("ctrl+F6")
    speech.expect("1 ЧИСЛО", "Ctrl+F6 into the calculator")
    speech.forward()
    keys("ctrl+F4")
    speech.expect("График функции image", "Ctrl+F4 closes the calculator, back on the canvas")
    move_focus(speech, "Tab", "y=", "Tab to the formula box")
    speech.forward()
    keys("Return")
    speech.expect("y=cos(x): 4000 точек", "the description after a plot from the formula box")


CASES = {"calculator": check_calculator, "formula": check_formula, "plotter": check_plotter}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in CASES:
        print(__doc__)
        return 2
    if INSIDE not in os.environ:
        return start_session(INSIDE, TOOLS)
    session = Session(sys.argv[2])
    try:
        CASES[sys.argv[1]](session.speech)
        session.speech.check_no_clock()
    finally:
        session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
