#pragma once
// Bounded waits on a server program the tests run as a child process: a child that neither
// starts nor fails, or does not stop on its signal, ends its test instead of holding the run.
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Torvane::TestProcesses {

// Called in the child between fork and exec: the child is killed when the test process ends
// in any way (a crash, an abort, an exit that skips the destructors). An orphaned server would
// otherwise run on and hold the test runner's output pipe, so that the runner waits for ever.
inline void DieWithParent(pid_t parent) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(127);  // the parent went before the request took hold
}

// Starts `args` (the program's path first) as a child that dies with this process, its standard
// output on a pipe whose reading end `output` is set to. Answers the child's id.
inline pid_t StartWithOutputPipe(std::vector<std::string> args, int& output) {
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe");
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    DieWithParent(parent);
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::close(out[1]);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  output = out[0];
  return pid;
}

// The first line the child writes on `fd` (with its newline), or what came before the bound.
inline std::string ReadFirstLine(int fd, std::chrono::seconds bound = std::chrono::seconds(60)) {
  std::string line;
  const auto until = std::chrono::steady_clock::now() + bound;
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 200) <= 0) continue;
    char c = 0;
    if (::read(fd, &c, 1) != 1) break;
    line += c;
  }
  return line;
}

// Sends the signal and waits for the child; one still running after 30 s is killed, said on
// standard error and answered as killed (which no test expects of a signal it sent). Answers
// the wait status.
inline int StopChild(pid_t pid, int signal, const char* what) {
  ::kill(pid, signal);
  int status = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      std::fprintf(stderr, "%s did not stop on signal %d within 30 s: killed\n", what, signal);
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status;
}

}  // namespace Torvane::TestProcesses
