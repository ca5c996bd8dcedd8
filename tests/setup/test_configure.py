"""The build asks for what the tests need only when the tests are asked for: ./play installs none of it."""

import os
import subprocess
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SOURCE = Path(os.environ.get("QUENDRAL_SOURCE", Path(__file__).resolve().parents[2]))


def configure(*settings):
    """Configures the source in a new folder, as on a machine without GoogleTest; gives CMake's output, status and the
    packages that it found missing."""
    with tempfile.TemporaryDirectory() as build:
        done = subprocess.run(["cmake", "-S", SOURCE, "-B", build, "-G", "Ninja", "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON",
                               *settings], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
        missing = Path(build, "missing-packages")
        return done.stdout, done.returncode, missing.read_text().split() if missing.exists() else []


class WithoutGoogleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with ThreadPoolExecutor() as pool:
            cls.game, cls.tests = pool.map(lambda settings: configure(*settings),
                                           [["-DCMAKE_BUILD_TYPE=Release"], ["-DQUENDRAL_TESTS=ON"]])

    def test_the_game_is_configured_and_the_tests_left_out(self):
        output, status, missing = self.game
        self.assertEqual(status, 0, output)
        self.assertIn("The tests are left out, for want of libgtest-dev libgmock-dev", output)
        self.assertEqual(missing, [])

    def test_asking_for_the_tests_names_the_packages_that_they_need(self):
        output, status, missing = self.tests
        self.assertNotEqual(status, 0)
        self.assertEqual(missing, ["libgtest-dev", "libgmock-dev"])
        self.assertIn("Missing Debian packages for the tests: libgtest-dev libgmock-dev", " ".join(output.split()))


if __name__ == "__main__":
    unittest.main()
