"""Converts every PDF under a folder on a Dask cluster.

    python3 -m nvpdf.dask SRC_DIR OUT_DIR [--scheduler ADDRESS] [--workers N]

writes the text files nvpdf2txt -r -o OUT_DIR SRC_DIR would write and prints
the same summary and exit status. Without --scheduler a local cluster of
worker processes runs on this machine. Workers on other machines must see
SRC_DIR and OUT_DIR at the same paths (a shared file system) and have the
nvpdf package installed.
"""

import argparse
import ctypes.util
import multiprocessing.forkserver
import os
import sys

from nvpdf import batch

USAGE_ERROR = 2
# The allocator nvpdf2txt is linked with. The layout makes many small
# allocations, which it serves in less time than the C library's; a worker
# process gets it when it starts with the library preloaded.
ALLOCATOR = "mimalloc"


def main(argv=None):
    options = _arguments().parse_args(argv)
    jobs, missing = batch.plan(options.source, options.output)
    if missing:
        return _usage_error(f"no such file or folder: {', '.join(missing)}")
    try:
        os.makedirs(options.output, exist_ok=True)
    except OSError as error:
        return _usage_error(f"cannot create {options.output}: {error.strerror}")
    if not options.scheduler:
        _start_local_worker_server()
    # Imported only now: the worker server imports Dask on the other core
    # meanwhile, and local workers are ready about when this is.
    from nvpdf import cluster
    with cluster.client_for(options.scheduler, options.workers) as client:
        reports = cluster.convert_all(client, jobs)
    text, status = batch.summary([(source, reports[source]) for source, _ in jobs])
    sys.stdout.write(text)
    return status


def _start_local_worker_server():
    """Starts the server process that local workers fork from, with the
    allocator preloaded and Dask imported; this process keeps the allocator
    it started with."""
    library = ctypes.util.find_library(ALLOCATOR)
    preloaded = os.environ.get("LD_PRELOAD", "").split()
    if library and library not in preloaded:
        os.environ["LD_PRELOAD"] = " ".join(preloaded + [library])
    multiprocessing.forkserver.set_forkserver_preload(["distributed", "nvpdf.batch"])
    multiprocessing.forkserver.ensure_running()


def _usage_error(message):
    print(f"nvpdf.dask: {message}", file=sys.stderr)
    return USAGE_ERROR


def _arguments():
    parser = argparse.ArgumentParser(
        prog="python3 -m nvpdf.dask",
        description="Converts every PDF under SRC_DIR into a text file "
                    "under OUT_DIR on a Dask cluster, as nvpdf2txt -r -o does.")
    parser.add_argument("source", metavar="SRC_DIR")
    parser.add_argument("output", metavar="OUT_DIR")
    parser.add_argument("--scheduler", metavar="ADDRESS",
                        help="the cluster's scheduler, such as tcp://host:8786 "
                             "(default: a local cluster)")
    parser.add_argument("--workers", type=int, default=os.cpu_count() or 1,
                        metavar="N", help="worker processes of the local "
                                          "cluster (default: the number of cores)")
    return parser


def _exit(status):
    """Ends the process without the interpreter's teardown: with the cluster
    closed and the summary written, unloading Dask's modules and joining its
    idle threads only adds a tenth of a second to every run."""
    sys.stdout.flush()
    sys.stderr.flush()
    os._exit(status)


if __name__ == "__main__":
    _exit(main())
