/*
 * Obtains a calendar day from text or from a file's modification time, and joins such a day with a
 * record's time word into one count of hundredths since 1970. Both ways to a day give a
 * CaptureDate with the full year and months from 1, so record_timestamp takes off the offsets that
 * std::tm wants.
 */
#include "export/capture_date.h"

#include <sys/stat.h>

#include <ctime>

namespace kovpc {
namespace {

bool leap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

// Signs and blanks are refused. The caller's slices of four and two characters keep the value far
// from overflow.
std::optional<int> digits(std::string_view text) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<CaptureDate> parse_capture_date(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = digits(text.substr(0, 4));
  const auto month = digits(text.substr(5, 2));
  const auto day = digits(text.substr(8, 2));
  // The month's range is tested before days_in_month, which indexes its table with month - 1.
  if (!year || !month || !day || *year < 1970 || *month < 1 || *month > 12 || *day < 1 ||
      *day > days_in_month(*year, *month)) {
    return std::nullopt;
  }
  return CaptureDate{*year, *month, *day};
}

std::optional<CaptureDate> modification_date(const char* path) {
  struct stat file {};
  if (::stat(path, &file) != 0) return std::nullopt;
  std::tm local{};
  if (::localtime_r(&file.st_mtime, &local) == nullptr) return std::nullopt;
  return CaptureDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<std::uint64_t> record_timestamp(const CaptureDate& date, std::uint32_t time) {
  const std::uint32_t hundredths = time & 0x7FFFFFFF;
  const std::uint32_t seconds = hundredths / 100;
  // Whole days move the date; the rest is a wall-clock time on that day, so
  // a day with a daylight-saving change still shows the adapter's clock.
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  // mktime carries a day past the month's end: 9000000 hundredths on 31 January are 90000 seconds,
  // so day 32 at 01:00:00, which becomes 1 February.
  local.tm_mday = date.day + static_cast<int>(seconds / 86400);
  local.tm_hour = static_cast<int>(seconds / 3600 % 24);
  local.tm_min = static_cast<int>(seconds / 60 % 60);
  local.tm_sec = static_cast<int>(seconds % 60);
  // Lets mktime work out whether daylight-saving time applies.
  local.tm_isdst = -1;
  const std::time_t at = std::mktime(&local);
  // mktime's failure, -1, is also a second before 1970.
  if (at < 0) return std::nullopt;
  return static_cast<std::uint64_t>(at) * 100 + hundredths % 100;
}

}  // namespace kovpc
