// The calendar day a capture was taken on, and the time stamps of its
// records on that day. A record only holds its time of day (hundredths of a
// second since midnight, possibly past 24 hours), in the adapter's local time.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kovpc {

struct CaptureDate {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
};

// "YYYY-MM-DD", a real calendar day from 1970 on; nullopt otherwise.
std::optional<CaptureDate> parse_capture_date(std::string_view text);
// The local calendar day on which the file PATH was last modified.
std::optional<CaptureDate> modification_date(const char* path);
// The record time word TIME (bit 31 the direction, bits 30-0 hundredths of a
// second since midnight) as hundredths of a second since 1970-01-01 UTC, the
// time of day read as local time on DATE. Nothing when that falls before
// 1970 (early on 1970-01-01 east of UTC) or the local time cannot be
// converted: a time stamp has no sign.
std::optional<std::uint64_t> record_timestamp(const CaptureDate& date, std::uint32_t time);

}  // namespace kovpc
