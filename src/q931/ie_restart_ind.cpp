// Restart indicator: the class of what is restarted (octet 3).
#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"

namespace kovpc {

namespace {

// By bits 3-1.
constexpr const char* kClasses[8] = {
    "indicated channels", "reserved", "reserved",         "reserved",
    "reserved",           "reserved", "single interface", "all interfaces",
};

}  // namespace

void ie_RestartInd() {
  std::uint8_t len = octet_here();
  const std::uint8_t octet3 = next_octet();
  put_text(kIeOctetCol, "3");
  format_extension(octet3);
  format_spare(0x78, octet3);
  text_line(0x07, octet3, "Class               :", kClasses[octet3 & 0x07]);
  pass_over(--len);
}

}  // namespace kovpc
