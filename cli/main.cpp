/*
 * Runs as an isolated child when the worker argument is the only one; otherwise it runs a
 * conversion from the parsed command line.
 */
#include "CommandLine.h"
#include "ConverterApp.h"
#include "IsolatedWorker.h"
#include "WorkerProtocol.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], kWorkerArgument) == 0)
        return runIsolatedWorker();
    // hardware_concurrency answers 0 when the count is unknown, so at least 1 is passed.
    const int cores = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    const ParsedCommandLine parsed = parseCommandLine(argc, argv, cores);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitStatus == 0 ? stdout : stderr);
        return parsed.exitStatus;
    }
    return runConverter(*parsed.options);
}
