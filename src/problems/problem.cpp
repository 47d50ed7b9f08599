/*
 * Turns each problem kind into the fixed name that stands for it in CSV output. The strings are
 * literals, so the caller may keep the pointer and must not free it.
 */
#include "problems/problem.h"

namespace kovpc {

const char* problem_kind_name(ProblemKind kind) {
  // There is no default case, so compilers that check switches over enums can warn when a new kind
  // has no name here.
  switch (kind) {
    case ProblemKind::sequence_gap:
      return "sequence gap";
    case ProblemKind::frame_repeated:
      return "frame sent again";
    case ProblemKind::reject:
      return "REJ";
    case ProblemKind::frame_reject:
      return "FRMR";
    case ProblemKind::disconnected_mode:
      return "DM";
    case ProblemKind::link_reset:
      return "link reset";
    case ProblemKind::receiver_busy:
      return "RNR";
    case ProblemKind::tei_denied:
      return "TEI denied";
    case ProblemKind::tei_removed:
      return "TEI removed";
    case ProblemKind::tei_check_unanswered:
      return "TEI check unanswered";
    case ProblemKind::setup_repeated:
      return "SETUP repeated";
    case ProblemKind::unexpected_message:
      return "unexpected message";
    case ProblemKind::status_with_cause:
      return "STATUS with cause";
    case ProblemKind::no_release_complete:
      return "no RELEASE COMPLETE";
    case ProblemKind::unknown_message_type:
      return "unknown message type";
    case ProblemKind::ended_early:
      return "ended early";
    case ProblemKind::at_error:
      return "AT ERROR";
    case ProblemKind::dial_without_setup:
      return "dial without SETUP";
  }
  // Reached only by a value that is none of the enumerators; the caller then gets an empty string,
  // not null.
  return "";
}

}  // namespace kovpc
