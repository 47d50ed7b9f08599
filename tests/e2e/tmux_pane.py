"""A program in a tmux pane of a fixed size: send keys, read the screen back.

Each pane runs on a tmux server of its own (a unique -L socket) that close()
kills, so a failed test leaves nothing behind.
"""

import os
import re
import shutil
import subprocess
import sys
import time
import uuid

SKIP = 77  # what ctest is told means "skipped"

ENV = {
    "LANG": "C.UTF-8",
    "LC_ALL": "C.UTF-8",
    "TERM": "tmux-256color",
}


def have_tmux():
    return shutil.which("tmux") is not None


class Pane:
    def __init__(self, command, width=80, height=25, term="tmux-256color"):
        self.socket = "kov-e2e-%d-%s" % (os.getpid(), uuid.uuid4().hex[:8])
        self.env = dict(os.environ, **ENV)
        inner = " ".join(
            ["env", "LANG=C.UTF-8", "LC_ALL=C.UTF-8", "TERM=" + term, command])
        try:
            self._tmux("new-session", "-d", "-x", str(width), "-y", str(height),
                       "-s", "e2e", inner)
            # Keep the pane (and what it shows) after the command ends.
            self._tmux("set-option", "-t", "e2e", "remain-on-exit", "on")
        except BaseException:
            self.close()
            raise

    def _tmux(self, *args):
        return subprocess.run(
            ["tmux", "-u", "-L", self.socket, "-f", "/dev/null"] + list(args),
            env=self.env, check=True, capture_output=True, text=True,
            encoding="utf-8").stdout

    def send(self, *keys):
        """tmux key names: "M-f", "Escape", "Down", "C-c", "Enter", ..."""
        self._tmux("send-keys", "-t", "e2e", *keys)

    def type(self, text):
        self._tmux("send-keys", "-t", "e2e", "-l", text)

    def capture(self, colours=False):
        """The pane as a list of rows (trailing blanks trimmed by tmux)."""
        args = ["capture-pane", "-p", "-t", "e2e"]
        if colours:
            args.append("-e")
        rows = self._tmux(*args).split("\n")
        if rows and rows[-1] == "":
            rows.pop()
        return rows

    def cursor_visible(self):
        flag = self._tmux("display-message", "-p", "-t", "e2e", "#{cursor_flag}")
        return flag.strip() == "1"

    def cursor_position(self):
        """(column, row), 1-based."""
        x, y = self._tmux("display-message", "-p", "-t", "e2e",
                          "#{cursor_x} #{cursor_y}").split()
        return int(x) + 1, int(y) + 1

    def signal_child(self, number):
        """Sends a signal to the program that the pane's shell runs."""
        shell_pid = self._tmux("display-message", "-p", "-t", "e2e", "#{pane_pid}").strip()
        children = [pid for pid in os.listdir("/proc") if pid.isdigit() and _parent(pid) == shell_pid]
        if len(children) != 1:
            raise AssertionError("expected one program under the shell, found %r" % children)
        os.kill(int(children[0]), number)

    def resize(self, width, height):
        self._tmux("resize-window", "-t", "e2e", "-x", str(width), "-y", str(height))

    def wait_for(self, condition, what, timeout=10.0, colours=False):
        """Waits until condition(rows) holds and the screen has settled (the
        same on two captures in a row); returns the rows."""
        deadline = time.monotonic() + timeout
        last = None
        while True:
            rows = self.capture(colours)
            if condition(rows) and rows == last:
                return rows
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for %s; the pane shows:\n%s"
                                     % (what, "\n".join(rows)))
            last = rows if condition(rows) else None
            time.sleep(0.05)

    def wait_text(self, text, timeout=10.0):
        return self.wait_for(lambda rows: any(text in r for r in rows),
                             repr(text), timeout)

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "-f", "/dev/null", "kill-server"],
                       env=self.env, capture_output=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False


def _parent(pid):
    try:
        with open("/proc/%s/stat" % pid) as stat:
            # pid (name) state ppid ...; the name may hold blanks.
            return stat.read().rsplit(")", 1)[1].split()[1]
    except OSError:
        return None


# --- colours in capture-pane -e output --------------------------------------

