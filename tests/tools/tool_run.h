// Running the command-line tools from tests.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kovtest {

struct ToolRun {
  int status = -1;
  std::string out, err;
};

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::filesystem::path tool_path(const char* name) {
  return std::filesystem::path(KOV_BINARY_DIR) / "tools" / name;
}

inline std::filesystem::path run_file(const char* stream) {
  return std::filesystem::temp_directory_path() /
         ("kovtool." + std::to_string(::getpid()) + "." + stream);
}

// Runs TOOL with ARGS (already quoted for the shell). Standard input is
// empty; redirections in ARGS come after the run's own and win over them
// (`- <FILE`, `>/dev/full`).
inline ToolRun run_tool(const char* tool, const std::string& args) {
  const auto out = run_file("out");
  const auto err = run_file("err");
  const std::string command = "'" + tool_path(tool).string() + "' </dev/null >'" + out.string() +
                              "' 2>'" + err.string() + "' " + args;
  ToolRun run;
  const int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = read_file(out);
  run.err = read_file(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// Runs TOOL with ARGS as run_tool does, but with the stream FD (standard
// input or output) on a terminal; what the tool wrote there is the run's
// out. A tool that waits on the terminal is ended after ten seconds.
inline ToolRun run_tool_on_terminal(const char* tool, const std::string& args, int fd) {
  ToolRun run;
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) return run;
  const int side = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
  const auto out = run_file("out");
  const auto err = run_file("err");
  const std::string other = fd == STDIN_FILENO ? " >'" + out.string() + "'" : " </dev/null";
  const std::string command =
      "'" + tool_path(tool).string() + "'" + other + " 2>'" + err.string() + "' " + args;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(side, fd);
    ::close(side);
    ::close(terminal);
    ::alarm(10);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(side);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = read_file(err);
  if (fd == STDIN_FILENO) {
    run.out = read_file(out);
  } else {
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    char block[4096];
    for (ssize_t got; (got = ::read(terminal, block, sizeof block)) > 0;)
      run.out.append(block, got);
  }
  ::close(terminal);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

}  // namespace kovtest
