#!/usr/bin/env python3
"""The queued-call checker on a tiny tree: it has to fail on each call with no object of its own
(a lambda, a named callable, a timer type and a lambda), naming file and line, and pass on calls
that have one, on a timer member's connection and on the words in comments and strings."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
CHECKER = os.path.join(SOURCE, "scripts", "queued_calls.py")

WITH_OBJECT = """\
// QTimer::singleShot(0, [&] { in a comment });
const char *t = "QTimer::singleShot(0, [&] {})";
void a(QObject &radek, QDialog *d) {
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] { d->accept(); });
    QTimer::singleShot(10, &radek, odpovez);
    QTimer::singleShot(0, Qt::PreciseTimer, d, [d] { d->reject(); });
    QTimer::singleShot(0, d, SLOT(accept()));
    QTimer hlidka;
    QObject::connect(&hlidka, &QTimer::timeout, [&] { f(g(1, 2)); });
}
"""

WITHOUT_OBJECT = {
    3: "    QTimer::singleShot(0, [&] { d->findChild<QPushButton *>(\"btnOk\")->click(); });\n",
    4: "    QTimer::singleShot(20, precti);\n",
    5: "    QTimer::singleShot(0, Qt::PreciseTimer, [d, x = f(1, 2)] { d->accept(); });\n",
    6: "    QTimer :: singleShot (\n        0,\n        [] {});\n",
}


class QueuedCallsTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="queued_calls_")
        os.makedirs(os.path.join(self.root, "tests", "shell"))
        self.write("tests/shell/DobreTest.cpp", WITH_OBJECT)

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, rel, text):
        with open(os.path.join(self.root, rel), "w", encoding="utf-8") as f:
            f.write(text)

    def run_checker(self):
        return subprocess.run([sys.executable, CHECKER, "--root", self.root], capture_output=True, text=True)

    def test_calls_with_an_object_pass(self):
        r = self.run_checker()
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertEqual(r.stdout, "")

    def test_each_call_without_an_object_fails_by_its_line(self):
        text = "// a case\nvoid b(QDialog *d) {\n" + "".join(WITHOUT_OBJECT[k] for k in sorted(WITHOUT_OBJECT)) + "}\n"
        self.write("tests/shell/SpatnyTest.h", text)
        r = self.run_checker()
        self.assertEqual(r.returncode, 1, r.stdout)
        lines = [l for l in r.stdout.splitlines() if "SpatnyTest" in l]
        self.assertEqual([l.split(":")[1] for l in lines], [str(k) for k in sorted(WITHOUT_OBJECT)], r.stdout)
        self.assertNotIn("DobreTest", r.stdout)


if __name__ == "__main__":
    unittest.main()
