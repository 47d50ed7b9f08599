/*
 * Parses a pcapng file in two passes: read_blocks checks the framing and cuts the file into
 * blocks, then read_file interprets the bodies in order, with read_options for the option lists.
 * Errors travel as text in one string that starts empty; a non-empty string means failure, so the
 * first error ends the reading. What was parsed before an error in the second pass stays in the
 * result, and ok is set only at the very end.
 */
#include "support/pcapng_reader.h"

namespace kovtest::pcapng {
namespace {

// Starts at the highest octet and shifts down to the lowest: 4D 3C 2B 1A gives 0x1A2B3C4D. The
// caller must have checked that the octets lie within the span.
std::uint32_t le(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

// The options from AT to the end of BODY; false when they are malformed.
bool read_options(const std::vector<std::uint8_t>& body, std::size_t at,
                  std::vector<Option>& options, std::string& error) {
  if (at == body.size()) return true;  // no options at all
  while (at + 4 <= body.size()) {
    const auto code = static_cast<std::uint16_t>(le(body, at, 2));
    const std::uint32_t length = le(body, at + 2, 2);
    at += 4;
    if (code == 0) {
      if (length != 0 || at != body.size()) error = "opt_endofopt is not last or not empty";
      // False also when an earlier option had bad padding, since that error is kept while the loop
      // goes on.
      return error.empty();
    }
    // Values are filled up to a multiple of 4 octets, and length does not count the filling: a
    // length of 5 takes 8 octets.
    const std::size_t padded = (length + 3) / 4 * 4;
    // Leaves the loop for the error below it, as a list that ends without opt_endofopt does.
    if (at + padded > body.size()) break;
    for (std::size_t i = at + length; i < at + padded; ++i) {
      if (body[i] != 0) error = "option padding is not zero";
    }
    options.push_back(
        {code, std::vector<std::uint8_t>(body.begin() + static_cast<long>(at),
                                         body.begin() + static_cast<long>(at + length))});
    at += padded;
  }
  if (error.empty()) error = "options run past the block or lack opt_endofopt";
  return false;
}

std::string text_of(const Option& option) {
  return std::string(option.value.begin(), option.value.end());
}

}  // namespace

std::vector<Block> read_blocks(std::span<const std::uint8_t> file, std::string& error) {
  std::vector<Block> blocks;
  std::size_t at = 0;
  while (at < file.size()) {
    // The smallest block is 12 octets: type, length and the repeated length. This check also keeps
    // the reads of type and length within the file.
    if (file.size() - at < 12) {
      error = "a block shorter than 12 bytes at " + std::to_string(at);
      return {};
    }
    Block block;
    block.type = le(file, at, 4);
    block.total_length = le(file, at + 4, 4);
    // The upper bound comes before the trailing length is read, which would otherwise lie past the
    // end of the file. The subtraction cannot wrap, as at is below the size here.
    if (block.total_length % 4 != 0 || block.total_length < 12 ||
        block.total_length > file.size() - at) {
      error =
          "bad block length " + std::to_string(block.total_length) + " at " + std::to_string(at);
      return {};
    }
    if (le(file, at + block.total_length - 4, 4) != block.total_length) {
      error = "trailing block length differs at " + std::to_string(at);
      return {};
    }
    // Leaves out the 8 octets of type and length in front and the 4 of the repeated length behind;
    // a block of 12 has an empty body.
    block.body.assign(file.begin() + static_cast<long>(at + 8),
                      file.begin() + static_cast<long>(at + block.total_length - 4));
    blocks.push_back(std::move(block));
    at += blocks.back().total_length;
  }
  return blocks;
}

FileRead read_file(std::span<const std::uint8_t> file) {
  FileRead read;
  const std::vector<Block> blocks = read_blocks(file, read.error);
  if (!read.error.empty()) return read;
  // An empty file passes read_blocks without an error and is turned down here. The block type
  // reads the same in both byte orders, so the magic number after it is what tells the order.
  if (blocks.empty() || blocks[0].type != 0x0A0D0D0A || blocks[0].body.size() < 16 ||
      le(blocks[0].body, 0, 4) != 0x1A2B3C4D) {
    read.error = "no little-endian section header first";
    return read;
  }
  read.major = static_cast<std::uint16_t>(le(blocks[0].body, 4, 2));
  read.minor = static_cast<std::uint16_t>(le(blocks[0].body, 6, 2));
  std::vector<Option> shb_options;
  // The options start at 16, after the magic number, the two version numbers and the 8 octets of
  // section length, which are not looked at.
  if (!read_options(blocks[0].body, 16, shb_options, read.error)) return read;
  for (const auto& option : shb_options) {
    if (option.code == 4) read.application = text_of(option);
  }
  for (std::size_t b = 1; b < blocks.size(); ++b) {
    const Block& block = blocks[b];
    if (block.type == 1 && block.body.size() >= 8) {
      InterfaceRead interface;
      interface.link_type = static_cast<std::uint16_t>(le(block.body, 0, 2));
      interface.snap_length = le(block.body, 4, 4);
      if (!read_options(block.body, 8, interface.options, read.error)) return read;
      for (const auto& option : interface.options) {
        if (option.code == 2) interface.name = text_of(option);
        if (option.code == 3) interface.description = text_of(option);
        // A value of another size leaves tsresol unset, so a test can see that it was not read.
        if (option.code == 9 && option.value.size() == 1) interface.tsresol = option.value[0];
      }
      read.interfaces.push_back(std::move(interface));
    } else if (block.type == 6 && block.body.size() >= 20) {
      PacketRead packet;
      // Interfaces are numbered in the order of their blocks, so the id is an index into
      // read.interfaces, and an interface must come before its packets.
      packet.interface_id = le(block.body, 0, 4);
      // The high word is stored first: words 1 and 2 give 0x100000002. It is widened before the
      // shift so that no bits are lost.
      packet.timestamp = std::uint64_t{le(block.body, 4, 4)} << 32 | le(block.body, 8, 4);
      const std::uint32_t captured = le(block.body, 12, 4);
      packet.original_length = le(block.body, 16, 4);
      const std::size_t padded = (captured + 3) / 4 * 4;
      if (20 + padded > block.body.size() || packet.interface_id >= read.interfaces.size()) {
        read.error = "packet data or interface out of range in block " + std::to_string(b);
        return read;
      }
      packet.data.assign(block.body.begin() + 20, block.body.begin() + 20 + captured);
      if (!read_options(block.body, 20 + padded, packet.options, read.error)) return read;
      for (const auto& option : packet.options) {
        if (option.code == 2 && option.value.size() == 4) packet.flags = le(option.value, 0, 4);
      }
      read.packets.push_back(std::move(packet));
    } else {
      // A second section header also ends here, as do interface and packet blocks too short for
      // their fixed fields.
      read.error = "unexpected block type " + std::to_string(block.type);
      return read;
    }
  }
  read.ok = true;
  return read;
}

}  // namespace kovtest::pcapng
