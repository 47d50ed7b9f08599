// What the Go to and the hex Search dialogs make of the text typed.
#include <gtest/gtest.h>

#include "shell/goto_target.h"
#include "views/hex_pattern.h"

namespace {

using kovpc::GotoTarget;

// Times come back in hundredths of a second: 10:15:05 is 36905 s, so 3690500, and a fourth field
// of 10 makes it 3690510. Hours may run past 23, but minutes and seconds stop at 59, and each
// field after the hours needs exactly two digits.
TEST(GotoTarget, NumbersTimesAndNeither) {
  const struct {
    const char* typed;
    GotoTarget::Kind kind;
    std::uint32_t value;
  } cases[] = {
      {"1", GotoTarget::record, 1},
      {"0", GotoTarget::record, 0},  // the caller says it is no record
      {"  585 ", GotoTarget::record, 585},
      {"007", GotoTarget::record, 7},
      {"123456789", GotoTarget::record, 123456789},
      {"1234567890", GotoTarget::none, 0},  // more than any index holds
      {"10:15:05", GotoTarget::time, 3690500},
      {"10:15:05:10", GotoTarget::time, 3690510},
      {"0:00:00", GotoTarget::time, 0},
      {"5965:13:55:99", GotoTarget::time, 2147483599},  // the latest a record has
      {"23:59:59:99", GotoTarget::time, 8639999},
      {"10:60:00", GotoTarget::none, 0},
      {"10:00:60", GotoTarget::none, 0},
      {"10:5:00", GotoTarget::none, 0},
      {"10:05:00:5", GotoTarget::none, 0},
      {"10:05", GotoTarget::none, 0},
      {"10:05:00:00:00", GotoTarget::none, 0},
      {"12345:00:00", GotoTarget::none, 0},
      {":00:00", GotoTarget::none, 0},
      {"10.15.05", GotoTarget::none, 0},
      {"1 2", GotoTarget::none, 0},
      {"", GotoTarget::none, 0},
      {"-1", GotoTarget::none, 0},
  };
  for (const auto& c : cases) {
    const GotoTarget t = kovpc::parse_goto_target(c.typed);
    EXPECT_EQ(t.kind, c.kind) << '"' << c.typed << '"';
    // In the rows of kind none the 0 is only a filler, so the value is not compared.
    if (c.kind != GotoTarget::none) {
      EXPECT_EQ(t.value, c.value) << '"' << c.typed << '"';
    }
  }
}

// Blanks split the text into groups, and each group must hold an even number of digits: "1 B" is
// refused though it has two in all. A wrong character outweighs an odd count, as "1B,08" shows.
// Empty text gives no bytes and no error, so a caller has to check for that itself.
TEST(HexPattern, DigitsTwoPerByte) {
  constexpr char kOdd[] = "An odd number of hex digits: two per byte, as in 1B 08 01";
  constexpr char kBad[] = "Hex digits only, two per byte, as in 1B 08 01";
  const struct {
    const char* typed;
    std::vector<std::uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"1B 08 01", {0x1B, 0x08, 0x01}, ""},
      {"1b0801", {0x1B, 0x08, 0x01}, ""},
      {"  aF  ", {0xAF}, ""},
      {"0d0A 434F", {0x0D, 0x0A, 0x43, 0x4F}, ""},
      {"", {}, ""},
      {"1B0", {}, kOdd},
      {"1B 8 01", {}, kOdd},  // not 1B 08 01, nor 1B 80 1
      {"1 B", {}, kOdd},
      {"1G", {}, kBad},
      {"0x1B", {}, kBad},
      {"1B,08", {}, kBad},
  };
  for (const auto& c : cases) {
    const kovpc::HexPattern p = kovpc::parse_hex_pattern(c.typed);
    EXPECT_EQ(p.error, c.error) << '"' << c.typed << '"';
    // An empty error means the text was accepted; after a refusal the bytes are left unchecked.
    if (p.error.empty()) {
      EXPECT_EQ(p.bytes, c.bytes) << '"' << c.typed << '"';
    }
  }
  // The way back: upper case, leading zeros kept, one blank between bytes, a form the parser
  // accepts.
  EXPECT_EQ(kovpc::hex_text({0x1B, 0x08, 0xFF}), "1B 08 FF");
}

}  // namespace
