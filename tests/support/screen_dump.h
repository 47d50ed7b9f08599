// Reading a console's screen back in tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"

namespace kovtest {

class ScreenDump {
 public:
  explicit ScreenDump(const con::Console& console) : console_(&console) {}

  // Row r (1-based) as text, code page 437 bytes, trailing blanks kept.
  std::string row(int r) const;
  // Columns from..to (1-based, inclusive) of row r.
  std::string cells(int r, int from, int to) const;
  // The attribute bytes of row r as two hex digits per cell, blank-separated.
  std::string attrs(int r, int from = 1, int to = 80) const;
  // Attribute byte of one cell.
  int attr(int col, int r) const;
  // The whole screen, rows numbered, for failure messages.
  std::string dump() const;
  // Every cell of the screen, one line per row (its text, then its
  // attributes), to compare a screen before and after.
  std::string snapshot() const;

 private:
  const con::Console* console_;
};

// Expected attributes in the format of attrs(): runs of (count, attribute).
std::string attr_runs(std::initializer_list<std::pair<int, int>> runs);
// A text with the box-drawing characters written as in UTF-8 (the six of the
// single-line box) turned into code page 437.
std::string cp437(const std::string& utf8);
// The first `rows` lines of a snapshot.
std::string snapshot_rows(const std::string& snap, int rows);
// Fills the whole screen with `ch` in `attribute`, to see what a drawing
// leaves untouched.
void fill_screen(con::Console& console, char ch, int attribute);
// The rows changed since the last call, bit r - 1 for row r.
std::uint64_t take_changed_rows(con::Console& console);

}  // namespace kovtest
