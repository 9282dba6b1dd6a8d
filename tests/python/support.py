"""Shared pieces of the Python tests: fixture PDFs, the built nvpdf2txt and
the normalisation that turns its text files into the text of streams."""

import json
import os
import subprocess
import tempfile
import unittest

NVPDF2TXT = os.environ["NVPDF2TXT"]
FIXTURE_PDF = os.environ["NV_FIXTURE_PDF"]
MARKER = "-" * 61 + "page {}" + "-" * 61


def write_pdf(path, pages, password=None):
    """Writes a PDF whose page i holds the paragraphs pages[i]."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    description = {"pages": pages}
    if password is not None:
        description["password"] = password
    subprocess.run([FIXTURE_PDF, path], input=json.dumps(description).encode(),
                   check=True)


def run_nvpdf2txt(*arguments, input=None):
    return subprocess.run([NVPDF2TXT, *arguments], input=input,
                          capture_output=True, env=_without_password())


def normalised(text_file_bytes):
    """A UTF-8 text file's text without the byte order mark, "\\n" line ends."""
    return text_file_bytes.decode("utf-8-sig").replace("\r\n", "\n")


def files_under(folder):
    """{relative path: bytes} of every file under folder."""
    found = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as file:
                found[os.path.relpath(path, folder)] = file.read()
    return found


def _without_password():
    environment = dict(os.environ)
    environment.pop("NVPDF_PASSWORD", None)
    return environment


class FolderTestCase(unittest.TestCase):
    """A test with a scratch folder of its own, self.folder."""

    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="nvpdf-test-")
        self.addCleanup(scratch.cleanup)
        self.folder = scratch.name

    def path(self, *parts):
        return os.path.join(self.folder, *parts)
