// The bytes of a pcapng file: one section header, interface descriptions and
// enhanced packet blocks, in little-endian order. No I/O: the caller writes
// bytes() where it likes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kovpc::pcapng {

// Block types and option codes of the format, as written here.
inline constexpr std::uint32_t kSectionHeaderBlock = 0x0A0D0D0A;
inline constexpr std::uint32_t kInterfaceDescriptionBlock = 0x00000001;
inline constexpr std::uint32_t kEnhancedPacketBlock = 0x00000006;
inline constexpr std::uint32_t kByteOrderMagic = 0x1A2B3C4D;

inline constexpr std::uint16_t kOptEndOfOpt = 0;
inline constexpr std::uint16_t kOptShbUserAppl = 4;
inline constexpr std::uint16_t kOptIfName = 2;
inline constexpr std::uint16_t kOptIfDescription = 3;
inline constexpr std::uint16_t kOptIfTsresol = 9;
inline constexpr std::uint16_t kOptEpbFlags = 2;

// Link types used for the adapter's channels.
inline constexpr std::uint16_t kLinkTypeUser0 = 147;
inline constexpr std::uint16_t kLinkTypeUser1 = 148;
inline constexpr std::uint16_t kLinkTypeLapd = 203;

// The direction bits of the enhanced packet block's flags word.
enum class Direction : std::uint32_t { unknown = 0, inbound = 1, outbound = 2 };

struct Interface {
  std::uint16_t link_type = 0;
  std::string name;         // if_name; left out when empty
  std::string description;  // if_description; left out when empty
  // if_tsresol: time stamps count units of 10^-tsresol seconds.
  std::uint8_t tsresol = 6;
};

struct Packet {
  std::uint32_t interface_id = 0;
  std::uint64_t timestamp = 0;               // in the interface's units since 1970-01-01 UTC
  Direction direction = Direction::unknown;  // unknown: no flags option
  std::span<const std::uint8_t> data;
  // The frame's length on the line when DATA holds only its beginning;
  // 0: DATA is the whole frame.
  std::uint32_t original_length = 0;
};

class Writer {
 public:
  // Starts the section; APPLICATION becomes its shb_userappl (none if empty).
  explicit Writer(const std::string& application = "");

  // Returns the interface's number, for Packet::interface_id. Every
  // interface must be added before the packets that use it.
  std::uint32_t add_interface(const Interface& interface);
  void add_packet(const Packet& packet);

  std::uint32_t interfaces() const { return interfaces_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint32_t interfaces_ = 0;
};

}  // namespace kovpc::pcapng
