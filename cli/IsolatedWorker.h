#pragma once

// The child side of --isolate: reads one job from standard input, converts
// it as the converter would in its own process, asks the converter for the
// password over the same channel, and writes the report to standard output.
// The exit status is 0 when a report was sent.
int runIsolatedWorker();
