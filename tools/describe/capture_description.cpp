/*
 * Turns a readable description into the bytes of a capture file: a ring of 8192 bytes and 8 more
 * that end in the head and tail. build_capture first reads every line through tokenize and the
 * parse functions into records, pokes and settings, and only then lays out the file. The records
 * go in from ring-start on, the pokes over them, then head and tail, and the cut to size comes
 * last. The first error ends the work and leaves a message with its line number and no file bytes.
 */
#include "describe/capture_description.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace kovpc::describe {
namespace {

constexpr int kRingSize = 8192;
// The ring and 8 bytes: 8192-8195 stay zero unless poked, 8196-8199 hold head and tail.
constexpr int kFileSize = 8200;

struct TypeName {
  std::string_view name;
  int type;
};
// The type field has three bits; types 6 and 7 have no name here and are written as numbers.
constexpr TypeName kTypeNames[] = {{"d", 0},     {"at", 1},     {"x75b1", 2},
                                   {"x75b2", 3}, {"v120b1", 4}, {"v120b2", 5}};

// Decimal, or hexadecimal after 0x: "0x1F" gives 31. The whole text must be used up, so "12x"
// fails, as does a value too large for a long. A minus sign gets through, which is why callers
// check the lower bound too.
std::optional<long> parse_number(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Payload bytes are hexadecimal with or without 0x, so "10" is 16 here but 10 in parse_number.
std::optional<int> parse_hex_byte(std::string_view text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    text.remove_prefix(2);
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<long> parse_time(std::string_view text) {
  // Without a colon the text is a plain count of hundredths: "100" is the same time as
  // "0:00:01.00".
  if (text.find(':') == std::string_view::npos) return parse_number(text);
  // H:MM:SS.CC; no field of a time a record can hold has more than 8 digits.
  constexpr long kFieldLimit = 100'000'000;
  // Hours, minutes, seconds and hundredths, in this order.
  long parts[4] = {0, 0, 0, 0};
  int part = 0;
  long value = 0;
  bool digit_seen = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      // Checked before the digit is added, so value stays below 1,000,000,000 and fits a long of
      // 32 bits.
      if (value >= kFieldLimit) return std::nullopt;
      value = value * 10 + (c - '0');
      digit_seen = true;
    } else if ((c == ':' && part < 2) || (c == '.' && part == 2)) {
      // Refuses an empty field, as in "1::02.00".
      if (!digit_seen) return std::nullopt;
      parts[part++] = value;
      value = 0;
      digit_seen = false;
    } else {
      return std::nullopt;
    }
  }
  // All four fields are needed: "1:02" ends with part at 1 and fails.
  if (!digit_seen || part != 3) return std::nullopt;
  parts[3] = value;
  if (parts[1] >= 60 || parts[2] >= 60 || parts[3] >= 100) return std::nullopt;
  // 1:02:03.04 gives ((1 * 60 + 2) * 60 + 3) * 100 + 4 = 372304. The last field is a count and not
  // a fraction, so "0:00:01.5" is 105.
  return ((parts[0] * 60 + parts[1]) * 60 + parts[2]) * 100 + parts[3];
}

// Splits a line into tokens; quoted strings stay one token, quotes included.
bool tokenize(std::string_view line, std::vector<std::string>& tokens, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    // A comment runs to the end of the line. Inside quotes # is plain text, as the string branch
    // below takes it first.
    if (c == '#') break;
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    std::string token;
    // A quote opens a string only at the start of a token; inside a bare token it is a character
    // like the others. The closing quote ends the token even with no blank after it.
    if (c == '"') {
      token += c;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        token += d;
        if (d == '\\' && i < line.size()) {
          // Takes the character after a backslash along unseen, so that \" does not close the
          // string. The escapes are decoded later, in unquote.
          token += line[i++];
        } else if (d == '"') {
          closed = true;
          break;
        }
      }
      if (!closed) {
        error = "unterminated string";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
             line[i] != '#') {
        token += line[i++];
      }
    }
    tokens.push_back(token);
  }
  return true;
}

