/*
 * Builds the text lines that the element decoders share. Each piece is written at a fixed column
 * of the line under construction, and finish_line closes that line. An octet number therefore has
 * to be put before the first line of its octet; the lines after it carry none. The functions for
 * runs of octets take their data from the reader, first asking how many of the wanted octets are
 * there and reading no more than that.
 */
#include "q931/element_lines.h"

namespace kovpc {

void octet_number(LineWriter& out, std::string_view number) {
  out.put_text(kOctetCol, number);
}

void bit_map(LineWriter& out, std::uint8_t mask, std::uint8_t octet) {
  char bits[8];
  for (int i = 0; i < 8; ++i) {
    const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> i);
    if (mask == 0) {
      bits[i] = '*';
    } else if ((mask & bit) == 0) {
      bits[i] = '-';
    } else {
      bits[i] = (octet & bit) != 0 ? '1' : '0';
    }
  }
  out.put_text(kBitsCol, std::string_view(bits, 8));
}

void field_line(LineWriter& out, std::uint8_t mask, std::uint8_t octet, std::string_view label,
                std::string_view text, std::uint8_t end) {
  bit_map(out, mask, octet);
  out.put_text(kLabelCol, label);
  const std::uint8_t after = out.put_text(kValueCol, text);
  // kAfterText is 0, so it can't double as a real end column; any other value fixes the end
  // whatever the length of the text.
  out.finish_line(end == kAfterText ? after : end);
}

void number_line(LineWriter& out, std::uint8_t mask, std::uint8_t octet, std::string_view label,
                 std::uint16_t value) {
  bit_map(out, mask, octet);
  out.put_text(kLabelCol, label);
  out.put_decimal(kValueCol, value, 3);
  out.finish_line(kValueCol + 3);
}

void flag_line(LineWriter& out, const FlagLine& flag, std::uint8_t octet) {
  field_line(out, flag.mask, octet, flag.label, (octet & flag.mask) != 0 ? flag.set : flag.clear,
             flag.end);
}

namespace {

// Indexed by the field's value. A two-bit mask such as 0x60 reaches only the first four texts; the
// last one serves wider fields.
constexpr const char* kCodingStandards[] = {
    "CCITT coding standard",
    "reserved for international std.",
    "national standards",
    "network standards on network side",
    "reserved",
};

constexpr std::uint8_t kHexWidth = 5;  // "0x", two digits, a blank
constexpr std::uint8_t kHexPerRow = 5;
// Five cells of 5 columns from column 40 give 40 + 25 = 65.
constexpr std::uint8_t kFullRowEnd = 65;
constexpr std::uint8_t kPartRowEnd = 76;

}  // namespace

void extension_line(LineWriter& out, std::uint8_t octet) {
  // The texts end at columns of their own.
  const bool last = (octet & 0x80) != 0;
  field_line(out, 0x80, octet, "Extension bit       :", last ? "not continued" : "continued",
             last ? 53 : 49);
}

void spare_line(LineWriter& out, std::uint8_t mask, std::uint8_t octet) {
  bit_map(out, mask, octet);
  out.finish_line(out.put_text(kLabelCol, "Spare"));
}

void coding_standard_line(LineWriter& out, std::uint8_t mask, std::uint8_t octet) {
  constexpr std::uint8_t kLast = std::size(kCodingStandards) - 1;
  std::uint8_t value = field_value(mask, octet);
  // Keeps the index inside the table: a three-bit field holding 6 is shown with the text of entry
  // 4.
  if (value > kLast) value = kLast;
  field_line(out, mask, octet, "Coding standard     :", kCodingStandards[value]);
}

void pass_over(Reader& in, std::uint16_t count, std::string* collected) {
  // The count is cut to what is there before the loop, and a shortfall is not reported here,
  // unlike in hex_rows and character_run.
  for (std::uint16_t n = in.octets_there(count); n > 0; --n) {
    const std::uint8_t octet = in.next_octet();
    if (collected != nullptr) collected->push_back(static_cast<char>(octet));
  }
}

void hex_rows(Reader& in, LineWriter& out, std::uint16_t count, const HexRows& rows) {
  const std::uint16_t there = in.octets_there(count);
  std::string_view label = rows.label;
  const auto begin_row = [&] {
    bit_map(out, 0, 0);
    out.put_text(kLabelCol, label);
    label = rows.next_label;
  };
  std::uint8_t in_row = 0;
  bool row_begun = false;
  if (rows.eager) {
    begin_row();
    row_begun = true;
  }
  for (std::uint16_t i = 0; i < there; ++i) {
    if (!row_begun) {
      begin_row();
      row_begun = true;
    }
    // The third octet of a row has in_row 2 and lands at column 40 + 2 * 5 = 50.
    out.put_hex(static_cast<std::uint8_t>(kValueCol + in_row * kHexWidth), in.next_octet());
    if (++in_row == kHexPerRow) {
      out.finish_line(kFullRowEnd);
      in_row = 0;
      row_begun = false;
      if (rows.eager) {
        begin_row();
        row_begun = true;
      }
    }
  }
  // Closes a part-filled row, or the empty one an eager run has open: five eager octets give a
  // full row and then an empty one.
  if (row_begun) out.finish_line(kPartRowEnd);
  // Comes last so that the octets that are there stand on finished lines before the element ends
  // early.
  if (there < count) in.ran_out();
}

void character_run(Reader& in, LineWriter& out, std::uint16_t count, const CharacterRun& run) {
  const std::uint16_t there = in.octets_there(count);
  const std::uint8_t first_col = run.brackets ? kValueCol + 1 : kValueCol;
  std::uint8_t col = first_col;
  const auto begin_line = [&](std::string_view label, bool with_bit_map) {
    if (with_bit_map) bit_map(out, 0, 0);
    out.put_text(kLabelCol, label);
    if (run.brackets) out.put_char(kValueCol, '[');
    col = first_col;
  };
  const auto end_line = [&] {
    // Advancing col past the bracket makes a line without a fixed end include it.
    if (run.brackets) out.put_char(col++, ']');
    out.finish_line(run.fixed_end != kAfterText ? run.fixed_end : col);
  };
  // Begun before any octet is read, so a run of none still gives one labelled line.
  begin_line(run.label, true);
  for (std::uint16_t i = 0; i < there; ++i) {
    const std::uint8_t octet = in.next_octet();
    // Collects the octet unchanged; only the displayed copy goes through shown_char.
    if (run.collected != nullptr) run.collected->push_back(static_cast<char>(octet));
    out.put_char(col++, shown_char(octet));
    // The line is changed as soon as it is full, not when another character comes: with 20 per
    // line, exactly 20 characters leave a second line with a label and no text.
    if (!run.next_label.empty() && col - first_col == run.per_line) {
      end_line();
      begin_line(run.next_label, run.bit_map_on_next_lines);
    }
  }
  end_line();
  if (there < count) in.ran_out();
}

std::uint8_t bracket_line(Reader& in, LineWriter& out, std::string_view label, std::uint8_t count,
                          std::string* collected) {
  // A count of 25 shows 19 and returns 19, leaving 6 for the caller to deal with. Without a
  // next_label the run can't wrap, so this limit is what bounds the line: characters in columns 41
  // to 59, the closing bracket at 60.
  const std::uint8_t run = count < kBracketRun ? count : kBracketRun;
  character_run(in, out, run, {.label = label, .brackets = true, .collected = collected});
  return run;
}

}  // namespace kovpc