_SGR = re.compile(r"\x1b\[([0-9;]*)m")
_OTHER_ESC = re.compile(r"\x1b[()][0-9A-Za-z]|\x1b\][^\x07]*\x07")

# The colour names of the first eight terminal colours.
NAMES = ["black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"]


def _colour(params, i, base):
    """Reads one colour from SGR parameters at i; returns (colour, next i)."""
    p = params[i]
    if p == base + 8:  # 38 / 48: extended colour
        if params[i + 1] == 5:
            return params[i + 2], i + 3
        return tuple(params[i + 2:i + 5]), i + 5
    return None, i + 1


def coloured_rows(captured):
    """capture-pane -e rows as lists of (character, fg, bg); colours are
    terminal colour numbers (0-15) or None for the default. tmux sends a
    colour only where it changes, so the state runs on from row to row."""
    return [[(ch, _bright(fg, style["bold"]), bg) for ch, fg, bg, style in row]
            for row in _styled(captured)]


def styled_rows(captured):
    """capture-pane -e rows as lists of (character, fg, bg, bold, underline,
    reverse): what tells cells apart on a terminal with few colours or none."""
    return [[(ch, fg, bg, style["bold"], style["underline"], style["reverse"])
             for ch, fg, bg, style in row] for row in _styled(captured)]


def _styled(captured):
    state = (None, None, _plain())
    out = []
    for row in captured:
        row_cells, state = _parse(row, state)
        out.append(row_cells)
    return out


def _plain():
    return {"bold": False, "underline": False, "reverse": False}


def end_colours(captured, index):
    """The (fg, bg) in force at the end of row index: the colours of the
    blank cells that tmux trims."""
    state = (None, None, _plain())
    for row in captured[:index + 1]:
        _, state = _parse(row, state)
    return _bright(state[0], state[2]["bold"]), state[1]


# SGR parameters that switch a style on and off.
_STYLES = {1: ("bold", True), 22: ("bold", False), 4: ("underline", True),
           24: ("underline", False), 7: ("reverse", True), 27: ("reverse", False)}


def _parse(row, state):
    fg, bg, style = state
    style = dict(style)
    out = []
    pos = 0
    row = _OTHER_ESC.sub("", row)
    while pos < len(row):
        m = _SGR.match(row, pos)
        if m:
            params = [int(p) if p else 0 for p in m.group(1).split(";")]
            i = 0
            while i < len(params):
                p = params[i]
                if p == 0:
                    fg = bg = None
                    style = _plain()
                    i += 1
                elif p in _STYLES:
                    name, on = _STYLES[p]
                    style[name] = on
                    i += 1
                elif 30 <= p <= 37:
                    fg, i = p - 30, i + 1
                elif 90 <= p <= 97:
                    fg, i = p - 90 + 8, i + 1
                elif 40 <= p <= 47:
                    bg, i = p - 40, i + 1
                elif 100 <= p <= 107:
                    bg, i = p - 100 + 8, i + 1
                elif p == 39:
                    fg, i = None, i + 1
                elif p == 49:
                    bg, i = None, i + 1
                elif p == 38:
                    fg, i = _colour(params, i, 30)
                elif p == 48:
                    bg, i = _colour(params, i, 40)
                else:
                    i += 1
            pos = m.end()
            continue
        out.append((row[pos], fg, bg, dict(style)))
        pos += 1
    return out, (fg, bg, style)


def _bright(fg, bold):
    return fg + 8 if bold and fg is not None and fg < 8 else fg


def run_case(doc, cases, path_count, call=None):
    """The main program of a test script: its arguments are path_count paths
    and the name of one of the cases, which is run with the absolute paths
    (or through call(case, *paths)). Returns the exit status for ctest."""
    if len(sys.argv) != path_count + 2:
        print(doc)
        return 2
    paths = [os.path.abspath(a) for a in sys.argv[1:1 + path_count]]
    name = sys.argv[-1]
    if not have_tmux():
        print("tmux is not installed: skipped")
        return SKIP
    case = {c.__name__: c for c in cases}[name]
    try:
        if call is None:
            case(*paths)
        else:
            call(case, *paths)
    except AssertionError as failure:
        print("FAILED %s: %s" % (name, failure))
        return 1
    print("passed", name)
    return 0
