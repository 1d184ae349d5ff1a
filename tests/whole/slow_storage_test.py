"""The real executable on a slow disk, and beside other programs that hold its progress file: what a
quit keeps and how long it may take, and screens that never wait for the file. Takes the build
folder as its argument."""

import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).parents[1] / "harness"))
from desktop import PATIENCE, Desktop, wait_until
from surroundings import Reader, SoundServer, frame, room, shown, still

BUILD = Path(sys.argv.pop(1)).resolve()
LOST_THE_WIN = "tavizupo: quitting lost the wins that open stage 1.2"
# Far below the two seconds that a screen once waited for the file, and far above a frame.
AT_ONCE = 0.75
# How long a quit lets the game's own writing go on.
OWN_WRITING = 45

SPLASH = "menu/logoFirst.png", 79, 110.5
STORY = "story/chateau.png", 42.5, 248
WORLD_SELECT = "menu/niveau1.png", 30, 70
STAGE_SELECT = "menu/taviWarm1.png", 85, 258
STAGE = "world1/pictoTavi.png", 35, 225
# On world 1's stage select, as the tiles of a stage, 50 units wide, show it.
LOCKED, OPEN = "menu/stages1off.png", "menu/stages1.png"
# What a journal starts with once its header is written, which makes it one to roll back.
HOT_JOURNAL = bytes.fromhex("d9d505f920a163d7")


class SlowSyncs:
    """Each sync of the game takes `seconds` longer, from the moment that `on` is called."""

    def __init__(self, desktop, seconds):
        self.switch = desktop.home / "slow syncs"
        self.environment = {"LD_PRELOAD": str(BUILD / "slow_syncs.so"),
                            "SLOW_SYNCS_WHILE": str(self.switch),
                            "SLOW_SYNCS_MS": str(round(seconds * 1000))}

    def on(self):
        self.switch.touch()

    def off(self):
        """A sync that has begun stays slow."""
        self.switch.unlink()


class StillDrive:
    """An exFAT drive through FUSE, as removable drives are mounted, that stops answering as a hung
    drive does once `stop` is called: every call on it then waits in the kernel. Needs root."""

    def __enter__(self):
        self.folder = tempfile.TemporaryDirectory()
        self.image, self.path = Path(self.folder.name) / "image", Path(self.folder.name) / "drive"
        subprocess.run(["truncate", "-s", "8M", self.image], check=True)
        subprocess.run(["mkfs.exfat", self.image], check=True, stdout=subprocess.DEVNULL)
        self.loop = subprocess.run(["losetup", "--find", "--show", self.image], check=True,
                                   capture_output=True, text=True).stdout.strip()
        self.path.mkdir()
        subprocess.run(["mount.exfat-fuse", self.loop, self.path], check=True,
                       stderr=subprocess.DEVNULL)
        # The mount's own daemon, by its device: other people's drives may be mounted so too.
        self.daemon = next(int(line.parent.name) for line in Path("/proc").glob("[0-9]*/cmdline")
                           if line.read_bytes().split(b"\0")[1:2] == [self.loop.encode()])
        return self

    def stop(self):
        os.kill(self.daemon, signal.SIGSTOP)

    def __exit__(self, *_):
        os.kill(self.daemon, signal.SIGCONT)
        subprocess.run(["umount", self.path], check=True)
        subprocess.run(["losetup", "--detach", self.loop], check=True)
        self.folder.cleanup()


class Writer:
    """Another program in the midst of a write, which keeps out readers as well, until the block
    ends."""

    def __init__(self, file):
        self.connection = sqlite3.connect(file, isolation_level=None)

    def __enter__(self):
        self.connection.execute("BEGIN EXCLUSIVE")
        return self

    def __exit__(self, *_):
        self.connection.execute("ROLLBACK")
        self.connection.close()


def progress(desktop):
    return desktop.home / "tavizupo" / "tavizupook.sqlite"


def journal(desktop):
    return desktop.home / "tavizupo" / "tavizupook.sqlite-journal"


def access(desktop, stage):
    """Read after the game has ended, or whatever journal it left would be rolled back here."""
    with sqlite3.connect(progress(desktop)) as file:
        return file.execute("SELECT access FROM level WHERE id_lev = ?", (stage,)).fetchone()[0]


def since(moment):
    return time.monotonic() - moment


