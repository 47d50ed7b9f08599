// Reading pcapng files back in tests: the framing of every block is checked
// (lengths repeated, 32-bit alignment, options ending in opt_endofopt), so a
// writer fault fails the test that reads its output.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kovtest::pcapng {

struct Option {
  std::uint16_t code = 0;
  std::vector<std::uint8_t> value;
};

struct Block {
  std::uint32_t type = 0;
  std::uint32_t total_length = 0;
  std::vector<std::uint8_t> body;  // between the two length words
};

struct InterfaceRead {
  std::uint16_t link_type = 0;
  std::uint32_t snap_length = 0;
  std::vector<Option> options;
  std::string name, description;
  std::optional<std::uint8_t> tsresol;
};

struct PacketRead {
  std::uint32_t interface_id = 0;
  std::uint64_t timestamp = 0;
  std::uint32_t original_length = 0;
  std::vector<std::uint8_t> data;
  std::vector<Option> options;
  std::optional<std::uint32_t> flags;
};

struct FileRead {
  bool ok = false;  // false: a framing error, told in error
  std::string error;
  std::uint16_t major = 0, minor = 0;
  std::string application;
  std::vector<InterfaceRead> interfaces;
  std::vector<PacketRead> packets;
};

// The blocks of FILE; empty and ERROR set when the framing is wrong.
std::vector<Block> read_blocks(std::span<const std::uint8_t> file, std::string& error);
// A little-endian file of one section with interfaces and enhanced packets.
FileRead read_file(std::span<const std::uint8_t> file);

}  // namespace kovtest::pcapng
