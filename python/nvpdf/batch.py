"""The steps of nvpdf2txt -r -o for a cluster: plan the files on the client,
convert each on a worker, summarise on the client. Each step is the
converter's own, so the files written and the summary are the same."""

import os

from . import _core

# The report of a file whose workers died converting it.
CRASHED = _core.CRASHED_REPORT


def plan(source_folder, output_folder):
    """[(source, output)] in nvpdf2txt's order, and the paths not found."""
    return _core.plan_batch([source_folder], output_folder, True)


def size_of(source):
    """The source's bytes: bigger files start first, so that the last file
    to finish is a small one."""
    return os.path.getsize(source)


def convert(source, output):
    """The report of converting one planned file, as bytes that the
    summary takes."""
    return _core.convert_planned(source, output)


def summary(reports):
    """nvpdf2txt's summary text and exit status for [(source, report)]."""
    return _core.summary(reports)