// Relies on tokenize: the token starts and ends with a quote, and no backslash stands right before
// the closing one, so the character after a backslash can be read without a check. The bytes are
// added to what is in out, which lets strings and single bytes follow each other in one payload.
bool unquote(const std::string& token, std::vector<std::uint8_t>& out, std::string& error) {
  for (size_t i = 1; i + 1 < token.size(); ++i) {
    char c = token[i];
    if (c != '\\') {
      out.push_back(static_cast<std::uint8_t>(c));
      continue;
    }
    char e = token[++i];
    switch (e) {
      case 'r':
        out.push_back('\r');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 't':
        out.push_back('\t');
        break;
      case '\\':
        out.push_back('\\');
        break;
      case '"':
        out.push_back('"');
        break;
      case 'x': {
        // Keeps both digits within the token. With one digit, as in "\x4", the second character is
        // the closing quote, which parse_hex_byte refuses.
        if (i + 2 >= token.size()) {
          error = "bad \\x escape";
          return false;
        }
        auto value = parse_hex_byte(std::string_view(token).substr(i + 1, 2));
        if (!value) {
          error = "bad \\x escape";
          return false;
        }
        out.push_back(static_cast<std::uint8_t>(*value));
        i += 2;
        break;
      }
      default:
        error = std::string("unknown escape \\") + e;
        return false;
    }
  }
  return true;
}

struct Record {
  // Kept for errors found only when the records are laid out, after all lines are read.
  int line;
  int type;
  int dir;
  long time;
  // When given, goes into the header in place of the payload's size; the bytes laid stay the same.
  std::optional<long> length;
  std::vector<std::uint8_t> payload;
};

struct Poke {
  // Counted from the start of the file, not from ring-start.
  long offset;
  std::vector<std::uint8_t> bytes;
};

}  // namespace

