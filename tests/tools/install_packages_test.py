"""What tools/install-packages makes of lists that install nothing. Takes the script as its
argument."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(sys.argv.pop(1))


class InstallPackages(unittest.TestCase):
    def run_with(self, *lists):
        return subprocess.run([SCRIPT, *lists], capture_output=True, text=True, timeout=60)

    def test_lists_of_comments_alone_or_of_what_is_installed_succeed_quietly(self):
        with tempfile.TemporaryDirectory() as folder:
            comments, installed = Path(folder, "comments.txt"), Path(folder, "installed.txt")
            comments.write_text("# Nothing yet\n\n# for the tests\n")
            installed.write_text("# The shell that runs the script\nbash\n")
            for lists in [comments], [comments, installed], [installed]:
                with self.subTest([path.name for path in lists]):
                    done = self.run_with(*lists)
                    self.assertEqual((done.returncode, done.stdout, done.stderr), (0, "", ""))

    def test_a_list_that_cannot_be_read_fails_and_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            missing = Path(folder, "missing.txt")
            comments = Path(folder, "comments.txt")
            comments.write_text("# Nothing yet\n")
            for lists in [missing], [comments, missing]:
                with self.subTest([path.name for path in lists]):
                    done = self.run_with(*lists)
                    self.assertNotEqual(done.returncode, 0)
                    self.assertIn(str(missing), done.stderr)


unittest.main()
