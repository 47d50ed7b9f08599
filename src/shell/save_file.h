// File / Save to File: where the text may go, and the saver's result on the
// status line.
#pragma once

#include <cstdint>
#include <string>

namespace kovpc {

struct Session;

// What Enter in the Save dialog leads to for the name typed.
enum class SaveStep : std::uint8_t {
  write,           // nothing stands under the name (or a directory, which the save refuses)
  ask_to_replace,  // a file stands there: the user says whether it goes
  refuse_capture,  // the file the capture shown was read from
};
SaveStep save_step(Session& session, const std::string& name);

// Writes the analysed text, without record marks, to the file the session
// saves to (save_name) and says how it went on the status line; a failure
// names the file and the reason. With no analysed text nothing is written:
// the status line says why.
void save_analysed_text(Session& session);

// The status line says that the capture's own file is not written over.
void refuse_capture_file(Session& session);
inline constexpr char kCaptureKept[] = "the loaded capture, never overwritten";

}  // namespace kovpc
