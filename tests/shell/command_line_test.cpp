/*
 * Runs argument lists through the parser and compares the action, the capture name and the
 * presence of an error text, then checks how the usage text begins. A helper builds the argv
 * array, with the program name first, from each table row.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

kovpc::CommandLine parse(std::vector<std::string> args) {
  std::vector<const char*> argv{"kovpc"};
  // Static, so the strings outlive the call and a capture pointer into them stays valid; the next
  // parse replaces them, so use a result before that.
  static std::vector<std::string> keep;
  keep = std::move(args);
  for (const auto& a : keep) argv.push_back(a.c_str());
  return kovpc::parse_command_line(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, Cases) {
  // The longest name accepted: 79 characters run, 80 are a usage error.
  const std::string name79(79, 'n');
  const struct {
    std::vector<std::string> args;
    kovpc::CommandLine::Action action;
    std::string capture;  // "" when none
  } cases[] = {
      {{}, kovpc::CommandLine::RUN, ""},
      {{"trace.kov"}, kovpc::CommandLine::RUN, "trace.kov"},
      {{name79}, kovpc::CommandLine::RUN, name79},
      {{"--", "-odd.kov"}, kovpc::CommandLine::RUN, "-odd.kov"},
      {{"-"}, kovpc::CommandLine::RUN, "-"},
      {{"--help"}, kovpc::CommandLine::HELP, ""},
      {{"trace.kov", "-h"}, kovpc::CommandLine::HELP, ""},
      {{"--version"}, kovpc::CommandLine::USAGE_ERROR, ""},
      {{"-x", "trace.kov"}, kovpc::CommandLine::USAGE_ERROR, ""},
      {{"a.kov", "b.kov"}, kovpc::CommandLine::USAGE_ERROR, ""},
      {{name79 + "n"}, kovpc::CommandLine::USAGE_ERROR, ""},
  };
  for (const auto& c : cases) {
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    const kovpc::CommandLine cl = parse(c.args);
    EXPECT_EQ(cl.action, c.action) << shown;
    // For the other actions the table's capture column is not compared.
    if (c.action == kovpc::CommandLine::RUN) {
      EXPECT_EQ(cl.capture ? std::string(cl.capture) : "", c.capture) << shown;
    }
    if (c.action == kovpc::CommandLine::USAGE_ERROR) {
      EXPECT_FALSE(cl.error.empty()) << shown;
    }
  }
}

TEST(CommandLine, UsageNamesTheCaptureArgument) {
  char text[1024] = {};
  // One byte less than the array, so the last zero stays and text is always terminated.
  std::FILE* out = fmemopen(text, sizeof text - 1, "w");
  ASSERT_NE(out, nullptr);
  kovpc::print_usage(out);
  // Closing flushes the stream; text may be incomplete before it.
  std::fclose(out);
  // With position 0, rfind matches only at the start: a prefix test.
  EXPECT_EQ(std::string(text).rfind("Usage: kovpc [CAPTURE]\n", 0), 0u) << text;
}

}  // namespace
