/*
 * Carries a forked child's answer back over a pipe, which is read to its end before the child is
 * waited for, so a long answer cannot block both.
 */
#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

std::optional<std::string> answerOfChild(const std::function<std::string()>& work) {
  int channel[2];
  if (pipe(channel) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const std::string answer = work();
    const bool sent = write(channel[1], answer.data(), answer.size()) == ssize_t(answer.size());
    _exit(sent ? 0 : 1);
  }
  // An open write end here would keep the read loop from ever ending.
  close(channel[1]);
  std::string answer;
  char buffer[512];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) {
    answer.append(buffer, size_t(n));
  }
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
}
