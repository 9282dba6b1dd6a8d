"""The Dask side of python3 -m nvpdf.dask: a client for a given scheduler
or a local cluster, and the conversion of planned files on it."""

import contextlib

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
# A local cluster has no dashboard and takes the conversions' cores, so the
# periodic work that only feeds a dashboard or a log is made rare: sampling
# the workers' threads for profiles, timing the event loops every 20 ms, and
# looking every 100 ms for tasks to steal, which queued files never need.
LOCAL_CLUSTER_CONFIG = {
    "distributed.worker.profile.enabled": False,
    "distributed.admin.tick.interval": "1s",
    "distributed.scheduler.work-stealing": False,
}


@contextlib.contextmanager
def client_for(scheduler, workers):
    """A client of the scheduler at the given address, or of a local
    cluster of that many worker processes when there is none."""
    with dask.config.set(CLUSTER_CONFIG):
        if scheduler:
            with Client(scheduler) as client:
                yield client
            return
        # Local workers listen on this machine only, without a dashboard.
        with dask.config.set(LOCAL_CLUSTER_CONFIG), \
                LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                             host="127.0.0.1", dashboard_address=None) as cluster, \
                Client(cluster) as client:
            yield client


def convert_all(client, jobs):
    """{source: report} of every job, converted on the cluster."""
    futures = {}
    sized = [(batch.size_of(source), source, output) for source, output in jobs]
    # Submitted biggest first as well: the first files go out to idle
    # workers as soon as they are submitted, before priorities can order them.
    for size, source, output in sorted(sized, key=lambda job: job[0], reverse=True):
        future = client.submit(batch.convert, source, output, key=f"nvpdf-{output}",
                               priority=size, retries=1, pure=False)
        futures[future] = source
    reports = {}
    for future in as_completed(futures):
        try:
            reports[futures[future]] = future.result()
        except Exception:  # the worker died twice, or the task raised
            reports[futures[future]] = batch.CRASHED
    return reports
