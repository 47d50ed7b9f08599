// Running the command-line tools from tests.
#pragma once

#include <sys/wait.h>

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

// Runs TOOL with ARGS (already quoted for the shell).
inline ToolRun run_tool(const char* tool, const std::string& args) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto out = dir / ("kovtool." + std::to_string(::getpid()) + ".out");
  const auto err = dir / ("kovtool." + std::to_string(::getpid()) + ".err");
  const std::string command = "'" + tool_path(tool).string() + "' " + args + " >'" + out.string() +
                              "' 2>'" + err.string() + "' </dev/null";
  ToolRun run;
  const int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = read_file(out);
  run.err = read_file(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

}  // namespace kovtest
