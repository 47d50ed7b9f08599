// A call's records: everything the text view shows when it shows one call.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calls/call_list.h"
#include "capture/record_types.h"
#include "load/save_text.h"
#include "support/analyse.h"

namespace {

std::string sample_description() {
  std::ifstream in(std::filesystem::path(KOV_SOURCE_DIR) / "samples/call.kovd");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CallRecords, TheSamplesFirstCall) {
  const auto report = kovtest::load_description(sample_description());
  const kovpc::CallList list = kovpc::find_calls(report.analysis);
  ASSERT_GE(list.calls.size(), 1u);
  const kovpc::Call& call = list.calls[0];
  // Seven Q.931 messages, the dialling command, CONNECT, the escape's OK and
  // ATH, and the ten X.75 frames on B1 while it was connected.
  int messages = 0, at = 0, x75 = 0;
  for (const std::uint16_t k : call.records) {
    switch (report.analysis.records[k].header.type) {
      case kovpc::kLapdRecord:
        ++messages;
        break;
      case kovpc::kDteDceRecord:
        ++at;
        break;
      case kovpc::kX75B1Record:
        ++x75;
        break;
      default:
        ADD_FAILURE() << "record " << k << " of another kind";
        break;
    }
  }
  EXPECT_EQ(messages, 7);
  EXPECT_EQ(at, 4);
  EXPECT_EQ(x75, 10);
  EXPECT_TRUE(std::is_sorted(call.records.begin(), call.records.end()));

  // The text of those records alone: the dialling command first.
  kovpc::RecordIndex index;
  for (const std::uint16_t k : call.records)
    index.positions.push_back(report.analysis.index.positions[k]);
  const kovpc::Analysis one = kovpc::analyse(report.capture, index);
  EXPECT_EQ(one.records.size(), 21u);
  const auto text = kovpc::saved_text(one.text);
  const std::string shown(text.begin(), text.end());
  EXPECT_TRUE(shown.starts_with("10:15:08:40   11  bytes AT CMD   DTE ->\r\nATD5551234\r"))
      << shown.substr(0, 80);
}

}  // namespace
