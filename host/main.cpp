/*
 * Passes the arguments to runCommandLine and returns its result.
 */
#include "host/cli/CommandLine.h"

int main(int argc, char** argv) { return zelkan::host::runCommandLine(argc, argv); }
