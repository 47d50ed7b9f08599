// What the decoders report as values beside the text: the frame's fields,
// TEI management, the Q.931 header and the elements the calls need, the AT
// characters, and whether the record ended early.
#include "decode/record_facts.h"

#include <gtest/gtest.h>

#include <string>

#include "q931/message_types.h"
#include "support/analyse.h"

namespace {

using kovpc::FrameKind;
using kovpc::RecordFacts;
using kovpc::Supervisory;
using kovpc::Unnumbered;

// Analyses one record description and hands back its facts. The size check is non-fatal, so when
// no record comes out the caller compares default-constructed facts instead of indexing an empty
// vector.
RecordFacts facts_of(const std::string& record) {
  const auto report = kovtest::load_description(record + "\n");
  EXPECT_EQ(report.analysis.records.size(), 1u) << record;
  return report.analysis.records.empty() ? RecordFacts{} : report.analysis.records[0];
}

// Each row is a complete record with the values expected from it. In the LAPD rows the second
// address octet 81 gives TEI 64 (0x81 >> 1), and control octets 0A 0B give N(S) 5, N(R) 5 and P 1.
// The C/R bit is read by direction: 0 from the terminal is a command, 0 from the network is a
// response.
TEST(RecordFacts, LinkLayerFrames) {
  struct Case {
    const char* record;
    FrameKind kind;
    Supervisory supervisory;
    Unnumbered unnumbered;
    int send, receive;  // -1: none
    bool poll_final, command;
    // The loop compares sapi, tei and command for records of header type 0 and address for the
    // others. The columns that a row does not use hold fill-ins.
    int sapi, tei, address;
  };
  constexpr auto I = FrameKind::information, S = FrameKind::supervisory, U = FrameKind::unnumbered;
  // The two "other" values, so and uo, fill the column that does not apply to a row's frame kind;
  // the loop does not compare them there.
  constexpr auto rr = Supervisory::rr, rnr = Supervisory::rnr, rej = Supervisory::rej,
                 so = Supervisory::other;
  constexpr auto uo = Unnumbered::other;
  // In modulo 8 the single octet B6 holds N(S) 3 in bits 1 to 3, P 1 in bit 4 and N(R) 5 in the
  // top three bits. The V.120 address 08 01 joins six and seven bits: (0x08 >> 2) * 128 + (0x01 >>
  // 1) = 256.
  const Case cases[] = {
      // LAPD: the terminal's I frame (C/R 0: a command) and the network's.
      {"record d 0 0 00 81 0A 0B 08 01 05 05", I, so, uo, 5, 5, true, true, 0, 64, 0},
      {"record d 1 0 02 81 FE 00 08 01 85 07", I, so, uo, 127, 0, false, true, 0, 64, 0},
      {"record d 0 0 02 81 01 0B", S, rr, uo, -1, 5, true, false, 0, 64, 0},
      {"record d 1 0 00 81 05 0C", S, rnr, uo, -1, 6, false, false, 0, 64, 0},
      {"record d 1 0 02 81 09 10", S, rej, uo, -1, 8, false, true, 0, 64, 0},
      {"record d 0 0 00 81 7F", U, so, Unnumbered::sabme, -1, -1, true, true, 0, 64, 0},
      {"record d 1 0 00 81 73", U, so, Unnumbered::ua, -1, -1, true, false, 0, 64, 0},
      {"record d 1 0 02 81 1F", U, so, Unnumbered::dm, -1, -1, true, true, 0, 64, 0},
      {"record d 1 0 02 81 97", U, so, Unnumbered::frmr, -1, -1, true, true, 0, 64, 0},
      {"record d 1 0 FE FF 03 0F 00 01 02 FF", U, so, Unnumbered::ui, -1, -1, false, true, 63, 127,
       0},
      // X.75: modulo 8 in one octet.
      {"record x75b1 0 0 01 3F", U, so, Unnumbered::sabm, -1, -1, true, false, 0, 0, 1},
      {"record x75b2 1 0 03 B6 41", I, so, uo, 3, 5, true, false, 0, 0, 3},
      {"record x75b1 0 0 01 89", S, rej, uo, -1, 4, false, false, 0, 0, 1},
      // V.120: modulo 128, the logical link.
      {"record v120b1 0 0 08 01 7F", U, so, Unnumbered::sabme, -1, -1, true, true, 0, 0, 256},
      {"record v120b2 1 0 08 01 06 08 83", I, so, uo, 3, 4, false, true, 0, 0, 256},
  };
  for (const Case& c : cases) {
    const RecordFacts facts = facts_of(c.record);
    EXPECT_EQ(facts.frame.kind, c.kind) << c.record;
    if (c.kind == FrameKind::supervisory) {
      EXPECT_EQ(facts.frame.supervisory, c.supervisory) << c.record;
    }
    if (c.kind == FrameKind::unnumbered) {
      EXPECT_EQ(facts.frame.unnumbered, c.unnumbered) << c.record;
    }
    // A missing number and an expected -1 both become 255. Sequence numbers end at 127 even in
    // modulo 128, so 255 cannot be mistaken for a real one.
    EXPECT_EQ(facts.frame.send_sequence.value_or(255), c.send < 0 ? 255 : c.send) << c.record;
    EXPECT_EQ(facts.frame.receive_sequence.value_or(255), c.receive < 0 ? 255 : c.receive)
        << c.record;
    EXPECT_EQ(facts.frame.poll_final, c.poll_final) << c.record;
    if (facts.header.type == 0) {
      EXPECT_EQ(facts.frame.command, c.command) << c.record;
      EXPECT_EQ(facts.frame.sapi, c.sapi) << c.record;
      EXPECT_EQ(facts.frame.tei, c.tei) << c.record;
    } else {
      EXPECT_EQ(facts.frame.address, c.address) << c.record;
    }
    EXPECT_FALSE(facts.ended_early) << c.record;
  }
}

TEST(RecordFacts, TeiManagement) {
  // After the UI control 03 and the management octet 0F, the reference is two octets, high one
  // first: 02 01 is 0x0201, or 513. The last octet FF carries the action indicator above its
  // extension bit, hence the shift that yields 127.
  const RecordFacts request = facts_of("record d 0 0 FC FF 03 0F 02 01 01 FF");
  ASSERT_TRUE(request.tei.has_value());
  EXPECT_EQ(request.tei->message_type, 1);
  EXPECT_EQ(request.tei->reference, 513);
  EXPECT_EQ(request.tei->action_indicator >> 1, 127);
  // Cut short: no message is reported, and the record ended early.
  const RecordFacts cut = facts_of("record d 0 0 FC FF 03 0F 02");
  EXPECT_FALSE(cut.tei.has_value());
  EXPECT_TRUE(cut.ended_early);
}

TEST(RecordFacts, Q931MessageAndTheElementsOfACall) {
  // A SETUP with bearer capability (3.1 kHz audio), channel B1 (exclusive),
  // calling 5551234 and called 5556789 (digits beyond the 19 shown too).
  const RecordFacts setup = facts_of(
      "record d 0 0 00 81 00 00 08 01 03 05 04 03 90 90 A3 18 01 89 "
      "6C 09 21 80 \"5551234\" 70 15 A1 \"55567890123456789012\" A1");
  ASSERT_TRUE(setup.message.has_value());
  const auto& m = *setup.message;
  EXPECT_EQ(m.discriminator, 0x08);
  EXPECT_EQ(m.call_reference.length, 1);
  EXPECT_EQ(m.call_reference.value, 3);
  EXPECT_FALSE(m.call_reference.flag);
  EXPECT_EQ(m.message_type, kovpc::kSetup);
  EXPECT_TRUE(m.message_type_known);
  // The low five bits of the octet 0x90; the top bit is the extension bit.
  EXPECT_EQ(m.transfer_capability, 0x10);
  ASSERT_TRUE(m.channel.has_value());
  EXPECT_TRUE(m.channel->exclusive);
  // From the channel octet 0x89: the low two bits select B1, and bit 3 makes the choice exclusive.
  EXPECT_EQ(m.channel->selection, 1);
  ASSERT_TRUE(m.calling.has_value());
  EXPECT_EQ(m.calling->digits, "5551234");
  ASSERT_TRUE(m.called.has_value());
  // The element length 0x15 is 21: one numbering octet and 20 digits. The A1 that follows lies
  // outside it and must not be taken for a digit.
  EXPECT_EQ(m.called->digits, "55567890123456789012");
  EXPECT_FALSE(m.ended_early);

  // A DISCONNECT from the network with cause 17 (user busy) at the public
  // network serving the remote user, on a two-octet reference.
  const RecordFacts disconnect = facts_of("record d 1 0 02 81 02 02 08 02 81 23 45 08 02 84 91");
  ASSERT_TRUE(disconnect.message.has_value());
  const auto& d = *disconnect.message;
  // The top bit of the first reference octet is the flag, so 81 23 gives flag 1 and value 0x0123.
  EXPECT_EQ(d.call_reference.value, 0x0123);
  EXPECT_TRUE(d.call_reference.flag);
  EXPECT_EQ(d.message_type, kovpc::kDisconnect);
  ASSERT_TRUE(d.cause.has_value());
  // Cause octets 84 91 without their extension bits: location 4, value 0x11.
  EXPECT_EQ(d.cause->value, 17);
  EXPECT_EQ(d.cause->location, 4);

  // An unknown message type, and a message cut inside its header.
  const RecordFacts unknown = facts_of("record d 0 0 00 81 00 00 08 01 03 30");
  // The raw type is kept even when it has no known meaning; only the known flag tells the two
  // apart.
  EXPECT_EQ(unknown.message->message_type, 0x30);
  EXPECT_FALSE(unknown.message->message_type_known);
  const RecordFacts cut = facts_of("record d 0 0 00 81 00 00 08 01");
  ASSERT_TRUE(cut.message.has_value());
  // The record stops after the reference length, so the message exists but has no type. Both the
  // message and the record must report the early end.
  EXPECT_FALSE(cut.message->message_type.has_value());
  EXPECT_TRUE(cut.message->ended_early);
  EXPECT_TRUE(cut.ended_early);
}

TEST(RecordFacts, RestartAndCallState) {
  const RecordFacts restart = facts_of("record d 1 0 02 81 00 00 08 01 00 46 18 01 89 79 01 80");
  ASSERT_TRUE(restart.message.has_value());
  EXPECT_TRUE(restart.message->call_reference.value == 0);
  // The octet 80 of element 79 leaves class 0 once the extension bit is dropped. The reference 00
  // above it is the global one, with value 0.
  EXPECT_EQ(restart.message->restart_class, 0);
  EXPECT_EQ(restart.message->channel->selection, 1);
  const RecordFacts status = facts_of("record d 1 0 02 81 00 00 08 01 85 7D 08 02 80 E4 14 01 0A");
  EXPECT_EQ(status.message->call_state, 10);
  // The cause octet E4 without its extension bit is 0x64, or 100. The call state comes from
  // element 14, whose octet 0A is 10.
  EXPECT_EQ(status.message->cause->value, 0x64);
}

}  // namespace
