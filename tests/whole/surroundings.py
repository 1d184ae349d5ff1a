"""What sits around the game on a player's machine: a sound server, a window manager's frame and
panels. For the tests that start the real executable."""

import ctypes
import os
import platform
import signal
import sqlite3
import subprocess
import tempfile
import time
from pathlib import Path

from desktop import wait_until


def shown(desktop):
    """Whether the game's window is there."""
    return subprocess.run(["xdotool", "search", "--name", "Tavi Zupo"], env=desktop.environment,
                          capture_output=True).returncode == 0


def unanswered(game):
    """Whether the game has a connection that nobody has taken up yet."""
    sockets = subprocess.run(["ss", "-xpnH", "state", "established"], check=True,
                             capture_output=True, text=True).stdout.splitlines()
    return any(f"pid={game.pid}," in line and line.split()[6] == "0" for line in sockets)


# The system call in which a thread waits on its connections, and its argument that gives no limit:
# poll's time of -1 on x86-64, ppoll's lack of one on arm64.
WAIT_WITH_NO_LIMIT = {"x86_64": ("7", 0xFFFFFFFF), "aarch64": ("73", 0)}[platform.machine()]


def asleep(game):
    """Whether the game waits for the next event with no limit, as it does when nothing moves."""
    call = Path(f"/proc/{game.pid}/syscall").read_text().split()
    return len(call) > 3 and (call[0], int(call[3], 16) & 0xFFFFFFFF) == WAIT_WITH_NO_LIMIT


def still(game, looks=5):
    """Whether the game is asleep at each of a few looks, 20 ms apart: at a single look, a game
    that runs every frame may be found waiting for the display's answer, with no limit as well."""
    for look in range(looks):
        if look:
            time.sleep(0.02)
        if not asleep(game):
            return False
    return True


SEND_TO_THREAD = {"x86_64": 234, "aarch64": 131}[platform.machine()]  # tgkill


def hang_up_off_the_main_thread(game):
    """Sends SIGHUP to one of the game's other threads that lets it in, as the kernel may hand a
    signal meant for the whole process to any such thread."""
    for task in Path(f"/proc/{game.pid}/task").iterdir():
        blocked = next(int(line.split()[1], 16) for line in
                       (task / "status").read_text().splitlines() if line.startswith("SigBlk:"))
        if int(task.name) != game.pid and not blocked & 1 << signal.SIGHUP - 1:
            libc = ctypes.CDLL(None, use_errno=True)
            if libc.syscall(SEND_TO_THREAD, game.pid, int(task.name), signal.SIGHUP) != 0:
                raise OSError(ctypes.get_errno(), "tgkill")
            return
    raise LookupError("the game has no other thread that takes a hang-up")


def room(desktop):
    """X, y, width and height of what the window manager leaves free; empty before it starts."""
    told = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], env=desktop.environment,
                          capture_output=True, text=True).stdout.partition("=")[2]
    return [int(number) for number in told.split(",")[:4]] if told else []


def dock(desktop, height):
    """Opens a panel along the bottom of the screen, as a desktop has, for as long as what it gives
    back is kept."""
    x11 = ctypes.CDLL("libX11.so.6")
    for function in ("XOpenDisplay", "XDefaultRootWindow", "XCreateSimpleWindow", "XInternAtom"):
        getattr(x11, function).restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(desktop.name.encode()))
    atom = lambda name: ctypes.c_void_p(x11.XInternAtom(display, name, False))
    panel = ctypes.c_void_p(x11.XCreateSimpleWindow(
        display, ctypes.c_void_p(x11.XDefaultRootWindow(display)), 0, desktop.height - height,
        desktop.width, height, 0, 0, 0))
    kind = (ctypes.c_ulong * 1)(atom(b"_NET_WM_WINDOW_TYPE_DOCK").value)
    x11.XChangeProperty(display, panel, atom(b"_NET_WM_WINDOW_TYPE"), atom(b"ATOM"), 32, 0, kind, 1)
    strut = (ctypes.c_ulong * 12)(0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, desktop.width - 1)
    x11.XChangeProperty(display, panel, atom(b"_NET_WM_STRUT_PARTIAL"), atom(b"CARDINAL"), 32, 0,
                        strut, 12)
    x11.XMapWindow(display, panel)
    x11.XFlush(display)
    return x11, display


