/*
 * These tests check the export of a loaded capture to a pcapng file by reading the finished file
 * back. A description in text form is turned into a ring and an index of the records that pass the
 * filter, the exporter writes those records on a given date, and the test reader parses the
 * resulting bytes. The tests then compare interfaces, packets and the counts of what was left out.
 * The local time zone and the filter act on the result, so they have to be set before the load or
 * export that depends on them.
 */
#include "export/capture_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/analyse.h"
#include "support/local_zone.h"
#include "support/pcapng_reader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Time stamps are expected in hundredths of a second since 1970, so a record's stamp is kMarch5 *
// 100 plus its time of day in hundredths.
constexpr kovpc::CaptureDate kDate{2024, 3, 5};
constexpr std::uint64_t kMarch5 = 1709596800;  // seconds since 1970, UTC
// The values a packet's flags are compared with: 1 for a frame the adapter received, 2 for one it
// sent.
constexpr std::uint32_t kInbound = 1;
constexpr std::uint32_t kOutbound = 2;

// Holds the zone and the filter for one test. Both helpers go through the fixed date kDate; a test
// that needs another date calls export_pcapng itself.
class CaptureExport : public ::testing::Test {
 protected:
  // With local time equal to UTC, a record's time of day can be added to kMarch5 without an
  // offset.
  kovtest::LocalZone utc{"UTC0"};

  // As constructed it lets records of every type through, 6 and 7 included; a test that narrows it
  // must do so before load_and_export.
  kovpc::Filter filter;

  // Loads DESCRIPTION and exports the records that pass the filter.
  kovpc::PcapngExport load_and_export(const std::string& description) {
    // The filter takes effect here, while the index is built. The exporter gets only the index, so
    // a record the filter rejects is neither written nor counted as left out.
    const kovpc::LoadReport report = kovtest::load_description(description, filter);
    return kovpc::export_pcapng(report.capture, report.analysis.index, kDate);
  }

  // A parse failure is reported with EXPECT because ASSERT cannot be used in a function that
  // returns a value; the caller goes on with whatever was read.
  static kovtest::pcapng::FileRead read(const kovpc::PcapngExport& exported) {
    auto file = kovtest::pcapng::read_file(exported.file);
    EXPECT_TRUE(file.ok) << file.error;
    return file;
  }
};

// The records come in a different order from the interfaces expected, so numbering interfaces by
// first appearance would fail.
TEST_F(CaptureExport, OneInterfacePerChannelInTheOrderOfTheTypes) {
  const auto exported = load_and_export(
      "record v120b1 0 10:00:00.00 08 01 7F\n"
      "record x75b2 0 10:00:00.01 03 3F\n"
      "record at 0 10:00:00.02 \"ATZ\\r\"\n"
      "record d 0 10:00:00.03 00 81 7F\n"
      "record x75b1 0 10:00:00.04 03 3F\n"
      "record v120b1 1 10:00:00.05 08 01 73\n");
  const auto file = read(exported);
  EXPECT_EQ(file.application, "kovpc");
  struct Expected {
    std::uint16_t link_type;
    const char* name;
    const char* description_start;
  };
  // V.120 on B1 is recorded first but listed last, and X.75 on B1 precedes B2 although its record
  // comes later. V.120 on B2 has no record and so no interface.
  const Expected interfaces[] = {
      {203, "D", "D channel: LAPD"},
      {148, "B1", "B1: X.75 SLP (LAPB)"},
      {148, "B2", "B2: X.75 SLP (LAPB)"},
      {147, "B1", "B1: V.120"},
  };
  ASSERT_EQ(file.interfaces.size(), std::size(interfaces));
  for (std::size_t i = 0; i < std::size(interfaces); ++i) {
    EXPECT_EQ(file.interfaces[i].link_type, interfaces[i].link_type) << i;
    EXPECT_EQ(file.interfaces[i].name, interfaces[i].name) << i;
    EXPECT_TRUE(file.interfaces[i].description.starts_with(interfaces[i].description_start))
        << file.interfaces[i].description;
    // The resolution is a negative power of ten: 2 means hundredths of a second.
    EXPECT_EQ(file.interfaces[i].tsresol, 2) << i;
  }
  // The frames stay in ring order, each on its channel's interface.
  std::vector<std::uint32_t> order;
  for (const auto& packet : file.packets) order.push_back(packet.interface_id);
  // The AT record between the second and third frames leaves no gap: v120b1, x75b2, d, x75b1,
  // v120b1 give 3, 2, 0, 1, 3.
  EXPECT_EQ(order, (std::vector<std::uint32_t>{3, 2, 0, 1, 3}));
  EXPECT_EQ(exported.frames, 5u);
  EXPECT_EQ(exported.dte_dce_left_out, 1u);
  EXPECT_EQ(exported.unknown_left_out, 0u);
}

