"""Text from PDF files with the Norvane PDF to Text converter's engine.

extract() gives a PDF's text as the converter's text file holds it (without
the byte order mark, with "\\n" line ends); pages() gives the paragraphs of
each page. A PDF is a path or its bytes. A PDF that cannot be converted
raises a subclass of Error. Conversions release the GIL, so threads convert
several PDFs at once.
"""

import contextlib
import os
import tempfile

from . import _core

__all__ = [
    "extract", "pages", "Error", "EngineError", "OpenError", "NoPagesError",
    "OutputError", "EmptyOutputError", "CancelledError", "PasswordError",
]

_CODES = _core.RESULT_CODES


class Error(Exception):
    """A PDF that was not converted; code is the converter's result code."""

    reason = "not converted"

    def __init__(self, code, source):
        super().__init__(f"{source}: {self.reason}")
        self.code = code
        self.source = source


class EngineError(Error):
    code = _CODES["ENGINE_FAILED"]
    reason = "the engine failed"


class OpenError(Error):
    code = _CODES["OPEN_FAILED"]
    reason = "cannot open: missing, unreadable, damaged or not a PDF"


class NoPagesError(Error):
    code = _CODES["NO_PAGES"]
    reason = "the document has no pages"


class OutputError(Error):
    code = _CODES["CREATE_FAILED"]
    reason = "cannot create the temporary text file"


class EmptyOutputError(Error):
    code = _CODES["EMPTY_OUTPUT"]
    reason = "no text was written"


class CancelledError(Error):
    code = _CODES["CANCELLED"]
    reason = "cancelled"


class PasswordError(Error):
    code = _CODES["PASSWORD_REQUIRED"]
    reason = "encrypted, and the password is missing or wrong"


_ERRORS = {cls.code: cls for cls in Error.__subclasses__()}


def extract(path, pages=None, password=None, markers=False, ocr="never",
            ocr_languages=None):
    """The PDF's text, as a str.

    path: a file name (str or path-like) or the PDF's bytes.
    pages: None for all pages, a page list such as "1-3, 10", or page
    numbers counted from 1. password: opens an encrypted PDF. markers: a
    marker line before each page, as in the text files. ocr: "never" (text
    layers only), "auto" (recognise pages without a usable text layer) or
    "always"; ocr_languages: model names such as "eng+chi_sim" (None: chosen
    per page among English, German, French, Spanish and Chinese).
    """
    with _pdf_file(path) as (file_name, shown):
        code, text = _core.extract(file_name, _page_list(pages), password,
                                   markers, ocr, ocr_languages)
    _raise_for(code, shown)
    return text


def pages(path, pages=None, password=None, ocr="never", ocr_languages=None):
    """The paragraphs of each page converted: a list of lists of str.

    The arguments are those of extract().
    """
    with _pdf_file(path) as (file_name, shown):
        code, paragraphs = _core.pages(file_name, _page_list(pages), password,
                                       ocr, ocr_languages)
    _raise_for(code, shown)
    return paragraphs


def _raise_for(code, source):
    if code != 0:
        raise _ERRORS.get(code, Error)(code, source)


def _page_list(pages):
    if pages is None or isinstance(pages, str):
        return pages
    return ", ".join(str(int(page)) for page in pages)


@contextlib.contextmanager
def _pdf_file(source):
    """The file to convert and the name errors give; bytes are written to
    a private temporary file, since the engine opens files."""
    if isinstance(source, (bytes, bytearray, memoryview)):
        with tempfile.TemporaryDirectory(prefix="nvpdf-") as folder:
            file_name = os.path.join(folder, "document.pdf")
            with open(file_name, "wb") as file:
                file.write(source)
            yield file_name, "<bytes>"
    else:
        file_name = os.fsdecode(source)
        yield file_name, file_name
