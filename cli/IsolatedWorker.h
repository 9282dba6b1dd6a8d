#pragma once

// The child side of --isolate: reads jobs from standard input, one after
// another, converts each as the converter would in its own process, asks
// the converter for the password over the same channel, and writes each
// report to standard output. Ends when the converter closes the channel;
// the exit status is 0 unless a report could not be sent.
int runIsolatedWorker();
