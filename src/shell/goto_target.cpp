/*
 * Parses the typed text by its shape: digits alone are a record number, and three or four fields
 * between colons are a time. Anything else gives the kind none. Whether such a record exists is
 * left to the caller.
 */
#include "shell/goto_target.h"

#include <vector>

namespace kovpc {
namespace {

constexpr std::size_t kMaxNumberDigits = 9;  // stays within 32 bits
constexpr std::size_t kMaxHourDigits = 4;    // a record's time reaches 5965 hours

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Expects digits only and few enough for 32 bits; callers check both first.
std::uint32_t value_of(std::string_view digits) {
  std::uint32_t value = 0;
  for (const char c : digits) value = value * 10 + static_cast<std::uint32_t>(c - '0');
  return value;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> fields_of(std::string_view s) {
  std::vector<std::string_view> fields;
  for (std::size_t colon; (colon = s.find(':')) != std::string_view::npos;) {
    fields.push_back(s.substr(0, colon));
    s.remove_prefix(colon + 1);
  }
  // The rest after the last colon is a field even when empty, so "10:20:" has three fields and
  // all_digits refuses the last.
  fields.push_back(s);
  return fields;
}

}  // namespace

GotoTarget parse_goto_target(std::string_view typed) {
  const std::string_view text = trimmed(typed);
  if (all_digits(text)) {
    if (text.size() > kMaxNumberDigits) return {};
    return {GotoTarget::record, value_of(text)};
  }
  const std::vector<std::string_view> f = fields_of(text);
  if (f.size() != 3 && f.size() != 4) return {};
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (!all_digits(f[i])) return {};
    if (i > 0 && f[i].size() != 2) return {};
  }
  if (f[0].size() > kMaxHourDigits) return {};
  const std::uint32_t minutes = value_of(f[1]), seconds = value_of(f[2]);
  if (minutes >= 60 || seconds >= 60) return {};
  const std::uint32_t hundredths = f.size() == 4 ? value_of(f[3]) : 0;
  // 01:02:03:04 gives 372304. The largest time, 9999:59:59:99, gives 3599999999, which still fits
  // in 32 bits.
  return {GotoTarget::time, ((value_of(f[0]) * 60 + minutes) * 60 + seconds) * 100 + hundredths};
}

}  // namespace kovpc
