#pragma once

#include "cli/request.h"

// Runs a checked request: checks the system's tools when they are used, gathers the files,
// applies the ledger, then converts them (or watches a folder, or lists what a run would
// do), writing the records and the report, and rendering progress, rows and the summary.
// Returns the exit code.
int runRequest(const Request& request);
