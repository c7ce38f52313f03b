#!/usr/bin/env python3
"""Runs scripts/format over a scratch tree: what its check must report, and what it must accept."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))

FORMATTED = """#include "a/Good.h"

int Twice(int value) { return value * 2; }
"""
UNFORMATTED = """#include "a/Bad.h"
int   Twice( int value )
{
    return value*2;
}
"""
# A table of one row a line, as the .inc lists are: never reformatted.
LIST = """ROW(One,   "one")
ROW(Two,   "two")
"""


class FormatCheckTest(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp(prefix="format_check_")
        os.makedirs(os.path.join(self.tree, "scripts"))
        shutil.copy(os.path.join(ROOT, "scripts", "format"), os.path.join(self.tree, "scripts", "format"))
        shutil.copy(os.path.join(ROOT, ".clang-format"), os.path.join(self.tree, ".clang-format"))
        self.write("src/a/Good.cpp", FORMATTED)
        self.write("src/a/List.inc", LIST)
        self.write("data/sample/Table.h", UNFORMATTED)

    def tearDown(self):
        shutil.rmtree(self.tree, ignore_errors=True)

    def write(self, path, text):
        full = os.path.join(self.tree, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            out.write(text)

    def read(self, path):
        with open(os.path.join(self.tree, path)) as source:
            return source.read()

    def run_format(self, *args):
        return subprocess.run([os.path.join(self.tree, "scripts", "format"), *args], cwd=self.tree,
                              capture_output=True, text=True)

    def git(self, *args):
        env = dict(os.environ, GIT_CONFIG_NOSYSTEM="1", HOME=self.tree)
        subprocess.run(["git", "-c", "user.name=check", "-c", "user.email=check@localhost", *args], cwd=self.tree,
                       env=env, check=True, capture_output=True)

    def commit(self, message):
        self.git("add", "-A")
        self.git("commit", "-q", "-m", message)

    def test_whole_tree_without_git(self):
        self.assertEqual(self.run_format("--check").returncode, 0)
        self.write("src/a/Bad.cpp", UNFORMATTED)
        for args in (["--check"], ["--check", "--changed"]):
            result = self.run_format(*args)
            self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
            self.assertIn("src/a/Bad.cpp", result.stdout)
            self.assertNotIn("Good.cpp", result.stdout)
            self.assertNotIn("List.inc", result.stdout)
            self.assertNotIn("Table.h", result.stdout)

    def test_changed_files_against_the_commit_before(self):
        self.write("src/a/Bad.cpp", UNFORMATTED)
        self.git("init", "-q")
        self.commit("first")
        # No commit before the first: the whole tree is checked.
        first = self.run_format("--check", "--changed")
        self.assertEqual(first.returncode, 1)
        self.assertIn("src/a/Bad.cpp", first.stdout)
        # A commit that leaves the unformatted file alone passes, a deleted file too.
        self.write("src/a/Good.cpp", FORMATTED + "\nint Thrice(int value) { return value * 3; }\n")
        self.write("src/a/Gone.cpp", FORMATTED)
        self.commit("second")
        os.remove(os.path.join(self.tree, "src/a/Gone.cpp"))
        self.commit("third")
        self.assertEqual(self.run_format("--check", "--changed").returncode, 0)
        # An unformatted change fails, committed or not yet, and names the file.
        self.write("src/a/Good.cpp", UNFORMATTED.replace("Bad", "Good"))
        pending = self.run_format("--check", "--changed")
        self.assertEqual(pending.returncode, 1)
        self.assertEqual(pending.stdout.splitlines()[1:], ["  src/a/Good.cpp"])
        self.commit("fourth")
        self.assertEqual(self.run_format("--check", "--changed", "HEAD~1").returncode, 1)
        # An older base takes in the changes of every commit since.
        self.assertEqual(self.run_format("--check", "--changed", "HEAD~3").returncode, 1)
        # Formatting the named file mends it, and touches nothing else.
        self.assertEqual(self.run_format("src/a/Good.cpp", "src/a/List.inc").returncode, 0)
        self.assertEqual(self.run_format("--check", "--changed").returncode, 0)
        self.assertEqual(self.read("src/a/Good.cpp"), '#include "a/Good.h"\nint Twice(int value) { return value * 2; }\n')
        self.assertEqual(self.read("src/a/List.inc"), LIST)
        self.assertEqual(self.read("src/a/Bad.cpp"), UNFORMATTED)

    def test_the_whole_tree_is_formatted_in_place(self):
        self.write("src/a/Bad.cpp", UNFORMATTED)
        self.write("tests/b/Sorted.h", '#pragma once\n\n#include "z/Z.h"\n#include "a/A.h"\n\n#include <vector>\n#include <map>\n')
        self.assertEqual(self.run_format().returncode, 0)
        self.assertEqual(self.run_format("--check").returncode, 0)
        self.assertEqual(self.read("tests/b/Sorted.h"),
                         '#pragma once\n\n#include "a/A.h"\n#include "z/Z.h"\n\n#include <map>\n#include <vector>\n')
        self.assertEqual(self.read("data/sample/Table.h"), UNFORMATTED)
        self.assertEqual(self.read("src/a/List.inc"), LIST)

    def test_bad_options(self):
        self.assertEqual(self.run_format("--nonsense").returncode, 2)
        self.assertEqual(self.run_format("--check", "--changed", "HEAD", "src/a/Good.cpp").returncode, 2)


if __name__ == "__main__":
    unittest.main()
