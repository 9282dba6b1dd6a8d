"""python3 -m nvpdf.dask on a local cluster of two worker processes writes
what nvpdf2txt -r -o writes and prints the same summary."""

import os
import subprocess
import sys
import unittest

from support import FolderTestCase, files_under, run_nvpdf2txt, write_pdf


class DaskTest(FolderTestCase):

    def test_cluster_writes_what_nvpdf2txt_writes(self):
        source = self.path("in")
        write_pdf(os.path.join(source, "a.pdf"), [["Top level"], ["Second page"]])
        # Same base names in different folders meet in one output folder.
        write_pdf(os.path.join(source, "x", "a.pdf"), [["Nested"]])
        write_pdf(os.path.join(source, "x", "y", "a.PDF"), [["Deeper"]])
        write_pdf(os.path.join(source, "x", "y", "with blank.pdf"),
                  [[f"Paragraph {n}"] * 10 for n in range(30)])
        # A blank page is no text missing: neither summary names it.
        write_pdf(os.path.join(source, "x", "blank page.pdf"), [["Text"], []])
        with open(os.path.join(source, "x", "broken.pdf"), "wb") as file:
            file.write(b"%PDF-1.4 broken")

        expected = run_nvpdf2txt("-r", "-o", self.path("cli"), source)
        result = subprocess.run(
            [sys.executable, "-m", "nvpdf.dask", source, self.path("dask"), "--workers", "2"],
            capture_output=True, timeout=240)

        self.assertEqual(result.returncode, expected.returncode, result.stderr.decode())
        self.assertEqual(result.stdout, expected.stdout)
        self.assertIn(b"5/6 converted", result.stdout)
        self.assertNotIn(b"blank page.pdf", result.stdout)
        # The engine's reason travels back from the worker with the outcome.
        self.assertIn(b"broken.pdf: cannot open (", result.stdout)
        self.assertEqual(files_under(self.path("dask")), files_under(self.path("cli")))
        self.assertEqual(len(files_under(self.path("cli"))), 5)

    def test_missing_source_is_a_usage_error(self):
        result = subprocess.run(
            [sys.executable, "-m", "nvpdf.dask", self.path("none"), self.path("out")],
            capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"none", result.stderr)
        self.assertFalse(os.path.exists(self.path("out")))


if __name__ == "__main__":
    unittest.main()
