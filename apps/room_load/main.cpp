// torvane-room-load: the room load run outside the test suite, for figures of a release build:
// two room-server processes (the given program), rooms of two clients each, every planning
// ending at its deadline; prints how late the phase changes came after their deadlines.
#include <cstdio>
#include <iostream>
#include <string>

#include "ProgramArgs.h"
#include "RoomHarness.h"

namespace {
const char* kProgram = "torvane-room-load";
// The defaults in brackets repeat the initial values in main and have to be changed with them.
const char* kUsage =
    "usage: torvane-room-load --server PATH [--rooms N (50)] [--phase-s S (2)] [--threads N (4)]\n"
    "  runs two room-server processes of PATH with N rooms of 2 clients; prints the count of\n"
    "  deadline phase changes and their lateness: median, p99 and worst, in seconds\n";
}  // namespace

int main(int argc, char** argv) {
  using Torvane::Apps::NumberArgument;
  using Torvane::Apps::UsageExit;
  std::string server;
  int rooms = 50, phase = 2, threads = 4;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--server") {
      // UsageExit has to end the program: the next line reads the argument after this one, which
      // is not there when the check holds.
      if (i + 1 >= argc) UsageExit(kProgram, kUsage, "--server needs a value");
      server = argv[++i];
    } else if (a == "--rooms") rooms = NumberArgument(kProgram, kUsage, argc, argv, i, 1);
    else if (a == "--phase-s") phase = NumberArgument(kProgram, kUsage, argc, argv, i, 1);
    else if (a == "--threads") threads = NumberArgument(kProgram, kUsage, argc, argv, i, 1);
    else UsageExit(kProgram, kUsage, "unknown option " + a);
  }
  if (server.empty()) UsageExit(kProgram, kUsage, "--server is required");
  try {
    Torvane::RoomTests::Secrets secrets("room-load");
    const auto figures =
        Torvane::RoomTests::RunRoomLoad(secrets, rooms, server, std::to_string(phase), std::to_string(threads));
    // A run that did not connect or finish, or that saw no deadline phase change, has no figures
    // to show. The check also keeps Lateness.back() below from being called on an empty list.
    if (!figures.Connected || !figures.Completed || figures.Lateness.empty()) {
      std::printf("room load: incomplete (connected %d, completed %d)\n", figures.Connected, figures.Completed);
      return 1;
    }
    // The last element is printed as the worst, which holds only while Lateness is sorted in
    // ascending order.
    std::printf("room load: %d rooms, %zu deadline phase changes, errors %d, lateness median %.3f s, p99 %.3f s, worst %.3f s\n",
                rooms, figures.Lateness.size(), figures.Errors, figures.Quantile(0.5), figures.Quantile(0.99),
                figures.Lateness.back());
    // The figures are printed even when errors were counted, but the exit code is then 1, so a
    // script can tell such a run from a good one.
    return figures.Errors == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << kProgram << ": " << e.what() << "\n";
    return 1;
  }
}
