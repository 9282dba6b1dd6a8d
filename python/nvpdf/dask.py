"""Converts every PDF under a folder on a Dask cluster.

    python3 -m nvpdf.dask SRC_DIR OUT_DIR [--scheduler ADDRESS] [--workers N]

writes the text files nvpdf2txt -r -o OUT_DIR SRC_DIR would write and prints
the same summary and exit status. Without --scheduler a local cluster of
worker processes runs on this machine. Workers on other machines must see
SRC_DIR and OUT_DIR at the same paths (a shared file system) and have the
nvpdf package installed.
"""

import argparse
import contextlib
import ctypes.util
import os
import sys

import dask
from dask.distributed import Client, LocalCluster, as_completed

from nvpdf import batch

CLUSTER_CONFIG = {
    # A file whose worker dies is tried once more, on another worker; a
    # second death reports it and the batch goes on.
    "distributed.scheduler.allowed-failures": 1,
    # Local workers fork from a clean server process that has imported Dask
    # once: they start in half the time of fresh interpreters, and nothing
    # forks the client's threads.
    "distributed.worker.multiprocessing-method": "forkserver",
    # A file goes to a worker only when it has a thread free, so the biggest
    # files start first and no worker idles at the end beside a queue.
    "distributed.scheduler.worker-saturation": 1.0,
}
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
    with dask.config.set(CLUSTER_CONFIG):
        with _client(options) as client:
            reports = convert_all(client, jobs)
    text, status = batch.summary([(source, reports[source]) for source, _ in jobs])
    sys.stdout.write(text)
    return status


def convert_all(client, jobs):
    """{source: report} of every job, converted on the cluster."""
    futures = {}
    for source, output in jobs:
        future = client.submit(batch.convert, source, output, key=f"nvpdf-{output}",
                               priority=batch.size_of(source), retries=1, pure=False)
        futures[future] = source
    reports = {}
    for future in as_completed(futures):
        try:
            reports[futures[future]] = future.result()
        except Exception:  # the worker died twice, or the task raised
            reports[futures[future]] = batch.CRASHED
    return reports


@contextlib.contextmanager
def _client(options):
    if options.scheduler:
        with Client(options.scheduler) as client:
            yield client
        return
    _preload_allocator()
    # Local workers listen on this machine only, without a dashboard.
    with LocalCluster(n_workers=options.workers, threads_per_worker=1,
                      processes=True, host="127.0.0.1",
                      dashboard_address=None) as cluster, Client(cluster) as client:
        yield client


def _preload_allocator():
    """Has the worker processes started from here on use the allocator,
    when it is installed; this process keeps the one it started with."""
    library = ctypes.util.find_library(ALLOCATOR)
    if not library:
        return
    preloaded = os.environ.get("LD_PRELOAD", "").split()
    if library not in preloaded:
        os.environ["LD_PRELOAD"] = " ".join(preloaded + [library])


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


if __name__ == "__main__":
    sys.exit(main())