TEST_F(CaptureExport, DirectionOfEveryProtocol) {
  struct Case {
    const char* record;
    std::uint32_t flags;
    Bytes data;  // the frame as written
  };
  const Case cases[] = {
      // Every channel: bit 1 is what the adapter received (inbound), bit 0
      // what it sent (outbound). LAPD: bit 1 is from the network.
      {"record d 0 1 00 81 7F", kOutbound, {0x00, 0x81, 0x7F}},
      {"record d 1 1 00 81 73", kInbound, {0x00, 0x81, 0x73}},
      // X.75: the LAPB direction octet first, 1 for the side the headline
      // calls the DTE.
      {"record x75b1 0 1 03 3F", kOutbound, {0x00, 0x03, 0x3F}},
      {"record x75b2 1 1 03 73", kInbound, {0x01, 0x03, 0x73}},
      // V.120
      {"record v120b2 0 1 08 01 7F", kOutbound, {0x08, 0x01, 0x7F}},
      {"record v120b1 1 1 08 01 73", kInbound, {0x08, 0x01, 0x73}},
  };
  for (const auto& c : cases) {
    SetUp();
    const auto file = read(load_and_export(std::string(c.record) + "\n"));
    ASSERT_EQ(file.packets.size(), 1u) << c.record;
    EXPECT_EQ(file.packets[0].flags, c.flags) << c.record;
    EXPECT_EQ(file.packets[0].data, c.data) << c.record;
    // The X.75 direction octet counts towards the length as well: the recorded 03 3F is written as
    // 00 03 3F with original length 3.
    EXPECT_EQ(file.packets[0].original_length, c.data.size()) << c.record;
  }
}

TEST_F(CaptureExport, TimeStampsOnTheDateAcrossMidnight) {
  const auto file =
      read(load_and_export("record d 0 23:59:59.99 00 81 7F\n"
                           "record d 1 24:00:00.00 00 81 73\n"
                           "record d 0 0 00 81 7F\n"));
  ASSERT_EQ(file.packets.size(), 3u);
  // 23:59:59.99 is 86399.99 seconds, or 8639999 hundredths; 24:00:00.00 is one more and falls on
  // the next day.
  EXPECT_EQ(file.packets[0].timestamp, kMarch5 * 100 + 8639999);
  EXPECT_EQ(file.packets[1].timestamp, kMarch5 * 100 + 8640000);
  // A later record with an earlier time keeps its place in the ring.
  EXPECT_EQ(file.packets[2].timestamp, kMarch5 * 100);
}

TEST_F(CaptureExport, RecordsWrappingTheRingEndAreWhole) {
  // The first header wraps after its length word, the second payload after
  // two bytes, and the third record starts at ring offset 0.
  const auto file =
      read(load_and_export("ring-start 8188\n"
                           "record d 1 10:00:00.01 02 81 00 02 08 01 81 02 18 01 89\n"
                           "record x75b1 1 10:00:00.02 01 00 \"Welcome\\r\\n\"\n"
                           "record v120b2 0 10:00:00.03 08 01 00 00 83 \"ping\\r\"\n"));
  ASSERT_EQ(file.packets.size(), 3u);
  EXPECT_EQ(file.packets[0].data,
            (Bytes{0x02, 0x81, 0x00, 0x02, 0x08, 0x01, 0x81, 0x02, 0x18, 0x01, 0x89}));
  // 10:00:00.01 is 36000.01 seconds, or 3600001 hundredths, so the time is also read correctly
  // from the wrapped header.
  EXPECT_EQ(file.packets[0].timestamp, kMarch5 * 100 + 3600001);
  EXPECT_EQ(file.packets[1].data,
            (Bytes{0x01, 0x01, 0x00, 'W', 'e', 'l', 'c', 'o', 'm', 'e', '\r', '\n'}));
  EXPECT_EQ(file.packets[2].data, (Bytes{0x08, 0x01, 0x00, 0x00, 0x83, 'p', 'i', 'n', 'g', '\r'}));
}

