#include "HostProgram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

ProgramRun runHostProgram(const std::vector<std::string>& args, rlim_t fileSizeLimit) {
  // Everything the child needs is made before the fork: between fork and exec it may only
  // make async-signal-safe calls.
  std::vector<std::string> words{ZELKAN_HOST_PROGRAM};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const rlimit limit{fileSizeLimit, fileSizeLimit};

  ProgramRun run;
  int errPipe[2];
  if (pipe2(errPipe, O_CLOEXEC) != 0) return run;
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t child = fork();
  if (child == 0) {
    // The pipe and /dev/null carry no file-size limit; dup2 leaves the copies open over exec.
    dup2(devNull, STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(errPipe[1]);
  if (devNull >= 0) close(devNull);
  if (child < 0) {
    close(errPipe[0]);
    return run;
  }
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(errPipe[0], chunk, sizeof chunk);
    if (n > 0) {
      run.err.append(chunk, size_t(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(errPipe[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
