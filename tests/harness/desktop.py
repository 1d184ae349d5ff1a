"""A virtual X display on which the real executable is watched and clicked."""

import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools" / "media"))
from render_picture import PIXELS_PER_UNIT

PATIENCE = 60  # Seconds. Only there so that a broken game fails instead of hanging.
SOFTWARE_DRAWING = {"SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0"}


def wait_until(holds, what, interval=0.02):
    deadline = time.monotonic() + PATIENCE
    while not holds():
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(interval)


class Desktop:
    """An X server with no window manager, and a home of its own for the game's storage."""

    def __init__(self, build, width, height, media=None):
        """The pictures to look for are in `media`, or else in the build folder's own."""
        self.build, self.width, self.height = Path(build).resolve(), width, height
        self.media = Path(media) if media else self.build / "media"
        # Where the game should put its screen: all over an upright display, else in a 2:3 window.
        self.scale = min(width / 320, height / 480)
        self.left = 0 if height >= width else (width - 320 * self.scale) / 2
        self.top = 0

    def __enter__(self):
        self.folder = tempfile.TemporaryDirectory()
        self.home = Path(self.folder.name)
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{self.width}x{self.height}x24",
             "-fbdir", self.home, "-noreset", "-nocursor"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.processes = [server]
        with server.stdout:
            self.name = ":" + server.stdout.readline().strip()
        self.environment = {"PATH": os.environ["PATH"], "DISPLAY": self.name, "HOME": str(self.home),
                            "XDG_DATA_HOME": str(self.home), "SDL_AUDIODRIVER": "dummy",
                            **SOFTWARE_DRAWING}
        memory = np.memmap(self.home / "Xvfb_screen0", np.uint8, "r")
        self.pixels = memory[-self.width * self.height * 4:].reshape(self.height, -1, 4)[:, :, 2::-1]
        return self

    def __exit__(self, *_):
        for process in reversed(self.processes):
            process.terminate() if process is self.processes[0] else process.kill()
            process.wait()
        self.folder.cleanup()

    def start(self, program="tavizupo", *arguments, ignored=None, **environment):
        """With the environment's variables added, and a signal that the program starts out
        ignoring, as one started with nohup ignores SIGHUP."""
        ignore = ignored and (lambda: signal.signal(ignored, signal.SIG_IGN))
        with open(self.home / "log", "w") as log:
            self.processes.append(subprocess.Popen([self.build / program, *arguments], cwd="/",
                                                   env=self.environment | environment, stderr=log,
                                                   preexec_fn=ignore))
        return self.processes[-1]

    def log(self):
        return (self.home / "log").read_text().splitlines()

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True,
                              capture_output=True, text=True).stdout

    def click(self, x, y, button=1):
        """At a point in design units."""
        self.xdotool("mousemove", round(self.left + x * self.scale),
                     round(self.top + y * self.scale),
                     "click", "--delay", 0, button)

    def wait_for(self, picture, x, y, width=None):
        """Until the screen shows that picture with its corner at that point."""
        wait_until(self.showing(picture, x, y, width), picture)

    def showing(self, picture, x, y, width=None):
        """What tells whether the screen shows that picture with its corner at that point, at its
        own size or shrunk or grown to `width` design units."""
        with Image.open(self.media / picture) as file:
            scale = self.scale * (width * PIXELS_PER_UNIT / file.size[0] if width else 1)
            size = [round(side / PIXELS_PER_UNIT * scale) for side in file.size]
            wanted = np.asarray(file.convert("RGBA").resize(size, Image.BILINEAR), float)
        solid = wanted[:, :, 3] == 255
        left, top = round(self.left + x * self.scale), round(self.top + y * self.scale)
        place = self.pixels[top:top + size[1], left:left + size[0]]
        return lambda: np.abs(place - wanted[:, :, :3])[solid].mean() < 14

    def resize_window(self, width, height):
        """As a program other than a window manager would, and then looks for the game as large as
        fits in the window, and in its middle."""
        self.xdotool("windowsize", "--sync", self.window(), width, height)
        geometry = self.xdotool("getwindowgeometry", self.window())
        x, y = map(int, geometry.split("Position: ")[1].split(" ")[0].split(","))
        self.scale = min(width / 320, height / 480)
        self.left, self.top = x + (width - 320 * self.scale) / 2, y + (height - 480 * self.scale) / 2

    def window(self):
        return int(self.xdotool("search", "--name", "Tavi Zupo"))

    def close_window(self):
        """Sends what a window manager sends for the close button."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(x11.XOpenDisplay(self.name.encode()))
        protocols, delete = (x11.XInternAtom(display, name, False)
                             for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        client_message, window = 33, self.window()
        event = (ctypes.c_long * 24)(client_message, 0, 0, 0, window, protocols, 32, delete)
        x11.XSendEvent(display, ctypes.c_ulong(window), False, ctypes.c_long(0), event)
        x11.XCloseDisplay(display)

    def skip_story(self):
        self.wait_for("story/chateau.png", 42.5, 248)
        self.click(160, 100)
        self.wait_for("menu/logo.png", 91, 30)

    def open_first_world(self):
        self.click(150, 197)
        self.wait_for("menu/niveau1.png", 30, 70)
        self.click(69, 109)
        self.wait_for("menu/taviWarm1.png", 85, 258)

    def open_first_stage(self):
        """From the splash."""
        self.skip_story()
        self.open_first_world()
        self.click(85, 95)
        self.wait_for("stage/start.png", 165, 410)

    def drive_up(self, steps):
        self.wait_for("stage/start.png", 165, 410)
        for _ in range(steps):
            self.click(161, 296)
        self.click(198, 421)
