// The two ends of kovdump: the capture it reads and the target it writes,
// each a named file or, given as "-", a standard stream.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kovdump {

struct End {
  std::string name;  // as given on the command line
  int standard_fd;   // the stream "-" stands for: standard input or output

  bool is_standard() const;
  // For messages: the file's name, or "standard input" / "standard output".
  std::string shown() const;
  // The end is the standard stream, and that is a terminal.
  bool on_terminal() const;
};

End capture_end(const std::string& name);
End output_end(const std::string& name);

// Whether A and B are the same regular file, however named: the same device
// and inode (a hard link, a symbolic link, a redirected stream).
bool same_file(const End& a, const End& b);

// Writes BYTES to standard output; 0, or the errno value of the failure.
int write_standard_output(std::span<const std::uint8_t> bytes);

}  // namespace kovdump
