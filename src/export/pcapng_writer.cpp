/*
 * Builds a pcapng file in memory: the constructor writes the section header, and each later call
 * appends one finished block to the same byte vector. A block's fields and options are gathered
 * first, because its total length stands ahead of them. An interface has to be added before the
 * packets that name it.
 */
#include "export/pcapng_writer.h"

#include <cassert>

namespace kovpc::pcapng {
namespace {

// One block: its body is built first, then framed by the type and the total
// length, which the format repeats at the end so readers can walk backwards.
class Block {
 public:
  void u8(std::uint8_t value) { body_.push_back(value); }
  // Low octet first whatever the host's order: 0x1234 becomes 34 12.
  void u16(std::uint16_t value) {
    for (int i = 0; i < 2; ++i) u8(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  void u32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  void u64(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) u8(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  void bytes(std::span<const std::uint8_t> data) {
    body_.insert(body_.end(), data.begin(), data.end());
    pad();
  }
  // Every field and option value ends on a 32-bit boundary.
  void pad() {
    while (body_.size() % 4 != 0) u8(0);
  }

  // The length field counts the value without its padding: a text of 5 octets is stored with
  // length 5 and followed by 3 zeros.
  void option(std::uint16_t code, std::span<const std::uint8_t> value) {
    u16(code);
    u16(static_cast<std::uint16_t>(value.size()));
    bytes(value);
    options_ = true;
  }
  void option(std::uint16_t code, const std::string& text) {
    if (text.empty()) return;
    option(code, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  }
  // A block with options closes the list with opt_endofopt.
  void end_options() {
    // Call it after the last option; a block without options gets no end mark.
    if (options_) option(kOptEndOfOpt, std::span<const std::uint8_t>());
  }

  void append_to(std::uint32_t type, std::vector<std::uint8_t>& out) const {
    // The 12 octets are the type and the two copies of the length: a body of 20 gives 32.
    const auto total = static_cast<std::uint32_t>(12 + body_.size());
    Block frame;
    frame.u32(type);
    frame.u32(total);
    out.insert(out.end(), frame.body_.begin(), frame.body_.end());
    out.insert(out.end(), body_.begin(), body_.end());
    // Skips the type, so that only the length is repeated.
    out.insert(out.end(), frame.body_.begin() + 4, frame.body_.end());
  }

 private:
  std::vector<std::uint8_t> body_;
  bool options_ = false;
};

// The span points into the caller's array, which must outlive its use.
std::span<const std::uint8_t> le32(std::uint32_t value, std::uint8_t (&out)[4]) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
  return out;
}

}  // namespace

Writer::Writer(const std::string& application) {
  Block shb;
  shb.u32(kByteOrderMagic);
  shb.u16(1);                  // major version
  shb.u16(0);                  // minor version
  shb.u64(~std::uint64_t{0});  // section length not given
  shb.option(kOptShbUserAppl, application);
  shb.end_options();
  shb.append_to(kSectionHeaderBlock, bytes_);
}

std::uint32_t Writer::add_interface(const Interface& interface) {
  Block idb;
  idb.u16(interface.link_type);
  idb.u16(0);  // reserved
  idb.u32(0);  // snap length: no limit
  idb.option(kOptIfName, interface.name);
  idb.option(kOptIfDescription, interface.description);
  const std::uint8_t tsresol[1] = {interface.tsresol};
  idb.option(kOptIfTsresol, tsresol);
  idb.end_options();
  idb.append_to(kInterfaceDescriptionBlock, bytes_);
  // Numbers start at 0 and follow the order of the interface blocks in the file, which is how
  // packets refer to them.
  return interfaces_++;
}

void Writer::add_packet(const Packet& packet) {
  assert(packet.interface_id < interfaces_);
  Block epb;
  epb.u32(packet.interface_id);
  // The format wants the high half first, so u64, which puts the low half first, would not do
  // here.
  epb.u32(static_cast<std::uint32_t>(packet.timestamp >> 32));
  epb.u32(static_cast<std::uint32_t>(packet.timestamp));
  const auto captured = static_cast<std::uint32_t>(packet.data.size());
  epb.u32(captured);
  // An original length of 0 stands for a packet captured whole.
  epb.u32(packet.original_length != 0 ? packet.original_length : captured);
  epb.bytes(packet.data);
  if (packet.direction != Direction::unknown) {
    std::uint8_t flags[4];
    epb.option(kOptEpbFlags, le32(static_cast<std::uint32_t>(packet.direction), flags));
  }
  epb.end_options();
  epb.append_to(kEnhancedPacketBlock, bytes_);
}

}  // namespace kovpc::pcapng
