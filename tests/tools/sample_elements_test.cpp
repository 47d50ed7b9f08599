// The bundled sample shows the call-control elements of real calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "tool_run.h"

namespace {

// kovdump's text of the sample cut into records, each from its headline on.
std::vector<std::string> sample_records() {
  const auto sample = std::filesystem::path(KOV_BINARY_DIR) / "samples/call.kov";
  const auto run = kovtest::run_tool("kovdump", "'" + sample.string() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> records;
  // Each pass takes one line with its CR LF, or the rest of the text if none follows. The end is
  // always past the start, so the line is never empty and line[0] is valid.
  for (std::size_t at = 0; at < run.out.size();) {
    std::size_t end = run.out.find("\r\n", at);
    end = end == std::string::npos ? run.out.size() : end + 2;
    const std::string line = run.out.substr(at, end - at);
    // A line that starts with a digit opens a new record, and other lines join the latest one. The
    // very first line opens a record whatever it holds, so back() always has an element.
    if (records.empty() || std::isdigit(static_cast<unsigned char>(line[0])))
      records.emplace_back();
    records.back() += line;
    at = end;
  }
  return records;
}

// The order of the texts does not matter, and an empty list matches every record.
bool holds_all(const std::string& record, const std::vector<std::string>& texts) {
  return std::ranges::all_of(
      texts, [&](const std::string& text) { return record.find(text) != std::string::npos; });
}

TEST(SampleElements, SetupDisconnectAndStatusAreDecoded) {
  const auto records = sample_records();
  // The texts of one row must all stand in the same record: "user busy" in some other message does
  // not satisfy the DISCONNECT row.
  const std::vector<std::vector<std::string>> wanted = {
      {"SETUP      ", "Info. trans. cap.   : Unrestricted Digit",
       "Info. Ch. Selection : any channel", "INFORMATION ELEMENT : Low Layer Capability",
       "User Info. L1 Prtcl : V.120"},
      {"DISCONNECT ", "Cause (Value)       : user busy"},
      {"STATUS     ", "Cause (Value)       : response to status enquiry",
       "Call state value    : User, Disconnect Indication"},
  };
  for (const auto& texts : wanted) {
    // With no records at all any_of is false, so an empty dump fails here rather than passing
    // unnoticed.
    EXPECT_TRUE(
        std::ranges::any_of(records, [&](const std::string& r) { return holds_all(r, texts); }))
        << texts.front() << " " << texts.back();
  }
}

}  // namespace
