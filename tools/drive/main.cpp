/*
 * Plays a client from the command line. The options choose the peer and the script, Drive builds
 * one Driver from them, and each command line is answered on standard output with "ok" or "fail:"
 * and a reason. The exit status is 1 when a script's command fails or setting up throws.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "drive/script.h"

namespace quill {
namespace {

void ChoosePeer(const std::string& name, DriverOptions& options) {
  if (name == "practice" || name == "script") {
    options.peer = name == "script" ? Peer::Script : Peer::Practice;
  } else if (IsServerAddress(name)) {
    options.peer = Peer::Remote;
    options.client.server = name;
  } else {
    throw CLI::ValidationError("--peer", "must be practice, script or HOST:PORT");
  }
}

bool TryCommand(Driver& driver, const std::string& line) {
  try {
    RunCommand(driver, line, std::cout);
  } catch (const std::exception& error) {
    std::string reason = error.what();
    // A failure must fit on one line, so that a reader can match answers to commands.
    std::ranges::replace(reason, '\n', ' ');
    std::cout << "fail: " << reason << std::endl;
    return false;
  }
  // Flushes too, so that a program at the other end of a pipe gets the answer before it sends its
  // next command.
  std::cout << "ok" << std::endl;
  return true;
}

/// Gives the exit status. Without a script the commands come from standard input, and a failure ends nothing.
int Drive(DriverOptions options, const std::string& script) {
  // Declared before the driver so that the folder outlives it. It is made here because the log is
  // opened in it before there is a driver.
  std::optional<TempDir> tempDir;
  if (!options.client.dataDir) options.client.dataDir = tempDir.emplace().Path();
  OpenLog(*options.client.dataDir, options.client.verbose);
  Driver driver(std::move(options));

  std::ifstream file(script);
  if (!script.empty() && !file) throw DriveError("cannot read " + script);
  std::istream& in = script.empty() ? std::cin : file;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Goes on after a line that is no command, a command that worked, or any failure on standard
    // input. What is left is a failure in a script: if its fourth line fails, that line is printed
    // with the number 4, blank lines and the like included in the count.
    if (!IsCommand(line) || TryCommand(driver, line) || script.empty()) continue;
    fmt::print(stderr, "{}:{}: {}\n", script, number, line);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace quill

int main(int argc, char** argv) {
  CLI::App program("Plays the Quill client without a window, one command a line.", "quill-drive");
  // Without history, the log and the sounds are cleared before each frame, so a long session does
  // not pile them up.
  quill::DriverOptions options{.keepHistory = false};
  std::string script;
  program
      .add_option_function<std::string>(
          "--peer", [&](const std::string& name) { quill::ChoosePeer(name, options); },
          "The practice server (the default), the script itself, or a server in real time")
      ->type_name("practice|script|HOST:PORT");
  program.add_option("--seed", options.seed, "Of the client and the practice server")->type_name("N");
  program.add_option("SCRIPT", script, "The commands; standard input without it")->check(CLI::ExistingFile);
  if (const auto status = quill::ParseCommandLine(program, argc, argv, options.client)) return *status;
  try {
    return quill::Drive(std::move(options), script);
  } catch (const std::exception& error) {
    fmt::print(stderr, "quill-drive: {}\n", error.what());
    return 1;
  }
}
