#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace quill {

/// Polls in real time until `condition` holds; false when it has not within `patience`.
template <class Condition>
bool Eventually(Condition condition, std::chrono::seconds patience = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

/// One of our programs, which lie next to the test.
inline std::string ProgramPath(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

/// Another program, whose standard output is read, and whose standard input may be written. It is killed when
/// this object or the test ends.
class Process {
 public:
  explicit Process(std::vector<std::string> arguments, bool takesInput = false) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int ends[2];
    int input[2] = {-1, -1};
    if (pipe(ends) != 0 || (takesInput && pipe2(input, O_CLOEXEC) != 0) || (mPid = fork()) < 0)
      throw std::runtime_error("Cannot start " + arguments[0]);
    if (mPid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(ends[1], STDOUT_FILENO);
      if (takesInput) dup2(input[0], STDIN_FILENO);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(ends[1]);
    mOutput = fdopen(ends[0], "r");
    if (takesInput) {
      close(input[0]);
      mInput = input[1];
    }
  }
  ~Process() {
    EndInput();
    if (mPid > 0) kill(mPid, SIGKILL);
    Wait();
    std::fclose(mOutput);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  /// A line to its standard input.
  void WriteLine(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    if (mInput < 0 || write(mInput, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
      throw std::runtime_error("Cannot write to the program");
  }
  /// Its standard input ends.
  void EndInput() {
    if (mInput >= 0) close(std::exchange(mInput, -1));
  }

  /// Blocks; without the line feed.
  std::string ReadLine() { return ReadUpTo('\n'); }
  std::string ReadAll() { return ReadUpTo(EOF); }

  /// The exit status, or -1 when a signal ended it.
  int Wait() {
    if (mPid > 0) waitpid(std::exchange(mPid, 0), &mStatus, 0);
    return WIFEXITED(mStatus) ? WEXITSTATUS(mStatus) : -1;
  }

 private:
  std::string ReadUpTo(int end) {
    std::string text;
    for (int c = 0; (c = std::fgetc(mOutput)) != EOF && c != end;) text += static_cast<char>(c);
    return text;
  }

  pid_t mPid = 0;
  int mStatus = 0;
  std::FILE* mOutput = nullptr;
  int mInput = -1;
};

}  // namespace quill
