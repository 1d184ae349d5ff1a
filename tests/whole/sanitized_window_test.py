"""The game of the sanitize build in a real window, played a little and closed. It ends with status 0
only when the sanitizers found nothing, leaks included. Takes the build folder and the folder of its
media as its arguments."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).parents[1] / "harness"))
from desktop import PATIENCE, Desktop

BUILD, MEDIA = Path(sys.argv.pop(1)), Path(sys.argv.pop(1))


class SanitizedWindow(unittest.TestCase):
    def test_a_short_game_closed_by_its_window_ends_with_nothing_found(self):
        with Desktop(BUILD, 640, 960, MEDIA) as desktop:
            # The statistics come after the leak check, and so tell that it ran: a quit that took
            # too long is cut off before it.
            game = desktop.start(ASAN_OPTIONS="atexit=1")
            desktop.open_first_stage()
            desktop.drive_up(3)
            desktop.wait_for("stage/perfect.png", 76.5, 223)
            desktop.close_window()
            status = game.wait(PATIENCE)
            log = desktop.log()
            self.assertEqual(status, 0, "\n".join(log[-60:]))
            self.assertIn("AddressSanitizer exit stats:", log, "the quit ended before the checks")


unittest.main()