def frame(desktop):
    """Left, top, right and bottom of the game's window, and of its frame, on the screen."""
    run = lambda *words: subprocess.run(words, env=desktop.environment, check=True,
                                        capture_output=True, text=True).stdout
    window = str(desktop.window())
    border = run("xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2]
    if not border:
        return None
    facts = dict(line.strip().split(": ", 1) for line in run("xwininfo", "-id", window).splitlines()
                 if ": " in line)
    left, top = int(facts["Absolute upper-left X"]), int(facts["Absolute upper-left Y"])
    inside = left, top, left + int(facts["Width"]), top + int(facts["Height"])
    out = [int(side) for side in border.split(",")]
    return inside, (inside[0] - out[0], inside[1] - out[2], inside[2] + out[1], inside[3] + out[3])


class SoundServer:
    """A sound server of the game's own, playing to no loudspeaker; started later if asked."""

    def __init__(self, started=True):
        self.started = started

    def __enter__(self):
        self.folder = tempfile.TemporaryDirectory()
        self.socket = Path(self.folder.name, "socket")
        self.address = f"unix:{self.socket}"
        self.environment = {"SDL_AUDIODRIVER": "pulseaudio", "PULSE_SERVER": self.address}
        self.process = None
        if self.started:
            self.start()
        return self

    def __exit__(self, *_):
        if self.process:
            self.process.send_signal(signal.SIGCONT)
            self.process.terminate()
            self.process.wait()
        self.folder.cleanup()

    def start(self):
        listening = f"module-native-protocol-unix socket={self.socket} auth-anonymous=1"
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
             "-L", "module-null-sink", "-L", listening],
            env={"PATH": os.environ["PATH"], "HOME": self.folder.name,
                 "XDG_RUNTIME_DIR": self.folder.name},
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(self.socket.exists, "the sound server")

    def restart(self):
        """As after a crash: the server goes at once, and a new one takes its place."""
        self.process.kill()
        self.process.wait()
        self.socket.unlink(missing_ok=True)
        self.start()

    def players(self):
        return subprocess.run(["pactl", "--server", self.address, "list", "short", "sink-inputs"],
                              check=True, capture_output=True, text=True).stdout.splitlines()

    def heard(self, seconds=1):
        """The samples that reached the loudspeaker in that time."""
        recorder = subprocess.Popen(["parec", "--server", self.address, "--device=null.monitor",
                                     "--format=s16le", "--rate=44100", "--channels=2", "--raw"],
                                    stdout=subprocess.PIPE)
        time.sleep(seconds)
        recorder.terminate()
        return recorder.communicate()[0]


class Reader:
    """Another program with a read transaction open on the progress file, SQLite's own shell, until
    the block ends."""

    def __init__(self, file):
        self.file = file

    def __enter__(self):
        self.process = subprocess.Popen(["sqlite3", self.file], stdin=subprocess.PIPE,
                                        stdout=subprocess.DEVNULL, text=True)
        self.process.stdin.write(".timeout 5000\nBEGIN; SELECT count(*) FROM level;\n")
        self.process.stdin.flush()
        wait_until(self.holds, "sqlite3 to hold the file")
        return self

    def holds(self):
        probe = sqlite3.connect(self.file, timeout=0, isolation_level=None)
        try:
            probe.execute("BEGIN EXCLUSIVE")
            return False
        except sqlite3.OperationalError:
            return True
        finally:
            probe.close()

    def __exit__(self, *_):
        self.process.stdin.close()
        self.process.wait()