def tap_to_screen(desktop, x, y, screen):
    """Seconds from a tap at that point until the screen shows."""
    tapped = time.monotonic()
    desktop.click(x, y)
    desktop.wait_for(*screen)
    return since(tapped)


def win_first_stage(desktop):
    desktop.drive_up(3)
    desktop.wait_for("stage/perfect.png", 76.5, 223)


def stage_on_slow_syncs(desktop, seconds, framed=False):
    """Starts the game and opens stage 1.1, with every sync `seconds` slower from then on. Gives
    the game and its syncs."""
    syncs = SlowSyncs(desktop, seconds)
    game = desktop.start(**syncs.environment)
    if framed:
        follow_the_frame(desktop)
    desktop.open_first_stage()
    syncs.on()
    return game, syncs


def win_on_slow_syncs(desktop, seconds, framed=False):
    """As stage_on_slow_syncs, and wins the stage."""
    game, syncs = stage_on_slow_syncs(desktop, seconds, framed)
    win_first_stage(desktop)
    return game, syncs


def quit_by(game, way):
    """By a signal, or by what `way` does. Gives the status, and the seconds that it took to end."""
    quitting = time.monotonic()
    way() if callable(way) else game.send_signal(way)
    status = game.wait(PATIENCE)
    return status, since(quitting)


def follow_the_frame(desktop):
    """Once the window manager has framed the game's window, clicks go where the game then is: as
    large as fits in the window, and in its middle."""
    wait_until(lambda: shown(desktop) and frame(desktop), "a framed window")
    (left, top, right, bottom), _ = frame(desktop)
    desktop.scale = min((right - left) / 320, (bottom - top) / 480)
    desktop.left = left + (right - left - 320 * desktop.scale) / 2
    desktop.top = top + (bottom - top - 480 * desktop.scale) / 2