TEST_F(CaptureExport, OnlyTheRecordsThatPassTheFilter) {
  const std::string description =
      "record d 0 1 00 81 7F\n"
      "record at 0 2 \"ATZ\\r\"\n"
      "record x75b1 0 3 03 3F\n"
      "record v120b2 0 4 08 01 7F\n"
      "record 6 0 5 AA\n"
      "record 7 1 6 BB CC\n";
  {
    const auto exported = load_and_export(description);
    EXPECT_EQ(exported.frames, 3u);
    EXPECT_EQ(exported.dte_dce_left_out, 1u);
    // Types 6 and 7 share one counter, so the two records give one note.
    EXPECT_EQ(exported.unknown_left_out, 2u);
    EXPECT_EQ(kovpc::left_out_notes(exported),
              (std::vector<std::string>{
                  "left out 1 DTE-DCE records: AT commands and responses have no link type",
                  "left out 2 records of type 6 or 7: their protocol is unknown"}));
  }
  SetUp();
  filter.protocols = kovpc::kX75Protocol;
  const auto exported = load_and_export(description);
  const auto file = read(exported);
  ASSERT_EQ(file.interfaces.size(), 1u);
  EXPECT_EQ(file.interfaces[0].name, "B1");
  EXPECT_EQ(file.packets.size(), 1u);
  // The AT record and those of types 6 and 7 are missing here too, but the filter dropped them
  // before the export, so there is nothing to note.
  EXPECT_TRUE(kovpc::left_out_notes(exported).empty());
}

TEST_F(CaptureExport, PayloadPastTheTailIsCutThere) {
  // The header claims 10 bytes, but the recorded data ends after 4.
  const auto exported = load_and_export(
      "tail 10\n"
      "record d 0 1 00 81 01 02 08 01 01 05 04 02\n");
  const auto file = read(exported);
  ASSERT_EQ(file.packets.size(), 1u);
  // The record starts at 0 and its header takes 6 bytes, so a tail of 10 leaves 4 bytes of
  // payload.
  EXPECT_EQ(file.packets[0].data, (Bytes{0x00, 0x81, 0x01, 0x02}));
  EXPECT_EQ(file.packets[0].original_length, 10u);
}

// In Central Europe 1970 began in UTC at 01:00 local time. One exported frame before that hour is
// enough to withhold the whole file.
TEST_F(CaptureExport, NoFileWhenAFrameWouldFallBefore1970) {
  kovtest::LocalZone europe(kovtest::kCentralEurope);
  const kovpc::LoadReport report = kovtest::load_description(
      "record d 0 2:00:00.00 00 81 7F\n"
      "record at 0 0:10:00.00 \"ATZ\\r\"\n"
      "record d 1 0:30:00.00 00 81 73\n"
      "record d 1 0:20:00.00 00 81 73\n");
  // 0:30:00.00 is 1800 seconds, or 180000 hundredths. The record at 0:20 is earlier in time but
  // later in the ring, so it is not the one reported.
  const auto early = kovpc::export_pcapng(report.capture, report.analysis.index, {1970, 1, 1});
  // The first such frame in ring order; the AT record has no time stamp.
  EXPECT_EQ(early.before_1970, 180000u);
  EXPECT_TRUE(early.file.empty());
  const auto next_day = kovpc::export_pcapng(report.capture, report.analysis.index, {1970, 1, 2});
  EXPECT_EQ(next_day.before_1970, std::nullopt);
  // A day later the same times all have stamps; the AT record is still left out, which makes three
  // packets of four records.
  EXPECT_EQ(read(next_day).packets.size(), 3u);
}

// Equal head and tail mean a ring without records; the export still yields a file the reader
// accepts.
TEST_F(CaptureExport, EmptyRingGivesASectionWithoutInterfaces) {
  const auto exported = load_and_export("head 40\ntail 40\n");
  const auto file = read(exported);
  EXPECT_TRUE(file.interfaces.empty());
  EXPECT_TRUE(file.packets.empty());
  EXPECT_EQ(exported.frames, 0u);
}

}  // namespace