// As nothing is laid before the last line is read, ring-start, head, tail and size may stand
// anywhere in the description, and the last of each counts. Records and pokes keep their order.
Capture build_capture(std::string_view description) {
  Capture result;
  std::vector<Record> records;
  std::vector<Poke> pokes;
  long ring_start = 0;
  std::optional<long> head, tail, size;

  std::istringstream lines{std::string(description)};
  std::string line;
  int line_no = 0;
  // Reports the line in line_no, so the layout below sets that back to the record's own line
  // before it fails.
  auto fail = [&](const std::string& what) {
    result.error = "line " + std::to_string(line_no) + ": " + what;
    result.file.clear();
    return result;
  };
  while (std::getline(lines, line)) {
    ++line_no;
    std::vector<std::string> tokens;
    std::string error;
    if (!tokenize(line, tokens, error)) return fail(error);
    if (tokens.empty()) continue;
    const std::string& keyword = tokens[0];
    auto number_arg = [&](long low, long high) -> std::optional<long> {
      if (tokens.size() != 2) return std::nullopt;
      auto value = parse_number(tokens[1]);
      if (!value || *value < low || *value > high) return std::nullopt;
      return value;
    };
    if (keyword == "ring-start") {
      auto value = number_arg(0, kRingSize - 1);
      if (!value) return fail("ring-start takes one offset 0-8191");
      ring_start = *value;
    } else if (keyword == "head" || keyword == "tail") {
      // Any 16-bit value is taken, also one past the ring: head and tail are only written to the
      // file, never used as an index here.
      auto value = number_arg(0, 0xFFFF);
      if (!value) return fail(keyword + " takes one value 0-65535");
      (keyword == "head" ? head : tail) = value;
    } else if (keyword == "size") {
      // A size of 0 is valid and gives an empty file without an error.
      auto value = number_arg(0, kFileSize);
      if (!value) return fail("size takes one value 0-8200");
      size = value;
    } else if (keyword == "poke") {
      if (tokens.size() < 3) return fail("poke takes an offset and bytes");
      auto offset = parse_number(tokens[1]);
      if (!offset || *offset < 0 || *offset >= kFileSize) return fail("bad poke offset");
      Poke poke{*offset, {}};
      for (size_t i = 2; i < tokens.size(); ++i) {
        // tokenize makes no empty tokens, so there is a first character.
        if (tokens[i][0] == '"') {
          if (!unquote(tokens[i], poke.bytes, error)) return fail(error);
          continue;
        }
        auto byte = parse_hex_byte(tokens[i]);
        if (!byte) return fail("bad byte '" + tokens[i] + "'");
        poke.bytes.push_back(static_cast<std::uint8_t>(*byte));
      }
      pokes.push_back(poke);
    } else if (keyword == "record") {
      if (tokens.size() < 4) return fail("record takes TYPE DIR TIME and payload");
      Record record{};
      record.line = line_no;
      record.type = -1;
      for (const auto& named : kTypeNames) {
        if (tokens[1] == named.name) record.type = named.type;
      }
      if (record.type < 0) {
        auto value = parse_number(tokens[1]);
        if (!value || *value < 0 || *value > 7) return fail("bad record type '" + tokens[1] + "'");
        record.type = static_cast<int>(*value);
      }
      if (tokens[2] != "0" && tokens[2] != "1") return fail("direction must be 0 or 1");
      record.dir = tokens[2] == "1" ? 1 : 0;
      auto time = parse_time(tokens[3]);
      // Bit 31 of the stored time is the direction, which leaves 31 bits for the time.
      if (!time || *time < 0 || *time > 0x7FFFFFFF) return fail("bad time '" + tokens[3] + "'");
      record.time = *time;
      for (size_t i = 4; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        // May stand anywhere among the payload bytes. The limit is what 13 bits hold.
        if (token.rfind("length=", 0) == 0) {
          auto value = parse_number(std::string_view(token).substr(7));
          if (!value || *value < 0 || *value > 0x1FFF) return fail("length must be 0-8191");
          record.length = value;
        } else if (token[0] == '"') {
          if (!unquote(token, record.payload, error)) return fail(error);
        } else {
          auto byte = parse_hex_byte(token);
          if (!byte) return fail("bad byte '" + token + "'");
          record.payload.push_back(static_cast<std::uint8_t>(*byte));
        }
      }
      // The payload's size is the default length, so it has to fit the same 13 bits.
      if (record.payload.size() > 0x1FFF) return fail("payload longer than 8191 bytes");
      records.push_back(std::move(record));
    } else {
      return fail("unknown keyword '" + keyword + "'");
    }
  }

  std::vector<std::uint8_t> file(kFileSize, 0);
  long at = ring_start;
  long laid = 0;
  // Wraps at the end of the ring, so a header that starts at 8190 goes on at 0. The count in laid
  // is needed because the position alone can't tell a full ring from an empty one.
  auto put = [&](std::uint8_t byte) {
    file[static_cast<size_t>(at)] = byte;
    at = (at + 1) % kRingSize;
    ++laid;
  };
  for (const Record& record : records) {
    // Six header bytes and the payload rounded up to an even size: 3 payload bytes take 6 + 4 =
    // 10.
    const long footprint = 6 + static_cast<long>((record.payload.size() + 1) / 2 * 2);
    if (laid + footprint > kRingSize) {
      line_no = record.line;
      return fail("the records take more than the 8192 bytes of the ring");
    }
    // The default tail would then stand on the head: an empty ring.
    if (laid + footprint == kRingSize && !tail && head.value_or(ring_start) == ring_start) {
      line_no = record.line;
      return fail("the records fill the ring: its tail would equal its head");
    }
    const long length = record.length.value_or(static_cast<long>(record.payload.size()));
    // Type 1 with length 5 gives 0x2005, stored as 20 05.
    const std::uint16_t word = static_cast<std::uint16_t>(record.type << 13 | length);
    const std::uint32_t time =
        static_cast<std::uint32_t>(record.dir) << 31 | static_cast<std::uint32_t>(record.time);
    put(static_cast<std::uint8_t>(word >> 8));
    put(static_cast<std::uint8_t>(word));
    for (int shift = 24; shift >= 0; shift -= 8) put(static_cast<std::uint8_t>(time >> shift));
    for (std::uint8_t byte : record.payload) put(byte);
    // The filler is laid but not counted in the length.
    if (record.payload.size() % 2 != 0) put(0);
  }
  for (const Poke& poke : pokes) {
    for (size_t i = 0; i < poke.bytes.size(); ++i) {
      const long offset = poke.offset + static_cast<long>(i);
      // The part of a poke that runs past the end of the file is dropped.
      if (offset >= kFileSize) break;
      file[static_cast<size_t>(offset)] = poke.bytes[i];
    }
  }
  const long head_value = head.value_or(ring_start);
  // By default the tail is the position after the last record laid; with no records it equals the
  // default head.
  const long tail_value = tail.value_or(at);
  file[8196] = static_cast<std::uint8_t>(head_value >> 8);
  file[8197] = static_cast<std::uint8_t>(head_value);
  file[8198] = static_cast<std::uint8_t>(tail_value >> 8);
  file[8199] = static_cast<std::uint8_t>(tail_value);
  // Done after head and tail are written, so a small size cuts those off as well.
  if (size) file.resize(static_cast<size_t>(*size));
  result.file = std::move(file);
  return result;
}

}  // namespace kovpc::describe
