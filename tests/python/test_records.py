"""nvpdf2txt --format jsonl: one JSON record per PDF, the same text as its
text file."""

import json
import os
import subprocess
import unittest

from support import (MARKER, FolderTestCase, normalised, run_nvpdf2txt,
                     write_pdf)


def text_of(record):
    """The text file's text that a record's pages stand for."""
    return "".join(MARKER.format(page["number"]) + "\n\n"
                   + "".join(paragraph + "\n\n" for paragraph in page["paragraphs"])
                   for page in record["pages"])


class RecordsTest(FolderTestCase):

    def setUp(self):
        super().setUp()
        write_pdf(self.path("in", "a.pdf"),
                  [["First paragraph", 'Quotes " and \\ backslash'], [], ["Page three"]])
        write_pdf(self.path("in", "sub dir", "b c.pdf"),
                  [["Only page, " + "a long paragraph that wraps " * 8]])
        with open(self.path("in", "broken.pdf"), "wb") as file:
            file.write(b"%PDF-1.4 not really")

    def test_records_match_the_text_files(self):
        for pages in ([], ["-p", "3, 1"]):
            with self.subTest(pages=pages):
                out = self.path(f"out{len(pages)}")
                files = run_nvpdf2txt("-r", "-o", out, *pages, self.path("in"))
                records = run_nvpdf2txt("-r", "--format", "jsonl", "-j", "2", *pages,
                                        self.path("in"))
                self.assertEqual(records.returncode, files.returncode)
                by_path = {}
                for line in records.stdout.decode().splitlines():
                    record = json.loads(line)
                    by_path[record["path"]] = record
                converted = {path: record for path, record in by_path.items()
                             if record["status"] == "ok"}
                self.assertEqual(sorted(converted), sorted([
                    self.path("in", "a.pdf"), self.path("in", "sub dir", "b c.pdf")]))
                for path, record in converted.items():
                    text_file = os.path.join(out, os.path.basename(path)[:-4] + ".txt")
                    with open(text_file, "rb") as file:
                        self.assertEqual(text_of(record), normalised(file.read()))
                    self.assertIsNone(record["error"])
                    # Born-digital pages, blank ones too, are not recognised.
                    self.assertFalse(any(page["ocr"] for page in record["pages"]))
                    self.assertGreaterEqual(record["seconds"], 0)
                broken = by_path[self.path("in", "broken.pdf")]
                self.assertEqual((broken["status"], broken["error"], broken["pages"]),
                                 ("failed", "cannot open", []))
                self.assertIn(b"2/3 converted", records.stderr)

    def test_page_numbers_follow_the_selection(self):
        result = run_nvpdf2txt("--format", "jsonl", "-p", "3, 1-2",
                               self.path("in", "a.pdf"))
        record = json.loads(result.stdout)
        self.assertEqual([page["number"] for page in record["pages"]], [3, 1, 2])
        self.assertEqual(record["pages"][0]["paragraphs"], ["Page three"])
        self.assertEqual(record["pages"][2]["paragraphs"], [])

    def test_names_from_a_pipe(self):
        # find -print0 | nvpdf2txt --files-from - -0 --format jsonl
        found = subprocess.run(["find", self.path("in"), "-name", "*.pdf", "-print0"],
                               capture_output=True, check=True).stdout
        result = run_nvpdf2txt("--files-from", "-", "-0", "--format", "jsonl",
                               input=found)
        paths = sorted(json.loads(line)["path"] for line in result.stdout.splitlines())
        self.assertEqual(paths, sorted(name.decode() for name in found.split(b"\0") if name))

    def test_pdf_from_standard_input(self):
        with open(self.path("in", "a.pdf"), "rb") as file:
            result = run_nvpdf2txt("--format", "jsonl", "-", input=file.read())
        record = json.loads(result.stdout)
        self.assertEqual((record["path"], record["status"]), ("-", "ok"))
        self.assertEqual(record["pages"][0]["paragraphs"][0], "First paragraph")


if __name__ == "__main__":
    unittest.main()
