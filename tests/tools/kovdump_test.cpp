#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "describe/capture_description.h"
#include "support/analyse.h"
#include "tool_run.h"

namespace {

const std::filesystem::path kSample = std::filesystem::path(KOV_BINARY_DIR) / "samples/call.kov";

std::string sample_description() {
  return kovtest::read_file(std::filesystem::path(KOV_SOURCE_DIR) / "samples/call.kovd");
}

TEST(Kovdump, SampleGivesWhatSaveToFileWrites) {
  // kovdump's options and the filter the menus would have set.
  struct Case {
    const char* options;
    std::uint8_t prtcl, ch;
  };
  const Case cases[] = {
      {"", 0x01, 0x01},
      {"--prtcl all --ch all", 0x01, 0x01},
      {"--prtcl dtedce,q931", 0x12, 0x01},
      {"--prtcl=x75,v120 --ch=b2", 0x0C, 0x04},
      {"--ch b1,b2,d", 0x01, 0x01},  // every channel chosen is ALL
      {"--prtcl dtedce,x75,v120,q931 --ch d", 0x01, 0x08},
      {"--prtcl none", 0x00, 0x01},
  };
  const std::string description = sample_description();
  for (const auto& c : cases) {
    const std::string expected = kovtest::analyse(description, kovpc::Filter{c.prtcl, c.ch});
    const auto run = kovtest::run_tool("kovdump", "'" + kSample.string() + "' " + c.options);
    EXPECT_EQ(run.status, 0) << c.options << "\n" << run.err;
    EXPECT_EQ(run.out, expected) << c.options;
  }
}

TEST(Kovdump, SampleHoldsTheWholeCall) {
  const auto run = kovtest::run_tool("kovdump", "'" + kSample.string() + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("10:15:05:10   4   bytes AT CMD   DTE ->\r\nATZ\r\r\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("\r\nCONNECT 64000\r\n"), std::string::npos);
  EXPECT_NE(run.out.find("bytes V.120    B2"), std::string::npos);
  EXPECT_NE(run.out.find("bytes X.75 SLP B1"), std::string::npos);
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);  // no record marks
  EXPECT_EQ(run.err, "");                              // progress only with -v
}

// --lf: the same text with LF line ends, the CR that ends a captured AT line
// gone with the CR LF after it.
TEST(Kovdump, LineFeedsForGrepAndDiff) {
  const auto plain = kovtest::run_tool("kovdump", "'" + kSample.string() + "'");
  const auto lf = kovtest::run_tool("kovdump", "--lf '" + kSample.string() + "'");
  ASSERT_EQ(lf.status, 0) << lf.err;
  EXPECT_EQ(lf.out.find('\r'), std::string::npos);
  EXPECT_NE(lf.out.find("DTE ->\nATZ\n10:15:05:14"), std::string::npos) << lf.out.substr(0, 200);
  std::string expected;
  for (std::size_t i = 0; i < plain.out.size(); ++i) {
    if (plain.out[i] != '\r') {
      expected += plain.out[i];
    } else if (i + 1 < plain.out.size() && plain.out[i + 1] != '\r' && plain.out[i + 1] != '\n') {
      expected += '\n';  // a lone CR of a captured AT line ends it
    }
  }
  EXPECT_EQ(lf.out, expected);
}

}  // namespace
