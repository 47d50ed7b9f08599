// Cause: octet 3 with the location, octet 3a with the recommendation when
// octet 3 announces it, octet 4 with the cause value, and every octet after
// it as a diagnostic. Octets 3, 3a and 4 are shown whatever the length says.
#include "q931/cause.h"

#include <cstdint>

#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

namespace {

// Codes 6, 8, 9 and 11-15 are not listed and come out as "Unknown".
constexpr CodeText kLocations[] = {
    {0, "user"},
    {1, "private network serving local user"},
    {2, "public network serving local user"},
    {3, "transit network"},
    {4, "public network serving remote user"},
    {5, "private network serving remote user"},
    {7, "international network"},
    {10, "network beyond interworking point"},
};

// Bits 7-6 are the coding standard, bit 5 is spare and bits 4-1 are the location: 0x82 gives
// location 2, "public network serving local user".
void octet_3(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "3");
  extension_line(out, octet);
  coding_standard_line(out, 0x60, octet);
  spare_line(out, 0x10, octet);
  field_line(out, 0x0F, octet, "Location            :", location_text(octet));
}

// A recommendation's text with the column where its line ends, which octet_3a hands on to
// field_line.
struct Recommendation {
  std::uint8_t code;
  const char* text;
  std::uint8_t end;
};
constexpr Recommendation kRecommendations[] = {
    {0, "Q.931", 45},
    {3, "X.21", 45},
    {4, "X.25", 45},
};
// The code 0 here is never compared, as the search runs over kRecommendations only; it does not
// clash with the entry for "Q.931".
constexpr Recommendation kOtherRecommendation = {0, "Rserved", 47};

// Returns a reference into the constant tables, so it stays valid after the call. A code not
// listed yields the fallback entry, never a null.
const Recommendation& recommendation(std::uint8_t code) {
  for (const Recommendation& r : kRecommendations) {
    if (r.code == code) return r;
  }
  return kOtherRecommendation;
}

void octet_3a(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "3.a");
  extension_line(out, octet);
  // Bit 8 is the extension bit and is masked off: 0x80 looks up code 0, "Q.931".
  const Recommendation& r = recommendation(octet & 0x7F);
  field_line(out, 0x7F, octet, "Recommendation      :", r.text, r.end);
}

// By the cause value of bits 7-1; values not listed are reserved.
constexpr CodeText kCauses[] = {
    {0x01, "unallocated number"},
    {0x02, "no Route to transit network"},
    {0x03, "no Route to destination"},
    {0x06, "channel unacceptable"},
    {0x07, "call awarded"},
    {0x10, "normal call clearing"},
    {0x11, "user busy"},
    {0x12, "no user responding"},
    {0x13, "no answer from user"},
    {0x15, "call rejected"},
    {0x16, "number changed"},
    {0x1A, "non-selected usr clearing"},
    {0x1B, "destination out of order "},
    {0x1C, "invalid number format"},
    {0x1D, "facility rejected"},
    {0x1E, "response to status enquiry"},
    {0x1F, "unspecified"},
    {0x22, "no circuit/channel available"},
    {0x26, "network out of order"},
    {0x29, "temporary failure"},
    {0x2A, "switching equipment congestion"},
    {0x2B, "access information discarded"},
    {0x2C, "requested circuit/channel unavail."},
    {0x2F, "resource unavailable,unspecified"},
    {0x31, "quality of service unavailable"},
    {0x32, "requested facility not subscribed"},
    {0x39, "bearer capability not authorized"},
    {0x3A, "bearer capability not available"},
    {0x3F, "service/option n/a unspecified"},
    {0x41, "bearer capability not implemented"},
    {0x42, "channel type not implemented"},
    {0x45, "requested facility not implemented"},
    {0x46, "restricted digit information only"},
    {0x4F, "service/option not implemented"},
    {0x51, "invalid call reference value"},
    {0x52, "identified channel doesn't exist"},
    {0x53, "suspended call exist"},
    {0x54, "call identity in use"},
    {0x55, "no call suspended"},
    {0x56, "call with specified call id cleared"},
    {0x58, "incompatible destination"},
    {0x5B, "invalid transit network selected"},
    {0x5F, "invalid message, unspecified"},
    {0x60, "mandatory IE is missing"},
    {0x61, "message type not exist/implemented"},
    {0x62, "msg not compatible with call state"},
    {0x63, "IE not exist/implemented"},
    {0x64, "invalid IE content"},
    {0x65, "msg not compatible with call state"},
    {0x66, "recovery on timer expiry"},
    {0x6F, "protocol error,unspecified"},
    {0x7F, "interworking, unspecified"},
};

// The line uses the same cause_text that other reporters of a cause call, so their words agree
// with the display.
void octet_4(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "4");
  extension_line(out, octet);
  field_line(out, 0x7F, octet, "Cause (Value)       :", cause_text(octet));
}

// Diagnostics have no extension bit of their own here: all eight bits make up the number shown.
void diagnostic(LineWriter& out, std::uint8_t octet) {
  number_line(out, 0xFF, octet, "Diagnostics         :", octet);
}

}  // namespace

// Masks bit 8 itself, so it takes the raw octet 4 as well as the stored value: 0x90 and 0x10 both
// give "normal call clearing".
const char* cause_text(std::uint8_t value) {
  return code_text(kCauses, value & 0x7F, "Reserved");
}

// Takes the whole octet 3 or the bare location, as only the low four bits count.
const char* location_text(std::uint8_t location) {
  return code_text(kLocations, location & 0x0F, "Unknown");
}

// Shows the element octet by octet and notes its location and value in the message's facts. Octets
// 3 and 3a are counted with pass(), which does not end the element; from octet 4 on done()
// decides.
void decode_cause(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts) {
  ElementCount count(element.length);
  std::uint8_t octet = in.next_octet();
  octet_3(out, octet);
  // The location must be kept now, as octet is overwritten by octet 4 below; the value 0 is only a
  // placeholder until then.
  Cause cause{static_cast<std::uint8_t>(octet & 0x0F), 0};
  count.pass();
  if (goes_on(octet)) {
    octet_3a(out, in.next_octet());
    count.pass();
  }
  // An extension bit 0 in octet 4 announces no octet 4a here: what follows
  // is shown as diagnostics.
  octet = in.next_octet();
  octet_4(out, octet);
  cause.value = octet & 0x7F;
  // The first cause of a message stays: a later cause element is shown but does not replace it.
  // This stands before the check of the count, so that a cause without diagnostics is noted too.
  if (!facts.cause) facts.cause = cause;
  if (count.done()) return;
  // The check above has found at least one octet left, so the body may read before it asks again.
  // With octets 3 and 4 only, a length of 2 shows no diagnostic and a length of 4 shows two.
  do {
    diagnostic(out, in.next_octet());
  } while (!count.done());
}

}  // namespace kovpc
