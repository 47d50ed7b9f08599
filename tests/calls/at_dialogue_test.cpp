// The AT dialogue as events: commands from the terminal, result codes from
// the adapter, verbose or numeric, whatever the line ends.
#include "calls/at_dialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/record_types.h"

namespace {

using kovpc::AtEventKind;

kovpc::RecordFacts at_record(bool from_adapter, std::string text) {
  kovpc::RecordFacts r;
  r.header.type = kovpc::kDteDceRecord;
  r.header.direction_bit = from_adapter;
  r.at_text = std::move(text);
  return r;
}

TEST(AtDialogue, CommandsAndResultCodes) {
  struct Case {
    bool from_adapter;
    const char* text;
    std::vector<std::pair<AtEventKind, std::string>> events;
  };
  const Case cases[] = {
      {false, "ATD5551234\r", {{AtEventKind::dial, "ATD5551234"}}},
      {false, "atdt 0,123\r", {{AtEventKind::dial, "atdt 0,123"}}},
      {false, "ATA\r", {{AtEventKind::answer, "ATA"}}},
      {false, "AT A\r", {{AtEventKind::answer, "AT A"}}},
      {false, "ATH\r", {{AtEventKind::hang_up, "ATH"}}},
      {false,
       "ATZ\rATS0=1\r",
       {{AtEventKind::other_command, "ATZ"}, {AtEventKind::other_command, "ATS0=1"}}},
      // Online data and the escape are no commands.
      {false, "Hello\r", {}},
      {false, "+++", {}},
      {true, "\r\nCONNECT 64000/V120\r\n", {{AtEventKind::final_result, "CONNECT 64000/V120"}}},
      {true, "\r\nNO CARRIER\r\n", {{AtEventKind::final_result, "NO CARRIER"}}},
      {true, "NO CARRIER", {{AtEventKind::final_result, "NO CARRIER"}}},
      {true,
       "\r\nRING\r\n\r\nRING\r\n",
       {{AtEventKind::ring, "RING"}, {AtEventKind::ring, "RING"}}},
      // After ATV0 the codes are numbers.
      {true, "7\r", {{AtEventKind::final_result, "BUSY"}}},
      {true, "1\r", {{AtEventKind::final_result, "CONNECT"}}},
      {true, "2\r", {{AtEventKind::ring, "RING"}}},
      // Text that is no result code: the remote side's data shown by the adapter.
      {true, "\r\nWelcome\r\n", {}},
      {true, "\r\nCONNECTED TO HOST\r\n", {}},
  };
  for (const Case& c : cases) {
    const auto events = kovpc::at_events({at_record(c.from_adapter, c.text)});
    std::vector<std::pair<AtEventKind, std::string>> got;
    for (const auto& e : events) got.emplace_back(e.kind, e.text);
    EXPECT_EQ(got, c.events) << c.text;
  }
}

}  // namespace
