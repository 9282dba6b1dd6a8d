#pragma once

#include "CommandLine.h"

// Runs the converter with the options of a valid command line: checks the
// inputs, the output folder and the password file, converts, prints the
// summary. The exit status.
int runConverter(const CliOptions &options);
