// The problems of the data links as a sender goes back after a REJ or sets
// its link up again, and a frame the link sends again that the calls must
// not take for a second message.
#include "problems/problem_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calls/call_list.h"
#include "support/analyse.h"

namespace {

using kovpc::ProblemKind;

struct Found {
  std::vector<ProblemKind> kinds;
  std::vector<std::string> texts;
  kovpc::CallList calls;
};

Found problems_of(const std::string& description) {
  const auto report = kovtest::load_description(description);
  Found found;
  found.calls = kovpc::find_calls(report.analysis);
  for (const auto& p : kovpc::find_problems(report.analysis, found.calls)) {
    found.kinds.push_back(p.kind);
    found.texts.push_back(p.text);
  }
  return found;
}

// The terminal sends I frames 0, 1 and 2; the network rejects from 1; the
// terminal goes back and sends 1 and 2 again, then 3 as new.
TEST(ProblemList, GoingBackAfterARejectSendsEachFrameAgain) {
  const auto found = problems_of(
      "record d 0 1 00 81 7F\n"
      "record d 1 2 00 81 73\n"
      "record d 0 3 00 81 00 00 08 01 01 05 04 02 88 90\n"
      "record d 0 4 00 81 02 00 08 01 01 7B\n"
      "record d 0 5 00 81 04 00 08 01 01 7B\n"
      "record d 1 6 02 81 09 02\n"
      "record d 0 7 00 81 02 00 08 01 01 7B\n"
      "record d 0 8 00 81 04 00 08 01 01 7B\n"
      "record d 0 9 00 81 06 00 08 01 01 7B\n");
  EXPECT_EQ(found.kinds, (std::vector<ProblemKind>{ProblemKind::reject, ProblemKind::frame_repeated,
                                                   ProblemKind::frame_repeated}));
  // The frames sent again are no messages of the call: four in all.
  ASSERT_EQ(found.calls.calls.size(), 1u);
  EXPECT_EQ(found.calls.calls[0].messages.size(), 4u);
  EXPECT_EQ(found.calls.calls[0].setups, 1);
}

// A link set up anew counts from 0; a SABME repeated before its UA is no
// reset; one on a link set up is.
TEST(ProblemList, SetUpAnewCountsFromZero) {
  const auto found = problems_of(
      "record d 0 1 00 81 7F\n"
      "record d 0 2 00 81 7F\n"
      "record d 1 3 00 81 73\n"
      "record d 0 4 00 81 00 00 08 01 01 05 04 02 88 90\n"
      "record d 0 5 00 81 02 00 08 01 01 7B\n"
      "record d 0 6 00 81 7F\n"
      "record d 1 7 00 81 73\n"
      "record d 0 8 00 81 00 00 08 01 01 7B\n");
  EXPECT_EQ(found.kinds, (std::vector<ProblemKind>{ProblemKind::link_reset}));
}

// The calls and the problems follow the same links: a frame sent again while
// a new set-up still waits for its UA is a problem, and no message of the
// call; after the UA the link counts from 0 again.
TEST(ProblemList, AFrameSentAgainBeforeTheUaIsNoMessage) {
  const auto found = problems_of(
      "record d 0 1 00 81 7F\n"
      "record d 1 2 00 81 73\n"
      "record d 0 3 00 81 00 00 08 01 01 05 04 02 88 90\n"
      "record d 0 4 00 81 02 00 08 01 01 7B\n"
      "record d 0 5 00 81 7F\n"
      "record d 0 6 00 81 00 00 08 01 01 05 04 02 88 90\n"
      "record d 1 7 00 81 73\n"
      "record d 0 8 00 81 00 00 08 01 01 7B\n");
  EXPECT_EQ(found.kinds, (std::vector<ProblemKind>{ProblemKind::link_reset,
                                                   ProblemKind::frame_repeated}));
  ASSERT_EQ(found.calls.calls.size(), 1u);
  EXPECT_EQ(found.calls.calls[0].setups, 1);
  EXPECT_EQ(found.calls.calls[0].messages.size(), 3u);
}

TEST(ProblemList, ARecordCutShortIsSaid) {
  const auto found = problems_of("record x75b1 1 1 01\n");
  EXPECT_EQ(found.kinds, (std::vector<ProblemKind>{ProblemKind::ended_early}));
}

}  // namespace
