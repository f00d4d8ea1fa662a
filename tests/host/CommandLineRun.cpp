/*
 * Calls the command line as a function, with string streams in place of the console, so tests can
 * check its status, its text and the files it writes.
 */
#include "CommandLineRun.h"

#include <fstream>
#include <sstream>

#include "host/cli/CommandLine.h"

RunResult run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = zelkan::host::runCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}

std::vector<std::string> inDirectory(const std::vector<std::string>& args,
                                     const std::filesystem::path& directory) {
  std::vector<std::string> result;
  for (std::string arg : args) {
    for (size_t at = arg.find('@'); at != std::string::npos; at = arg.find('@', at)) {
      arg.replace(at, 1, directory.string());
      // Steps past the inserted path, so an "@" in the directory's own name is not replaced again
      // without end.
      at += directory.string().size();
    }
    result.push_back(arg);
  }
  return result;
}

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