def click_close_button(desktop):
    """The rightmost button of the title bar, as the window manager draws it."""
    (_, inside_top, _, _), (_, top, right, _) = frame(desktop)
    bar = inside_top - top
    desktop.xdotool("mousemove", right - bar // 2 - 1, top + bar // 2, "click", 1)


class SlowStorage(unittest.TestCase):
    def test_a_quit_on_a_slow_disk_closes_the_window_at_once_and_keeps_the_win(self):
        # A second a sync, as on a slow SD card: the win's commit takes about four.
        for way in "close button", signal.SIGTERM, signal.SIGHUP, signal.SIGINT:
            with self.subTest(getattr(way, "name", way)), Desktop(BUILD, 1600, 1100) as desktop:
                desktop.processes.append(subprocess.Popen(["openbox"], env=desktop.environment,
                                                          stderr=subprocess.DEVNULL))
                wait_until(lambda: room(desktop), "the window manager")
                game, _ = win_on_slow_syncs(desktop, 1, framed=True)

                quitting = time.monotonic()
                if way == "close button":
                    click_close_button(desktop)
                else:
                    game.send_signal(way)
                wait_until(lambda: not shown(desktop), "the window to go")
                gone = since(quitting)
                self.assertIsNone(game.poll(), "the game ended before its win was written")
                self.assertLess(gone, AT_ONCE)
                self.assertEqual(game.wait(PATIENCE), 0, desktop.log()[-5:])
                self.assertFalse(journal(desktop).exists(), "a commit was cut short")
                self.assertEqual(access(desktop, 1.02), 1)

    def test_a_quit_that_another_program_keeps_from_the_file_names_the_win_it_lost(self):
        with Desktop(BUILD, 640, 960) as desktop:
            game = desktop.start()
            desktop.open_first_stage()
            with Reader(progress(desktop)):
                desktop.drive_up(3)
                # The win's own pass, which begins as the animal goes free, waits for the reader:
                # the quit's quarter of a second takes that in, where a wait for the pass and then
                # a quarter more took 350 ms.
                wait_until(journal(desktop).exists, "the win's commit", interval=0.002)
                quitting = time.monotonic()
                game.send_signal(signal.SIGTERM)
                wait_until(lambda: LOST_THE_WIN in desktop.log(), "the lost win", interval=0.002)
                self.assertLess(since(quitting), 0.32)
                status = game.wait(PATIENCE)
                took = since(quitting)
            told = [line for line in desktop.log() if "1.2" in line or "quitting" in line]
            self.assertEqual(told, [LOST_THE_WIN])
            self.assertEqual(status, 1)
            # A quarter of a second for the other program, and not much more for the rest.
            self.assertGreaterEqual(took, 0.25)
            self.assertLess(took, 1.25)
            self.assertEqual(access(desktop, 1.02), 0)

    def test_a_quit_gives_up_on_a_disk_that_stops_answering_at_its_limit(self):
        with Desktop(BUILD, 640, 960) as desktop:
            game, _ = win_on_slow_syncs(desktop, 600)
            status, took = quit_by(game, signal.SIGTERM)
            self.assertGreaterEqual(took, OWN_WRITING)
            self.assertLess(took, OWN_WRITING + 3)
            self.assertEqual(status, 1)
            self.assertIn(LOST_THE_WIN, desktop.log())

    def test_a_commit_that_ends_just_past_the_limit_is_reported_lost_and_stays_lost(self):
        with Desktop(BUILD, 640, 960) as desktop:
            # The commit's first sync ends a moment after the quit's limit, and the rest are quick.
            # The commit begins as the animal goes free, and the quit comes at once.
            game, syncs = stage_on_slow_syncs(desktop, OWN_WRITING + 0.3)
            desktop.drive_up(3)
            wait_until(journal(desktop).exists, "the win's commit", interval=0.005)
            quitting = time.monotonic()
            game.send_signal(signal.SIGTERM)
            time.sleep(0.5)
            syncs.off()
            status = game.wait(PATIENCE)
            self.assertLess(since(quitting), OWN_WRITING + 1.5)
            self.assertEqual(status, 1)
            self.assertIn(LOST_THE_WIN, desktop.log())
            self.assertEqual(access(desktop, 1.02), 0, "the file took the win that was named lost")

    def test_a_drive_that_never_answers_holds_up_no_frame_and_no_quit(self):
        # The game is gone before the drive.
        with StillDrive() as drive, Desktop(BUILD, 640, 960) as desktop:
            drive.stop()
            started = time.monotonic()
            game = desktop.start(XDG_DATA_HOME=str(drive.path))
            desktop.wait_for(*SPLASH)
            self.assertLess(since(started), AT_ONCE, "the first frame waited for the drive")
            desktop.skip_story()
            self.assertLess(tap_to_screen(desktop, 150, 197, WORLD_SELECT), AT_ONCE)
            quitting = time.monotonic()
            desktop.close_window()
            wait_until(lambda: not shown(desktop), "the window to go")
            self.assertLess(since(quitting), AT_ONCE)
            # Nothing was won, so nothing is lost: the thread that waits for the drive is cut off.
            self.assertEqual(game.wait(PATIENCE), 0, desktop.log()[-5:])
            self.assertLess(since(quitting), 1.5)

    def test_a_sound_server_that_freezes_holds_the_quit_up_half_a_second_at_most(self):
        with SoundServer() as sound, Desktop(BUILD, 640, 960) as desktop:
            game = desktop.start(**sound.environment)
            desktop.skip_story()
            wait_until(lambda: sound.players(), "the menu's music")
            sound.process.send_signal(signal.SIGSTOP)
            status, took = quit_by(game, desktop.close_window)
            self.assertEqual(status, 0)
            # Letting go of the sound device hangs, and is cut short.
            self.assertGreaterEqual(took, 0.5)
            self.assertLess(took, 1.5)

    def test_selection_screens_show_at_once_while_another_program_writes(self):
        with Desktop(BUILD, 640, 960) as desktop:
            game = desktop.start()
            desktop.skip_story()
            with Writer(progress(desktop)):
                held = time.monotonic()
                # World select, world 1's stages, back to world select and to the stages again.
                for x, y, screen in ((150, 197, WORLD_SELECT), (69, 109, STAGE_SELECT),
                                     (160, 440, WORLD_SELECT), (69, 109, STAGE_SELECT)):
                    self.assertLess(tap_to_screen(desktop, x, y, screen), AT_ONCE, screen[0])
                self.assertTrue(desktop.showing(LOCKED, 130, 70, 50)(), "stage 1.2 shows open")
                desktop.click(155, 95)
                time.sleep(1)
                self.assertFalse(desktop.showing(*STAGE)(), "locked stage 1.2 opened")
                self.assertTrue(desktop.showing(*STAGE_SELECT)())

                desktop.click(85, 95)
                win_first_stage(desktop)
                time.sleep(max(0, 10 - since(held)))
            # Next, to the stage select, which offers the file the win.
            self.assertLess(tap_to_screen(desktop, 191, 403, STAGE_SELECT), AT_ONCE)
            self.assertTrue(desktop.showing(OPEN, 130, 70, 50)(), "the win counts")
            self.assertTrue(desktop.showing(LOCKED, 200, 70, 50)(), "stage 1.3 shows open")
            wait_until(lambda: "OK" in desktop.log(), "the win to be written")
            desktop.close_window()
            self.assertEqual(game.wait(PATIENCE), 0, desktop.log()[-5:])
            self.assertEqual(access(desktop, 1.02), 1)

    def test_a_selection_screen_sleeps_while_its_read_waits_and_shows_what_it_gives(self):
        with Desktop(BUILD, 640, 960) as desktop:
            game = desktop.start()
            desktop.skip_story()
            desktop.click(150, 197)
            desktop.wait_for(*WORLD_SELECT)
            wait_until(lambda: still(game), "world select to be still")
            other = sqlite3.connect(progress(desktop), isolation_level=None)
            other.execute("BEGIN EXCLUSIVE")
            other.execute("UPDATE level SET access = 1")
            held = time.monotonic()
            desktop.click(69, 109)
            desktop.wait_for(*STAGE_SELECT)
            # Long before the read gives up on the other program, at two seconds.
            slept = False
            while not slept and since(held) < 1.5:
                slept = still(game)
            self.assertTrue(slept, "the screen watched every frame for its read")
            self.assertTrue(desktop.showing(LOCKED, 130, 70, 50)(), "stage 1.2 shows open")
            other.execute("COMMIT")
            other.close()
            # With no tap: the read itself wakes the screen.
            desktop.wait_for(OPEN, 130, 70, 50)
            desktop.close_window()
            self.assertEqual(game.wait(PATIENCE), 0, desktop.log()[-5:])

    def test_a_start_after_a_kill_in_mid_commit_rolls_back_without_holding_up_a_screen(self):
        with Desktop(BUILD, 640, 960) as desktop:
            game, syncs = stage_on_slow_syncs(desktop, 0.5)
            desktop.drive_up(3)
            # It begins as the animal goes free. Its header is written a second after the journal
            # appears, and the commit's last sync ends a second later.
            wait_until(journal(desktop).exists, "the win's commit")
            time.sleep(1.5)
            game.kill()
            game.wait()
            self.assertEqual(journal(desktop).read_bytes()[:8], HOT_JOURNAL)

            started = time.monotonic()
            game = desktop.start(**syncs.environment)
            desktop.wait_for(*SPLASH)
            self.assertLess(since(started), AT_ONCE, "the first frame waited")
            # The splash's two seconds of frames are on time, too.
            desktop.wait_for(*STORY)
            self.assertLess(since(started), 2 + AT_ONCE, "the story came late")
            desktop.click(160, 100)
            desktop.wait_for("menu/logo.png", 91, 30)
            self.assertLess(tap_to_screen(desktop, 150, 197, WORLD_SELECT), AT_ONCE)
            self.assertLess(tap_to_screen(desktop, 69, 109, STAGE_SELECT), AT_ONCE)
            self.assertTrue(desktop.showing(LOCKED, 130, 70, 50)(), "stage 1.2 shows open")
            wait_until(lambda: not journal(desktop).exists(), "the rollback")
            desktop.close_window()
            self.assertEqual(game.wait(PATIENCE), 0, desktop.log()[-5:])
            self.assertEqual(access(desktop, 1.02), 0)

    def test_a_first_start_on_a_slow_disk_shows_its_first_frame_before_the_copy_is_made(self):
        with Desktop(BUILD, 640, 960) as desktop:
            syncs = SlowSyncs(desktop, 1)
            syncs.on()
            started = time.monotonic()
            game = desktop.start(**syncs.environment)
            desktop.wait_for(*SPLASH)
            self.assertLess(since(started), AT_ONCE, "the first frame waited for the copy")
            wait_until(lambda: "Db created" in desktop.log(), "the first copy")
            desktop.close_window()
            self.assertEqual(game.wait(PATIENCE), 0, desktop.log()[-5:])
            self.assertEqual(access(desktop, 1.01), 1)


unittest.main()
