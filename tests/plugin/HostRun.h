#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

// What the host program did when run with some arguments.
struct HostRun {
  int status = -1;
  std::string out;
  std::string err;
};

// The host program's exit status and output for the arguments (a shell command line).
inline HostRun runHost(const std::string& arguments) {
  HostRun run;
  // Its own file for the error output: test programs run side by side.
  std::string errFile = ::testing::TempDir() + "plugin_host_err_XXXXXX";
  const int fd = mkstemp(errFile.data());
  if (fd < 0) return run;
  close(fd);
  const std::string command =
      "'" + std::string(ZELKAN_HOST_PROGRAM) + "' " + arguments + " 2>'" + errFile + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> chunk{};
  while (size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) run.out.append(chunk.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  std::remove(errFile.c_str());
  return run;
}

// The option that loads the library at path.
inline std::string plugin(const std::string& path) { return "--plugin '" + path + "' "; }
