/*
 * These tests check the pcapng writer on its own, without a capture. Interfaces are added first,
 * packets then refer to them by number, and bytes() gives the file. One test compares that file
 * with bytes written out by hand; the others parse it with the test reader and compare the fields.
 */
#include "export/pcapng_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/pcapng_reader.h"

namespace {

using kovpc::pcapng::Direction;
using kovpc::pcapng::Interface;
using kovpc::pcapng::Packet;
using kovpc::pcapng::Writer;
using Bytes = std::vector<std::uint8_t>;

// The layout is pinned here without the reader, so a mistake shared by writer and reader cannot
// hide.
TEST(PcapngWriter, SmallFileByteForByte) {
  Writer writer("ab");
  // The number returned is the interface's position, counted from 0, which packets use as their
  // first field. The empty description must leave no option in the bytes below.
  EXPECT_EQ(writer.add_interface({kovpc::pcapng::kLinkTypeLapd, "D", "", 2}), 0u);
  const Bytes data = {0x01, 0x02, 0x03};
  // The stamp's high word is 1 and its low word 2, so swapped halves would show. The block length
  // of 48 is 28 bytes up to the data, 4 of padded data, 8 for the flags option, 4 for the end of
  // options and 4 for the repeated length.
  writer.add_packet({0, 0x0000000100000002, Direction::inbound, data});

  // clang-format off
  const Bytes expected = {
      // section header: type, length 40, byte-order magic, version 1.0,
      // section length unknown, shb_userappl "ab" padded, opt_endofopt
      0x0A, 0x0D, 0x0D, 0x0A, 0x28, 0x00, 0x00, 0x00,
      0x4D, 0x3C, 0x2B, 0x1A, 0x01, 0x00, 0x00, 0x00,
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
      0x04, 0x00, 0x02, 0x00, 'a',  'b',  0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00,
      // interface: length 40, LAPD (203), reserved, snap length 0,
      // if_name "D" padded, if_tsresol 2 padded, opt_endofopt
      0x01, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00,
      0xCB, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x02, 0x00, 0x01, 0x00, 'D',  0x00, 0x00, 0x00,
      0x09, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00,
      // packet: length 48, interface 0, time stamp high and low words,
      // captured and original length 3, data padded, epb_flags inbound,
      // opt_endofopt
      0x06, 0x00, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
      0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
      0x03, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x00,
      0x02, 0x00, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00,
  };
  // clang-format on
  EXPECT_EQ(writer.bytes(), expected);
}

// Data of 0 to 5 bytes covers each remainder modulo 4, and so each amount of padding, as well as a
// frame without data.
TEST(PcapngWriter, PacketsOfEveryPaddingReadBack) {
  Writer writer;
  writer.add_interface({kovpc::pcapng::kLinkTypeUser1, "B1", "B1: X.75", 2});
  writer.add_interface({kovpc::pcapng::kLinkTypeUser0, "", "", 6});
  struct Case {
    std::uint32_t interface_id;
    std::uint64_t timestamp;
    Direction direction;
    Bytes data;
  };
  // Two stamps need more than 32 bits, which checks that both halves are written and joined again.
  // The interfaces alternate, so a packet tied to the wrong one is noticed.
  const Case cases[] = {
      {0, 0, Direction::outbound, {}},
      {1, 8639999, Direction::inbound, {0xAA}},
      {0, 0xFEDCBA9876543210, Direction::unknown, {1, 2}},
      {1, 171234567899, Direction::outbound, {1, 2, 3}},
      {0, 1, Direction::inbound, {1, 2, 3, 4}},
      {1, 2, Direction::unknown, {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) writer.add_packet({c.interface_id, c.timestamp, c.direction, c.data});

  const auto read = kovtest::pcapng::read_file(writer.bytes());
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.major, 1);
  EXPECT_EQ(read.minor, 0);
  EXPECT_EQ(read.application, "");
  ASSERT_EQ(read.interfaces.size(), 2u);
  EXPECT_EQ(read.interfaces[0].link_type, 148);
  EXPECT_EQ(read.interfaces[0].name, "B1");
  EXPECT_EQ(read.interfaces[0].description, "B1: X.75");
  EXPECT_EQ(read.interfaces[0].tsresol, 2);
  EXPECT_EQ(read.interfaces[1].link_type, 147);
  // The option that remains is the time resolution.
  EXPECT_EQ(read.interfaces[1].options.size(), 1u);  // an empty name or description is left out
  EXPECT_EQ(read.interfaces[1].tsresol, 6);
  ASSERT_EQ(read.packets.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const auto& packet = read.packets[i];
    EXPECT_EQ(packet.interface_id, c.interface_id) << i;
    EXPECT_EQ(packet.timestamp, c.timestamp) << i;
    EXPECT_EQ(packet.data, c.data) << i;
    // These packets set no original length, and the file then carries the size of the data.
    EXPECT_EQ(packet.original_length, c.data.size()) << i;
    if (c.direction == Direction::unknown) {
      EXPECT_TRUE(packet.options.empty()) << i;  // no flags, so no option list at all
    } else {
      // The enumerators have the values stored in the file, so the direction can be compared by a
      // plain cast.
      EXPECT_EQ(packet.flags, static_cast<std::uint32_t>(c.direction)) << i;
    }
  }
}

// A frame recorded only in part is written with the 3 bytes there are, while its original length
// stays 25.
TEST(PcapngWriter, CutFrameKeepsItsLengthOnTheLine) {
  Writer writer;
  writer.add_interface({kovpc::pcapng::kLinkTypeLapd, "D", "", 2});
  const Bytes start = {0x00, 0x81, 0x00};
  Packet packet{0, 5, Direction::outbound, start};
  packet.original_length = 25;
  writer.add_packet(packet);
  const auto read = kovtest::pcapng::read_file(writer.bytes());
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_EQ(read.packets.size(), 1u);
  EXPECT_EQ(read.packets[0].data, start);
  EXPECT_EQ(read.packets[0].original_length, 25u);
}

TEST(PcapngWriter, SectionWithoutInterfacesIsOneBlock) {
  const Writer writer;
  EXPECT_EQ(writer.interfaces(), 0u);
  const auto read = kovtest::pcapng::read_file(writer.bytes());
  ASSERT_TRUE(read.ok) << read.error;
  // Type, length, byte-order magic and version take 4 bytes each, the section length 8 and the
  // repeated block length 4, which makes 28. The 40 bytes of the first test include 12 for the
  // application name and the end of options.
  EXPECT_EQ(writer.bytes().size(), 28u);  // header fields only, no options
  EXPECT_TRUE(read.interfaces.empty());
  EXPECT_TRUE(read.packets.empty());
}

}  // namespace
