"""The Python module nvpdf: the text of nvpdf2txt, pages, passwords, bytes,
errors per result code, threads."""

import os
import pathlib
import threading
import unittest

import nvpdf
from support import FolderTestCase, normalised, run_nvpdf2txt, write_pdf

PAGES = [["First paragraph", "Second paragraph"], [], ["Third page, ünïcödé"]]


class ModuleTest(FolderTestCase):

    def setUp(self):
        super().setUp()
        self.pdf = self.path("a.pdf")
        write_pdf(self.pdf, PAGES)

    def cli_text(self, *options):
        out = self.path("out" + str(len(os.listdir(self.folder))))
        result = run_nvpdf2txt("-o", out, *options, self.pdf)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(os.path.join(out, "a.txt"), "rb") as file:
            return normalised(file.read())

    def test_text_equals_nvpdf2txt(self):
        cases = [({}, ["--no-page-markers"]),
                 ({"markers": True}, []),
                 ({"pages": "3, 1"}, ["--no-page-markers", "-p", "3, 1"]),
                 ({"pages": [2, 3], "markers": True}, ["-p", "2 3"])]
        for arguments, options in cases:
            with self.subTest(arguments=arguments):
                self.assertEqual(nvpdf.extract(self.pdf, **arguments), self.cli_text(*options))

    def test_pages_give_paragraphs_per_page(self):
        self.assertEqual(nvpdf.pages(self.pdf), PAGES)
        self.assertEqual(nvpdf.pages(self.pdf, pages="3, 1"), [PAGES[2], PAGES[0]])

    def test_ocr_reads_the_page_images(self):
        # "always" reads the rendered pages with the English model, so the
        # text comes from recognition, not from the text layer.
        recognised = nvpdf.pages(self.pdf, pages="1", ocr="always", ocr_languages="eng")
        self.assertEqual(recognised, [PAGES[0]])
        self.assertEqual(nvpdf.pages(self.pdf, ocr="auto"), PAGES)

    def test_bytes_and_paths_give_the_same(self):
        with open(self.pdf, "rb") as file:
            content = file.read()
        for source in (content, bytearray(content), memoryview(content), pathlib.Path(self.pdf)):
            with self.subTest(source=type(source).__name__):
                self.assertEqual(nvpdf.extract(source), nvpdf.extract(self.pdf))

    def test_passwords(self):
        locked = self.path("locked.pdf")
        write_pdf(locked, [["Secret text"]], password="pä{ss}")
        self.assertEqual(nvpdf.pages(locked, password="pä{ss}"), [["Secret text"]])
        for password in (None, "wrong"):
            with self.subTest(password=password):
                with self.assertRaises(nvpdf.PasswordError) as raised:
                    nvpdf.extract(locked, password=password)
                self.assertEqual(raised.exception.code, 7)

    def test_errors_carry_the_result_code(self):
        with open(self.path("broken.pdf"), "wb") as file:
            file.write(b"%PDF-1.7\nnot a document")
        cases = [(self.path("missing.pdf"), nvpdf.OpenError, 2),
                 (self.path("broken.pdf"), nvpdf.OpenError, 2),
                 (b"", nvpdf.OpenError, 2)]
        for source, error, code in cases:
            with self.subTest(source=source):
                with self.assertRaises(error) as raised:
                    nvpdf.extract(source)
                self.assertIsInstance(raised.exception, nvpdf.Error)
                self.assertEqual(raised.exception.code, code)

    def test_bad_arguments_raise_value_errors(self):
        for arguments in ({"pages": "1, x"}, {"pages": [0]}, {"ocr": "sometimes"},
                          {"ocr": "auto", "ocr_languages": "eng;rm"}):
            with self.subTest(arguments=arguments):
                with self.assertRaises(ValueError):
                    nvpdf.extract(self.pdf, **arguments)

    def test_two_threads_convert_at_once(self):
        big = self.path("big.pdf")
        write_pdf(big, [[f"Paragraph {n} of a long document"] * 20 for n in range(150)])
        expected = {self.pdf: nvpdf.extract(self.pdf), big: nvpdf.extract(big)}
        results = {}
        started = threading.Event()

        def convert(path):
            started.set()
            results[path] = nvpdf.extract(path)

        threads = [threading.Thread(target=convert, args=(path,)) for path in expected]
        for thread in threads:
            thread.start()
        started.wait()
        # With the GIL held during a conversion this thread could not run
        # until every conversion was over.
        turns_while_converting = 0
        while any(thread.is_alive() for thread in threads):
            turns_while_converting += 1
        for thread in threads:
            thread.join()
        self.assertEqual(results, expected)
        self.assertGreater(turns_while_converting, 100)


if __name__ == "__main__":
    unittest.main()
