"""The real executable in a real window, with real clicks. Takes the build folder as its argument."""

import itertools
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
from surroundings import Reader, SoundServer, asleep, dock, frame, room, shown, unanswered
from surroundings import hang_up_off_the_main_thread

BUILD = Path(sys.argv.pop(1))


class RealWindow(unittest.TestCase):
    def quit(self, desktop, game):
        desktop.close_window()
        # The game's last words say why, should it end otherwise.
        self.assertEqual(game.wait(PATIENCE), 0, desktop.log()[-5:])

    def test_a_win_is_kept_for_the_next_start(self):
        with Desktop(BUILD, 640, 960) as desktop:
            game = desktop.start()
            desktop.open_first_stage()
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

    def test_a_win_that_another_program_kept_out_is_written_on_the_quit(self):
        # The close button, a shutdown, Ctrl+C, and the terminal it was started from closing.
        for way in None, signal.SIGTERM, signal.SIGINT, signal.SIGHUP:
            with self.subTest(way.name if way else "closed"), \
                    Desktop(BUILD, 640, 960) as desktop:
                game = desktop.start()
                desktop.open_first_stage()
                progress = desktop.home / "tavizupo" / "tavizupook.sqlite"
                with Reader(progress):
                    desktop.drive_up(3)
                    desktop.wait_for("stage/perfect.png", 76.5, 223)
                    wait_until(lambda: "database is locked" in desktop.log(), "the refused win")
                # A quit must also wake the game from its longest sleep.
                wait_until(lambda: asleep(game), "the game to sleep")
                if way:
                    game.send_signal(way)
                    self.assertEqual(game.wait(PATIENCE), 0, desktop.log()[-5:])
                else:
                    self.quit(desktop, game)
                with sqlite3.connect(progress) as file:
                    self.assertEqual(file.execute("SELECT access FROM level WHERE id_lev = 1.02")
                                     .fetchone(), (1,))

    def test_a_quit_between_the_animal_set_free_and_the_win_screen_keeps_the_win(self):
        for way, after in itertools.product((signal.SIGTERM, signal.SIGINT), (0.1, 0.3)):
            with self.subTest(f"{way.name} {after} s after the verdict"), \
                    Desktop(BUILD, 640, 960) as desktop:
                game = desktop.start()
                desktop.open_first_stage()
                win_screen = desktop.showing("stage/perfect.png", 76.5, 223)
                desktop.drive_up(3)
                wait_until(lambda: "You Win" in desktop.log(), "the verdict", interval=0.002)
                time.sleep(after)
                # It comes half a second after the verdict.
                self.assertFalse(win_screen(), "the win screen came already")
                game.send_signal(way)
                self.assertEqual(game.wait(PATIENCE), 0, desktop.log()[-5:])
                self.assertNotIn("quitting", " ".join(desktop.log()))
                with sqlite3.connect(desktop.home / "tavizupo" / "tavizupook.sqlite") as file:
                    self.assertEqual(file.execute("SELECT access FROM level WHERE id_lev = 1.02")
                                     .fetchone(), (1,))

    def test_a_game_started_to_outlive_its_terminal_does(self):
        with Desktop(BUILD, 640, 960) as desktop:
            game = desktop.start(ignored=signal.SIGHUP)
            desktop.skip_story()
            game.send_signal(signal.SIGHUP)
            desktop.open_first_world()
            self.quit(desktop, game)

    def test_a_hang_up_that_another_thread_takes_still_wakes_the_game_and_ends_it(self):
        with Desktop(BUILD, 640, 960) as desktop:
            game = desktop.start()
            desktop.skip_story()
            desktop.open_first_world()
            wait_until(lambda: asleep(game), "the game to sleep")
            hang_up_off_the_main_thread(game)
            # A quit takes a tenth of a second; a game that missed the hang-up sleeps on.
            try:
                self.assertEqual(game.wait(5), 0, desktop.log()[-5:])
            except subprocess.TimeoutExpired:
                self.fail("the game slept on after the hang-up")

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

    def test_a_window_sized_from_outside_shows_the_game_where_taps_land(self):
        with Desktop(BUILD, 1600, 1200) as desktop:
            game = desktop.start()
            desktop.skip_story()
            # Wider, narrower, then back: each time a tap must land on what it shows.
            desktop.resize_window(1000, 1200)
            desktop.wait_for("menu/logo.png", 91, 30)
            desktop.click(150, 197)
            desktop.wait_for("menu/niveau1.png", 30, 70)
            desktop.resize_window(640, 1200)
            desktop.wait_for("menu/niveau1.png", 30, 70)
            desktop.click(69, 109)
            desktop.wait_for("menu/taviWarm1.png", 85, 258)
            desktop.resize_window(800, 1200)
            desktop.click(85, 95)
            desktop.wait_for("stage/start.png", 165, 410)
            self.quit(desktop, game)

    def test_the_flattest_and_narrowest_displays_run_the_game(self):
        for width, height in (4000, 1), (1, 4000), (1, 1):
            with self.subTest(f"{width} x {height}"), Desktop(BUILD, width, height) as desktop:
                game = desktop.start()
                time.sleep(3)  # Into the story, whose pictures are all smaller than a pixel.
                self.assertIsNone(game.poll())
                self.quit(desktop, game)

    def test_a_display_too_large_for_the_memory_says_so_and_fails(self):
        with Desktop(BUILD, 4096, 6144) as desktop:
            # Room for the game at a phone's size, but not for its pictures at this one.
            done = subprocess.run(["prlimit", f"--as={400 << 20}", BUILD / "tavizupo"],
                                  env=desktop.environment, capture_output=True, text=True,
                                  timeout=PATIENCE)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.splitlines()[-1],
                         "tavizupo: there is not enough memory to show the game on this display")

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
                    wait_until(lambda: sound.players(), "the story's music")
                    self.assertEqual(len(sound.players()), 1)
                    sound.process.send_signal(signal.SIGSTOP)
                desktop.open_first_world()
                desktop.close_window()
                wait_until(lambda: not shown(desktop), "the window to close")
                self.assertEqual(game.wait(PATIENCE), 0)

    def test_the_sound_comes_back_by_itself_once_a_sound_server_answers(self):
        gone, back = "tavizupo: there is no sound: ", "tavizupo: the sound is back"
        for way, told in (("started late", [gone + "ALSA: ", back]), ("thawed", []),
                          ("restarted", [gone + "its device has gone", back])):
            with self.subTest(way), SoundServer(started=way != "started late") as sound, \
                    Desktop(BUILD, 640, 960) as desktop, tempfile.NamedTemporaryFile() as no_card:
                if way == "thawed":
                    sound.process.send_signal(signal.SIGSTOP)
                # Each try goes on to the cards, and finds none on any machine.
                game = desktop.start(**sound.environment | {"SDL_AUDIODRIVER": "pulseaudio,alsa",
                                                            "ALSA_CONFIG_PATH": no_card.name})
                desktop.wait_for("story/chateau.png", 42.5, 248)
                if way == "started late":
                    sound.start()
                elif way == "thawed":
                    sound.process.send_signal(signal.SIGCONT)
                else:
                    wait_until(lambda: sound.players(), "the story's music")
                    sound.restart()
                wait_until(lambda: sound.players(), "the story's music")
                self.assertEqual(len(sound.players()), 1)
                wait_until(lambda: any(sound.heard()), "the music to be heard")
                self.quit(desktop, game)
                # Once for each change, and nothing of the libraries' own at each try.
                log = [line for line in desktop.log() if not line.startswith("Db ")]
                self.assertEqual(len(log), len(told), log)
                for line, start in zip(log, told):
                    self.assertTrue(line.startswith(start), log)

    def test_a_window_manager_keeps_the_whole_frame_on_screen_with_and_without_a_panel(self):
        for panel in (0, 40):
            with self.subTest(panel=panel), Desktop(BUILD, 1600, 900) as desktop:
                # The panel comes first and the window manager finds it as it starts: one opened
                # while it was still starting up went unseen about one time in eight.
                if panel:
                    desktop.panel = dock(desktop, panel)  # kept, or it closes
                desktop.processes.append(subprocess.Popen(["openbox"], env=desktop.environment,
                                                          stderr=subprocess.DEVNULL))
                wait_until(lambda: room(desktop), "the window manager")
                wait_until(lambda: room(desktop)[3] == 900 - panel, "room for the panel")
                game = desktop.start()
                wait_until(lambda: shown(desktop) and frame(desktop), "a framed window")
                # The window manager may see to a move a little later.
                wait_until(lambda: frame(desktop)[1][3] <= 900 - panel, "the window to end above")
                inside, (left, top, right, bottom) = frame(desktop)
                self.assertNotEqual(inside[1], top, "the window manager gave it no title bar")
                self.assertGreaterEqual(min(left, top), 0)
                self.assertLessEqual(right, 1600)
                if not panel:
                    self.assertGreater(bottom - top, 897, "the window is smaller than need be")
                self.quit(desktop, game)

    def test_the_installed_game_runs_from_its_link_and_wherever_its_folder_is_moved(self):
        with tempfile.TemporaryDirectory() as folder:
            prefix = Path(folder)
            subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True,
                           capture_output=True)
            installed = sorted(str(path.relative_to(prefix)) for path in prefix.glob("*/*"))
            self.assertEqual(installed, ["bin/tavizupo", "lib/tavizupo"])
            moved = prefix / "elsewhere" / "game"
            for program in prefix / "bin" / "tavizupo", moved / "tavizupo":
                if program.parent == moved:
                    moved.parent.mkdir()
                    (prefix / "lib" / "tavizupo").rename(moved)
                with self.subTest(str(program.relative_to(prefix))), \
                        Desktop(BUILD, 640, 960) as desktop:
                    game = desktop.start(program)
                    desktop.skip_story()
                    desktop.open_first_world()
                    self.quit(desktop, game)
                    self.assertIn("Db created", desktop.log())

    def test_without_a_display_it_says_so_and_fails(self):
        done = subprocess.run([BUILD / "tavizupo"], env={}, capture_output=True, text=True,
                              timeout=PATIENCE)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr, "tavizupo: there is no display to show the game on\n")


unittest.main()
