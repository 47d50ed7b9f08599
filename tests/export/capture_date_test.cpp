#include "export/capture_date.h"

#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/local_zone.h"

namespace {

using kovpc::CaptureDate;
using kovpc::parse_capture_date;
using kovpc::record_timestamp;

constexpr std::uint32_t kDirectionBit = 0x80000000;
// 2024-03-05 00:00:00 UTC in seconds since 1970.
constexpr std::uint64_t kMarch5 = 1709596800;

TEST(CaptureDate, ParsesRealDaysOnly) {
  const auto leap = parse_capture_date("2024-02-29");
  ASSERT_TRUE(leap);
  EXPECT_EQ(leap->year, 2024);
  EXPECT_EQ(leap->month, 2);
  EXPECT_EQ(leap->day, 29);
  EXPECT_TRUE(parse_capture_date("2000-02-29"));
  EXPECT_TRUE(parse_capture_date("1970-01-01"));
  EXPECT_TRUE(parse_capture_date("2024-12-31"));
  for (const char* wrong : {"2023-02-29", "1900-02-29", "2024-04-31", "2024-13-01", "2024-00-10",
                            "2024-01-00", "1969-12-31", "2024-1-05", "2024/01/05", "24-01-05",
                            "2024-01-05x", "2024-0a-05", "+024-01-05", ""}) {
    EXPECT_FALSE(parse_capture_date(wrong)) << wrong;
  }
}

TEST(CaptureDate, TimeOfDayInHundredthsOnTheDate) {
  kovtest::LocalZone utc("UTC0");
  const CaptureDate date{2024, 3, 5};
  struct Case {
    std::uint32_t time;
    std::uint64_t expected;
  };
  const Case cases[] = {
      {0, kMarch5 * 100},
      {3690510, kMarch5 * 100 + 3690510},  // 10:15:05.10
      {8639999, kMarch5 * 100 + 8639999},  // 23:59:59.99
      {8640000, (kMarch5 + 86400) * 100},  // midnight: the next day
      {8640000 * 3 + 1, (kMarch5 + 3 * 86400) * 100 + 1},
      {3690510 | kDirectionBit, kMarch5 * 100 + 3690510},  // the direction is no time
  };
  for (const auto& c : cases) EXPECT_EQ(record_timestamp(date, c.time), c.expected) << c.time;
  // The last day of a month runs on into the next month.
  EXPECT_EQ(record_timestamp({2024, 2, 29}, 8640000), (kMarch5 - 4 * 86400) * 100);
}

TEST(CaptureDate, LocalTimeOfTheAdapterClock) {
  kovtest::LocalZone europe(kovtest::kCentralEurope);
  constexpr std::uint32_t k1015 = (10 * 3600 + 15 * 60) * 100;
  // Winter: 10:15 local is 09:15 UTC.
  EXPECT_EQ(record_timestamp({2024, 3, 5}, k1015), (kMarch5 + 9 * 3600 + 15 * 60) * 100);
  // The day summer time starts: 10:15 is already CEST, 08:15 UTC.
  constexpr std::uint64_t kMarch31 = kMarch5 + 26 * 86400;
  EXPECT_EQ(record_timestamp({2024, 3, 31}, k1015), (kMarch31 + 8 * 3600 + 15 * 60) * 100);
  // Local midnight of a summer day is 22:00 UTC the day before.
  EXPECT_EQ(record_timestamp({2024, 4, 1}, 0), (kMarch31 + 22 * 3600) * 100);
}

// East of UTC the first hours of 1970-01-01 come before 1970 began in UTC:
// they have no time stamp rather than a wrapped one.
TEST(CaptureDate, NoTimeStampBefore1970) {
  constexpr std::uint32_t kHour = 360000;
  {
    kovtest::LocalZone europe(kovtest::kCentralEurope);
    EXPECT_EQ(record_timestamp({1970, 1, 1}, 0), std::nullopt);
    EXPECT_EQ(record_timestamp({1970, 1, 1}, (kHour - 1) | kDirectionBit), std::nullopt);
    EXPECT_EQ(record_timestamp({1970, 1, 1}, kHour), 0u);
    EXPECT_EQ(record_timestamp({1970, 1, 1}, kHour + 1), 1u);
  }
  kovtest::LocalZone utc("UTC0");
  EXPECT_EQ(record_timestamp({1970, 1, 1}, 0), 0u);
}

TEST(CaptureDate, ModificationDateIsTheLocalDay) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("capture_date." + std::to_string(::getpid()) + ".kov");
  std::ofstream(path) << "x";
  // 2024-03-05 23:30 UTC: still the 5th in UTC, the 6th in Central Europe.
  const timeval times[2] = {{static_cast<time_t>(kMarch5 + 84600), 0},
                            {static_cast<time_t>(kMarch5 + 84600), 0}};
  ASSERT_EQ(::utimes(path.c_str(), times), 0);
  {
    kovtest::LocalZone utc("UTC0");
    const auto day = kovpc::modification_date(path.c_str());
    ASSERT_TRUE(day);
    EXPECT_EQ(day->day, 5);
  }
  {
    kovtest::LocalZone europe(kovtest::kCentralEurope);
    const auto day = kovpc::modification_date(path.c_str());
    ASSERT_TRUE(day);
    EXPECT_EQ(day->year, 2024);
    EXPECT_EQ(day->month, 3);
    EXPECT_EQ(day->day, 6);
  }
  std::filesystem::remove(path);
  EXPECT_FALSE(kovpc::modification_date(path.c_str()));
}

}  // namespace
