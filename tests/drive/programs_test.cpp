/*
 * Runs the built programs as child processes and checks the output and exit status that a shell
 * would see.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/temp_dir.h"
#include "support/process.h"

namespace quill {
namespace {

struct Outcome {
  std::string output;
  int status = 0;
};

/// `arguments` may hold redirections.
Outcome RunProgram(const std::string& name, const std::string& arguments) {
  // The path is handed over as $0, so the shell never splits it, while the arguments are parsed as
  // shell text. With exec the program replaces the shell, and the status is its own.
  Process process({"/bin/sh", "-c", "exec \"$0\" " + arguments, ProgramPath(name)});
  // Braces evaluate from left to right: the output is drained first, as a child blocked on a full
  // pipe would never exit.
  return {process.ReadAll(), process.Wait()};
}

TEST(Programs, ABadOptionGivesTheUsageAndStatus2) {
  for (const char* program : {"quill", "quill-drive"}) {
    for (const std::string option :
         {"--nonsense", "--size 800", "--size 0x0", "--server host", "--server host:70000", "--data-dir",
          "--peer nobody", "--seed many", "no-such-script"}) {
      // An option wrongly accepted would meet the end of input at once instead of waiting for
      // commands.
      const Outcome outcome = RunProgram(program, option + " 2>&1 </dev/null");
      EXPECT_EQ(outcome.status, 2) << program << ' ' << option;
      EXPECT_NE(outcome.output.find("Usage: "), std::string::npos) << program << ' ' << option;
    }
    EXPECT_EQ(RunProgram(program, "--help").status, 0);
  }
}

TEST(Programs, AScriptStopsAtItsFirstFailureAndStandardInputGoesOn) {
  const TempDir folder;
  const std::string script = folder.Path() / "script";
  // The temporary stream closes with this statement, so the script is complete before a program
  // reads it.
  std::ofstream(script) << "wait 0\n\n# A comment.\ndance\nwait 0\n";

  const Outcome stopped = RunProgram("quill-drive", script + " 2>/dev/null");
  // Blank lines and comments print nothing, and the last wait is never reached.
  EXPECT_EQ(stopped.output, "ok\nfail: there is no command 'dance'\n");
  EXPECT_EQ(stopped.status, 1);
  const Outcome continued = RunProgram("quill-drive", "<" + script);
  EXPECT_EQ(continued.output, "ok\nfail: there is no command 'dance'\nok\n");
  EXPECT_EQ(continued.status, 0);
}

}  // namespace
}  // namespace quill
