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
  std::vector<std::string> places;
  std::vector<std::string> texts;
  kovpc::CallList calls;
};

Found problems_of(const std::string& description) {
  const auto report = kovtest::load_description(description);
  Found found;
  found.calls = kovpc::find_calls(report.analysis);
  for (const auto& p : kovpc::find_problems(report.analysis, found.calls)) {
    found.kinds.push_back(p.kind);
    found.places.push_back(p.channel);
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

// A record cut short says only what it has: no TEI it lacks, no N(R) or N(S)
// of a control field it lacks half of (such a frame is no frame of its link,
// so it is neither a REJ nor a gap), and the rest of the link goes on.
TEST(ProblemList, ACutRecordShowsNoOctetItLacks) {
  struct Case {
    const char* description;
    std::vector<ProblemKind> kinds;
    std::vector<std::string> places;
  };
  const Case cases[] = {
      {"record d 1 1 02\n", {ProblemKind::ended_early}, {"D NT"}},
      {"record d 0 1 00\n", {ProblemKind::ended_early}, {"D TE"}},
      // REJ cut after its first control octet; the whole one after it is.
      {"record d 1 1 02 81 09\nrecord d 1 2 02 81 09 02\n",
       {ProblemKind::ended_early, ProblemKind::reject},
       {"D 64 NT", "D 64 NT"}},
      // I frames 0 and 1; an I frame N(S) 5 cut before its N(R) makes no gap
      // and moves nothing: 2 is the next new one.
      {"record d 0 1 00 81 00 00 08 01 01 7B\nrecord d 0 2 00 81 02 00 08 01 01 7B\nrecord d 0 3 00 81 0A\n"
       "record d 0 4 00 81 04 00 08 01 01 7B\n",
       {ProblemKind::ended_early},
       {"D 64 TE"}},
      // The same on V.120, whose cut I frame still has its N(S).
      {"record v120b1 0 1 08 01 00 00 80\nrecord v120b1 0 2 08 01 02 00 80\nrecord v120b1 0 3 08 01 0A\n"
       "record v120b1 0 4 08 01 04 00 80\n",
       {ProblemKind::ended_early},
       {"B1 Tx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    const auto found = problems_of(c.description);
    EXPECT_EQ(found.kinds, c.kinds);
    EXPECT_EQ(found.places, c.places);
  }
}

// ERROR is the adapter refusing a command in any case of letters, and as
// its number after ATV0, as the call list reads result codes.
TEST(ProblemList, ErrorInAnyCaseOfLetters) {
  for (const char* result : {"\\r\\nERROR\\r\\n", "\\r\\nerror\\r\\n", "4\\r"}) {
    SCOPED_TRACE(result);
    const auto found = problems_of(std::string("record at 0 1 \"ATX9\\r\"\nrecord at 1 2 \"") + result +
                                   "\"\n");
    EXPECT_EQ(found.kinds, (std::vector<ProblemKind>{ProblemKind::at_error}));
    EXPECT_EQ(found.texts, (std::vector<std::string>{"ERROR: the adapter refused ATX9"}));
  }
}

}  // namespace
