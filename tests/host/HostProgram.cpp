#include "HostProgram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

HostProcess::HostProcess(const std::vector<std::string>& args, rlim_t fileSizeLimit,
                         const std::vector<int>& ignoredSignals) {
  // Everything the child needs is made before the fork: between fork and exec it may only
  // make async-signal-safe calls.
  std::vector<std::string> words{ZELKAN_HOST_PROGRAM};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const rlimit limit{fileSizeLimit, fileSizeLimit};

  int errPipe[2];
  if (pipe2(errPipe, O_CLOEXEC) != 0) return;
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  child_ = fork();
  if (child_ == 0) {
    // The pipe and /dev/null carry no file-size limit; dup2 leaves the copies open over exec.
    dup2(devNull, STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    // What this process ignores (a test run in the background ignores SIGINT) is not handed on.
    for (const int handed : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) signal(handed, SIG_DFL);
    for (const int ignored : ignoredSignals) signal(ignored, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(errPipe[1]);
  if (devNull >= 0) close(devNull);
  if (child_ < 0) {
    close(errPipe[0]);
    return;
  }
  errPipe_ = errPipe[0];
}

HostProcess::~HostProcess() {
  if (child_ > 0 && !ended()) {
    kill(child_, SIGKILL);
    finish();
  }
  if (errPipe_ >= 0) close(errPipe_);
}

bool HostProcess::ended() {
  if (!reaped_ && child_ > 0) reaped_ = waitpid(child_, &waitStatus_, WNOHANG) == child_;
  return reaped_;
}

ProgramRun HostProcess::finish() {
  ProgramRun run;
  if (child_ <= 0) return run;
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(errPipe_, chunk, sizeof chunk);
    if (n > 0) {
      run.err.append(chunk, size_t(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  while (!reaped_) {
    const pid_t waited = waitpid(child_, &waitStatus_, 0);
    reaped_ = waited == child_ || (waited < 0 && errno != EINTR);
  }
  run.status = WIFEXITED(waitStatus_) ? WEXITSTATUS(waitStatus_) : -1;
  run.signal = WIFSIGNALED(waitStatus_) ? WTERMSIG(waitStatus_) : 0;
  return run;
}

ProgramRun runHostProgram(const std::vector<std::string>& args, rlim_t fileSizeLimit) {
  return HostProcess(args, fileSizeLimit, {SIGXFSZ}).finish();
}
