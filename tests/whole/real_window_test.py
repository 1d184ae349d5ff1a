"""The real executable in a real window, with real clicks. Takes the build folder as its argument."""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).parents[1] / "harness"))
from desktop import PATIENCE, Desktop, wait_until

BUILD = Path(sys.argv.pop(1))


def shown(desktop):
    """Whether the game's window is there."""
    return subprocess.run(["xdotool", "search", "--name", "Tavi Zupo"], env=desktop.environment,
                          capture_output=True).returncode == 0


def unanswered(game):
    """Whether the game has a connection that nobody has taken up yet."""
    sockets = subprocess.run(["ss", "-xpnH", "state", "established"], check=True,
                             capture_output=True, text=True).stdout.splitlines()
    return any(f"pid={game.pid}," in line and line.split()[6] == "0" for line in sockets)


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
    """A sound server of the game's own, playing to no loudspeaker."""

    def __enter__(self):
        self.folder = tempfile.TemporaryDirectory()
        self.address = f"unix:{self.folder.name}/socket"
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
             "-L", "module-null-sink",
             "-L", f"module-native-protocol-unix socket={self.folder.name}/socket auth-anonymous=1"],
            env={"PATH": os.environ["PATH"], "HOME": self.folder.name,
                 "XDG_RUNTIME_DIR": self.folder.name},
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: Path(self.folder.name, "socket").exists(), "the sound server")
        self.environment = {"SDL_AUDIODRIVER": "pulseaudio", "PULSE_SERVER": self.address}
        return self

    def __exit__(self, *_):
        self.process.send_signal(signal.SIGCONT)
        self.process.terminate()
        self.process.wait()
        self.folder.cleanup()

    def players(self):
        return subprocess.run(["pactl", "--server", self.address, "list", "short", "sink-inputs"],
                              check=True, capture_output=True, text=True).stdout.splitlines()


class RealWindow(unittest.TestCase):
    def quit(self, desktop, game):
        desktop.close_window()
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_a_win_is_kept_for_the_next_start(self):
        with Desktop(BUILD, 640, 960) as desktop:
            game = desktop.start()
            desktop.skip_story()
            desktop.open_first_world()
            desktop.click(85, 95)
            desktop.wait_for("stage/start.png", 165, 410)
            desktop.click(161, 296, button=3)
            desktop.drive_up(3)

            # Frozen in mid-walk for longer than the whole walk takes.
            time.sleep(0.6)
            game.send_signal(signal.SIGSTOP)
            time.sleep(3)
            game.send_signal(signal.SIGCONT)
            desktop.wait_for("stage/perfect.png", 76.5, 223)
            self.quit(desktop, game)
            self.assertLessEqual({"Db created", "Tableau : haut,haut,haut", "You Win", "OK"},
                                 set(desktop.log()))
            self.assertTrue((desktop.home / "tavizupo" / "tavizupook.sqlite").exists())

            game = desktop.start(SDL_AUDIODRIVER="no such device")
            desktop.skip_story()
            desktop.open_first_world()
            desktop.click(155, 95)
            desktop.wait_for("world1/pictoTavi.png", 35, 225)
            self.quit(desktop, game)
            self.assertIn("Db already here in Storage", desktop.log())

    def test_a_wide_display_gets_an_upright_window_that_is_redrawn_when_uncovered(self):
        with Desktop(BUILD, 1600, 960) as desktop:
            game = desktop.start()
            desktop.skip_story()
            self.assertIn("640x960", desktop.xdotool("getwindowgeometry", desktop.window()))
            desktop.open_first_world()
            desktop.xdotool("windowunmap", "--sync", desktop.window())
            desktop.xdotool("windowmap", "--sync", desktop.window())
            desktop.wait_for("menu/taviWarm1.png", 85, 258)
            self.quit(desktop, game)

    def test_a_frozen_sound_server_holds_up_neither_the_start_nor_the_end(self):
        for frozen_at_start in (False, True):
            with self.subTest(frozen_at_start=frozen_at_start), SoundServer() as sound, \
                    Desktop(BUILD, 640, 960) as desktop:
                if frozen_at_start:
                    sound.process.send_signal(signal.SIGSTOP)
                game = desktop.start(**sound.environment)
                desktop.skip_story()
                if frozen_at_start:
                    # The server's client library gives up on it after half a minute.
                    self.assertTrue(unanswered(game), "the start waited for the sound server")
                else:
                    self.assertEqual(len(sound.players()), 1)
                    sound.process.send_signal(signal.SIGSTOP)
                desktop.open_first_world()
                desktop.close_window()
                wait_until(lambda: not shown(desktop), "the window to close")
                self.assertEqual(game.wait(PATIENCE), 0)

    def test_a_window_manager_without_panels_gets_the_whole_frame_on_screen(self):
        with Desktop(BUILD, 1600, 900) as desktop:
            desktop.processes.append(subprocess.Popen(["openbox"], env=desktop.environment,
                                                      stderr=subprocess.DEVNULL))
            wait_until(lambda: "window id" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=desktop.environment,
                capture_output=True, text=True).stdout, "the window manager")
            game = desktop.start()
            wait_until(lambda: shown(desktop) and frame(desktop), "a framed window")
            # The window manager may see to a move a little later.
            wait_until(lambda: frame(desktop)[1][3] <= 900, "the window to end on the screen")
            inside, (left, top, right, bottom) = frame(desktop)
            self.assertNotEqual(inside[1], top, "the window manager gave it no title bar")
            self.assertGreaterEqual(min(left, top), 0)
            self.assertLessEqual(right, 1600)
            self.assertGreater(bottom - top, 897, "the window is smaller than it needs to be")
            self.quit(desktop, game)

    def test_without_a_display_it_says_so_and_fails(self):
        done = subprocess.run([BUILD / "tavizupo"], env={}, capture_output=True, text=True,
                              timeout=PATIENCE)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr, "tavizupo: there is no display to show the game on\n")


unittest.main()
