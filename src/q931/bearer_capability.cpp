// Bearer capability and low layer compatibility: both have the same octet
// groups, so one decoder shows both. Octets 3 and 4 (and 3a when octet 3
// announces it) are shown whatever the length says; from octet 4 on the
// element ends where its length does.
#include <cstdint>
#include <optional>

#include "q931/bearer_capability_layer1.h"
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

namespace {

constexpr CodeText kTransferCapabilities[] = {
    {0x00, "Speech"},        {0x08, "Unrestricted Digit"}, {0x09, "Restricted Digit"},
    {0x10, "3.1 KHz Audio"}, {0x11, "7 KHz Audio"},        {0x18, "Video"},
};

constexpr std::uint8_t kBearerCapability = 0x04;

void octet_3(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "3");
  extension_line(out, octet);
  coding_standard_line(out, 0x60, octet);
  field_line(out, 0x1F, octet,
             "Info. trans. cap.   :", code_text(kTransferCapabilities, octet & 0x1F, "Unknown"));
}

constexpr FlagLine kOutBand = {0x40, "OutBand negoti. :", "Possible", "Not Possible", 52};

void octet_3a(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "3a");
  extension_line(out, octet);
  flag_line(out, kOutBand, octet);
  spare_line(out, 0x3F, octet);
}

constexpr const char* kTransferModes[] = {"Circuit Mode", "Reserved", "Packet Mode", "Reserved"};

constexpr CodeText kTransferRates[] = {
    {0x00, "Packet Calls"}, {0x10, "64 kbps"},   {0x11, "2*64 kbps"},
    {0x13, "384 kbps"},     {0x15, "1536 kbps"}, {0x17, "1920 kbps"},
};

void octet_4(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "4");
  extension_line(out, octet);
  field_line(out, 0x60, octet, "Transfer mode       :", kTransferModes[field_value(0x60, octet)]);
  field_line(out, 0x1F, octet,
             "Info. trans. rate   :", code_text(kTransferRates, octet & 0x1F, "Reserved"));
}

constexpr const char* kStructures[] = {
    "Default",  "8 KHz Integrity", "Reserved",     "Reserved", "Service data unit Int",
    "Reserved", "Reserved",        "Unstructured",
};
constexpr const char* kConfigurations[] = {"Point to Point", "Reserved", "Reserved", "Reserved"};
constexpr const char* kEstablishments[] = {"Demand", "Reserved", "Reserved", "Reserved"};

void octet_4a(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "4a");
  extension_line(out, octet);
  field_line(out, 0x70, octet, "Structure           :", kStructures[field_value(0x70, octet)]);
  field_line(out, 0x0C, octet, "Configuration       :", kConfigurations[field_value(0x0C, octet)]);
  field_line(out, 0x03, octet, "Establishment       :", kEstablishments[octet & 0x03]);
}

constexpr const char* kSymmetries[] = {"Bidirectional", "Reserved", "Reserved", "Reserved"};

constexpr CodeText kReturnRates[] = {
    {0x00, "Packet Mode Calls"}, {0x10, "64 kbps"},   {0x11, "2*64 kbps"},
    {0x13, "384 kbps"},          {0x15, "1536 kbps"}, {0x17, "1920 kbps"},
};

void octet_4b(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "4b");
  extension_line(out, octet);
  field_line(out, 0x60, octet, "Symmetry            :", kSymmetries[field_value(0x60, octet)]);
  field_line(out, 0x1F, octet,
             "Trans. rate  (D->O) :", code_text(kReturnRates, octet & 0x1F, "Reserved"));
}

constexpr CodeText kLayer2Protocols[] = {{0x02, "Q.921"}, {0x06, "X.25"}};

void octet_6(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "6");
  extension_line(out, octet);
  out.put_text(kLabelCol, "Layer Identity      :");
  out.finish_line(out.put_text(kValueCol, "layer 2"));
  field_line(out, 0x1F, octet,
             "User info. L2 prtcl :", code_text(kLayer2Protocols, octet & 0x1F, "Reserved"), 48);
}

void octet_6a(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "6a");
  extension_line(out, octet);
  number_line(out, 0x7F, octet, "Optional L2 Prtcl   :", octet & 0x7F);
}

constexpr CodeText kLayer3Protocols[] = {{0x02, "Q.931"}, {0x06, "X.25"}};

// Octet 7 has no extension line: its number stands on the layer line.
void octet_7(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "7");
  field_line(out, 0x60, octet, "Layer Identity      :", "layer 3");
  field_line(out, 0x1F, octet,
             "Usr.Info.Lyr3 Prtcl :", code_text(kLayer3Protocols, octet & 0x1F, "Reserved"), 48);
}

void octet_7a(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "7a");
  extension_line(out, octet);
  number_line(out, 0x7F, octet, "Optional L3 Prtcl:", octet & 0x7F);
}

// Bits 7-6 of the octet that begins a group: the layer it describes, or 0
// when it begins none.
std::uint8_t layer_of(std::uint8_t octet) {
  return field_value(0x60, octet);
}

}  // namespace

void decode_bearer_capability(Reader& in, LineWriter& out, const Element& element,
                              MessageFacts& facts) {
  ElementCount count(element.length);
  std::uint8_t octet = in.next_octet();
  octet_3(out, octet);
  if (element.identifier == kBearerCapability && !facts.transfer_capability) {
    facts.transfer_capability = octet & 0x1F;
  }
  count.pass();
  if (goes_on(octet)) {
    octet_3a(out, in.next_octet());
    count.pass();
  }

  octet = in.next_octet();
  octet_4(out, octet);
  if (count.done()) return;
  if (goes_on(octet)) {
    octet = in.next_octet();
    octet_4a(out, octet);
    if (count.done()) return;
    if (goes_on(octet)) {
      octet_4b(out, in.next_octet());
      if (count.done()) return;
    }
  }

  // The groups of layers 1, 2 and 3 follow in that order, each optional; an
  // octet that begins none of them ends the element's display.
  std::uint8_t candidate = in.next_octet();
  if (layer_of(candidate) == 1) {
    const std::optional<std::uint8_t> after = layer_1_group(in, out, candidate, count);
    if (!after) return;
    candidate = *after;
  }
  if (layer_of(candidate) == 2) {
    octet_6(out, candidate);
    if (count.done()) return;
    const std::uint8_t octet6 = candidate;
    candidate = in.next_octet();
    if (goes_on(octet6)) {
      octet_6a(out, candidate);
      if (count.done()) return;
      candidate = in.next_octet();
    }
  }
  if (layer_of(candidate) == 3) {
    octet_7(out, candidate);
    if (count.done()) return;
    // The octet after octet 7 is stepped onto even when octet 7 says it is
    // the last: inside the element it is there anyway.
    const std::uint8_t next = in.next_octet();
    if (goes_on(candidate)) octet_7a(out, next);
  }
}

}  // namespace kovpc
