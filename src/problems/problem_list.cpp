/*
 * Searches an analysed capture for link, TEI, Q.931 and AT problems and returns them in record
 * order. A first pass over the records reports what a single record or its link step shows, and
 * collects the TEI checks still waiting for an answer. Further passes follow the messages of each
 * call and the AT dialogue, which need the finished call list. Findings are gathered in one list
 * through add and sorted at the end.
 */
#include "problems/problem_list.h"

#include <algorithm>
#include <map>
#include <optional>

#include "calls/at_dialogue.h"
#include "calls/call_words.h"
#include "capture/record_types.h"
#include "links/link_steps.h"
#include "q931/message_types.h"

namespace kovpc {

namespace {

// A STATUS with this cause is the normal answer to a STATUS ENQUIRY, so it is not reported.
constexpr std::uint8_t kResponseToStatusEnquiry = 30;
// A call is released within T308 (4 s) of its RELEASE; a capture that goes
// on longer without the RELEASE COMPLETE shows that it never came.
constexpr std::uint32_t kReleaseWait = 400;

// TEI management message types.
constexpr std::uint8_t kTeiDenied = 3;
constexpr std::uint8_t kTeiCheckRequest = 4;
constexpr std::uint8_t kTeiCheckResponse = 5;
constexpr std::uint8_t kTeiRemove = 6;

// Works for one run: the findings and open TEI checks build up in members, and run moves the list
// out at its end. It keeps references to the analysis and the calls, so both must outlive it.
class ProblemFinder {
 public:
  ProblemFinder(const Analysis& analysis, const CallList& calls)
      : analysis_(analysis), calls_(calls), links_(follow_links(analysis)) {}

  std::vector<Problem> run() {
    // Record numbers are 16 bits wide here and in Problem, so the analysis must hold at most 65535
    // records for this loop to end.
    for (std::uint16_t k = 0; k < analysis_.records.size(); ++k) record(k);
    // What is left after the last record was never answered; each check is reported on its
    // request.
    for (const auto& [tei, record] : tei_checks_) {
      add(record, ProblemKind::tei_check_unanswered, "D " + std::to_string(kGroupTei) + " NT",
          "TEI check of " + std::string(tei == kGroupTei ? "all TEIs" : std::to_string(tei)) +
              " got no answer");
    }
    for (const Call& call : calls_.calls) call_problems(call);
    at_problems();
    // The passes add out of record order. The stable sort keeps problems of the same record in the
    // order they were found.
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const Problem& a, const Problem& b) { return a.record < b.record; });
    // A member is not moved by a plain return, so without std::move the whole list would be
    // copied.
    return std::move(problems_);
  }

 private:
  void add(std::uint16_t record, ProblemKind kind, std::string channel, std::string text,
           std::uint16_t call = 0) {
    problems_.push_back({record, kind, std::move(channel), std::move(text), call});
  }

  // --- the data links ---------------------------------------------------------

  void record(std::uint16_t k) {
    const RecordFacts& r = analysis_.records[k];
    const std::uint8_t type = r.header.type;
    // Comes before the control field checks, so a record too short for them is still reported.
    if (r.ended_early) ended_early(k, r);
    if (type == kLapdRecord) {
      if (!has_whole_control_field(r.frame)) return;
      link_frame(k, r, d_link_of(r));
      if (r.tei) tei_management(k, r);
      if (r.message) q931_message(k, r);
    } else if (type >= kX75B1Record && type <= kV120B2Record) {
      if (!has_whole_control_field(r.frame)) return;
      // Counts on the four record types alternating B1 and B2 from kX75B1Record: offsets 0 and 2
      // give channel 1, offsets 1 and 3 give channel 2.
      const int channel_number = (type - kX75B1Record) % 2 + 1;
      link_frame(k, r, "B" + std::to_string(channel_number) +
                           (sent_by_adapter(type, r.header.direction_bit) ? " Tx" : " Rx"));
    }
  }

  void link_frame(std::uint16_t k, const RecordFacts& r, const std::string& channel) {
    const FrameFacts& f = r.frame;
    // links_ runs parallel to the records, so the record number is also the index of its step.
    const LinkStep& step = links_[k];
    // The steps again and ahead must come only with frames that carry an N(S), as both cases read
    // it unchecked. For example, N(S) 5 with 3 expected and 2 missing gives "N(S) 5, expected 3: 2
    // frames missing".
    switch (step.send) {
      case SendStep::again:
        add(k, ProblemKind::frame_repeated, channel,
            "N(S) " + std::to_string(*f.send_sequence) + " again (expected " +
                std::to_string(step.expected) + "): frame sent again");
        break;
      case SendStep::ahead:
        add(k, ProblemKind::sequence_gap, channel,
            "N(S) " + std::to_string(*f.send_sequence) + ", expected " +
                std::to_string(step.expected) + ": " + std::to_string(step.missing) +
                (step.missing == 1 ? " frame" : " frames") + " missing");
        break;
      default:
        break;
    }
    if (step.reset) {
      add(k, ProblemKind::link_reset, channel,
          std::string(f.unnumbered == Unnumbered::sabm ? "SABM" : "SABME") +
              " on a link already set up: the link was reset");
    }
    if (f.kind == FrameKind::supervisory) {
      if (f.supervisory == Supervisory::rej) {
        add(k, ProblemKind::reject, channel,
            "REJ: frames from N(R) " + std::to_string(*f.receive_sequence) +
                " asked for again");
      } else if (f.supervisory == Supervisory::rnr) {
        add(k, ProblemKind::receiver_busy, channel, "RNR: the receiver cannot take frames");
      }
    } else if (f.kind == FrameKind::unnumbered) {
      if (f.unnumbered == Unnumbered::dm) {
        add(k, ProblemKind::disconnected_mode, channel, "DM: the other side's link is not set up");
      } else if (f.unnumbered == Unnumbered::frmr) {
        add(k, ProblemKind::frame_reject, channel, "FRMR: a frame was refused (protocol error)");
      }
    }
  }

  void tei_management(std::uint16_t k, const RecordFacts& r) {
    const TeiFacts& t = *r.tei;
    // The low bit is the extension bit and the TEI is in the seven above it: an octet of 129 gives
    // TEI 64.
    const std::uint8_t tei = t.action_indicator >> 1;
    const std::string channel = d_link_of(r);
    switch (t.message_type) {
      case kTeiDenied:
        add(k, ProblemKind::tei_denied, channel,
            "TEI request denied (reference " + std::to_string(t.reference) + ")");
        break;
      case kTeiRemove:
        add(k, ProblemKind::tei_removed, channel,
            std::string(tei == kGroupTei ? "every TEI" : "TEI " + std::to_string(tei)) +
                " removed by the network");
        break;
      case kTeiCheckRequest:
        // A repeated request keeps the first record, so a check asked several times without an
        // answer is reported once, where it began.
        if (!tei_checks_.contains(tei)) tei_checks_[tei] = k;
        break;
      case kTeiCheckResponse:
        // One answer settles the check of its own TEI and also a check of all TEIs. An open check
        // of another single TEI stays open.
        tei_checks_.erase(tei);
        tei_checks_.erase(kGroupTei);
        break;
      default:
        break;
    }
  }

  // --- Q.931 -------------------------------------------------------------------

  void q931_message(std::uint16_t k, const RecordFacts& r) {
    const MessageFacts& q = *r.message;
    if (!q.message_type || q.discriminator != kQ931Discriminator) return;
    const std::string channel = d_channel_of(k);
    // Without a call list by record the call is 0, meaning none; otherwise the list must have an
    // entry for each record.
    const std::uint16_t call = calls_.call_of_record.empty() ? 0 : calls_.call_of_record[k];
    if (!q.message_type_known) {
      add(k, ProblemKind::unknown_message_type, channel,
          "unknown message type " + std::to_string(*q.message_type), call);
    }
    if (*q.message_type == kStatus && q.cause && q.cause->value != kResponseToStatusEnquiry) {
      add(k, ProblemKind::status_with_cause, channel,
          "STATUS #" + std::to_string(q.cause->value) + " " + cause_in_words(q.cause->value), call);
    }
  }

  std::string d_channel_of(std::uint16_t k) const {
    const std::uint16_t call = calls_.call_of_record.empty() ? 0 : calls_.call_of_record[k];
    // Messages of a call are filed under its number; the TEI and side serve only when the record
    // belongs to no call.
    if (call != 0) return "call " + std::to_string(call);
    return d_link_of(analysis_.records[k]);
  }

  // A LAPD record's link: its TEI (when the record has that octet) and side.
  static std::string d_link_of(const RecordFacts& r) {
    // The direction bit is set on frames from the network side and clear on those from the
    // terminal side.
    const std::string side = r.header.direction_bit ? " NT" : " TE";
    return r.frame.has_tei ? "D " + std::to_string(r.frame.tei) + side : "D" + side;
  }

  void ended_early(std::uint16_t k, const RecordFacts& r) {
    const bool message = r.message.has_value();
    const std::uint16_t call = calls_.call_of_record.empty() ? 0 : calls_.call_of_record[k];
    add(k, ProblemKind::ended_early, channel_of(k, r),
        message ? "message ended early: the record lacks octets it announces"
                : "record ended early: the frame lacks octets",
        call);
  }

  // Where a record belongs: its call, its TEI and side, its B channel and
  // direction, the AT dialogue.
  std::string channel_of(std::uint16_t k, const RecordFacts& r) const {
    const std::uint8_t type = r.header.type;
    if (type == kLapdRecord) return d_channel_of(k);
    if (type == kDteDceRecord) return "AT";
    if (type >= kX75B1Record && type <= kV120B2Record) {
      return "B" + std::to_string((type - kX75B1Record) % 2 + 1) +
             (sent_by_adapter(type, r.header.direction_bit) ? " Tx" : " Rx");
    }
    return "type " + std::to_string(type);
  }

  std::uint8_t message_type(std::uint16_t k) const {
    // Unchecked: k must be a record with a message whose type was read, which call.messages has to
    // guarantee.
    return *analysis_.records[k].message->message_type;
  }

  // The messages a call's state does not allow: those of set-up after the
  // clearing began, a CONNECT ACKNOWLEDGE without CONNECT, a second CONNECT
  // or DISCONNECT, messages after the RELEASE COMPLETE. Each terminal that
  // answers a call offered to all of them is followed on its own.
  void call_problems(const Call& call) {
    const std::string channel = "call " + std::to_string(call.number);
    bool first_setup = true;
    // What one terminal has done so far: the records of its first CONNECT and its first clearing
    // message, and whether a DISCONNECT was seen from the terminal (0) and from the network (1).
    struct Branch {
      std::optional<std::uint16_t> connect, clearing;
      bool disconnected[2] = {false, false};
    };
    std::map<std::uint8_t, Branch> branches;
    for (const std::uint16_t k : call.messages) {
      const RecordFacts& r = analysis_.records[k];
      const std::uint8_t type = message_type(k);
      if (std::find(call.after_release.begin(), call.after_release.end(), k) !=
          call.after_release.end()) {
        add(k, ProblemKind::unexpected_message, channel,
            message_name(type) + " after RELEASE COMPLETE", call.number);
        // Such a message is left out of the branch state, so it is not reported a second time by
        // the checks below.
        continue;
      }
      if (type == kSetup) {
        if (!first_setup) {
          add(k, ProblemKind::setup_repeated, channel,
              "SETUP sent again: no answer to the first in time", call.number);
        }
        first_setup = false;
        // SETUP is handled before a branch is looked up, as it belongs to the call and not to one
        // terminal's answer.
        continue;
      }
      // A call offered to the group TEI gets a branch for each answering TEI, so CONNECTs from TEI
      // 64 and TEI 65 are not taken for a second CONNECT. Any other call has a single branch.
      Branch& b = branches[call.tei == kGroupTei ? r.frame.tei : call.tei];
      const bool establishing = type == kAlerting || type == kCallProceeding || type == kConnect ||
                                type == kSetupAcknowledge || type == kProgress ||
                                type == kConnectAcknowledge;
      // At most one of these three is reported per message, and clearing comes first: a second
      // CONNECT after a DISCONNECT is reported only as coming after the DISCONNECT.
      if (establishing && b.clearing) {
        add(k, ProblemKind::unexpected_message, channel,
            message_name(type) + " after " + message_name(message_type(*b.clearing)), call.number);
      } else if (type == kConnectAcknowledge && !b.connect && call.setup) {
        // Checked only when the call has its SETUP: a capture that starts in the middle of a call
        // may have missed the CONNECT.
        add(k, ProblemKind::unexpected_message, channel, "CONNECT ACK without CONNECT",
            call.number);
      } else if (type == kConnect && b.connect) {
        add(k, ProblemKind::unexpected_message, channel, "second CONNECT", call.number);
      }
      // Noted after the checks, or the first CONNECT would be reported as the second.
      if (type == kConnect && !b.connect) b.connect = k;
      if (type == kDisconnect) {
        // Kept per direction, because both sides may send a DISCONNECT at the same moment; only a
        // repeat from the same side is reported.
        bool& before = b.disconnected[r.header.direction_bit ? 1 : 0];
        if (before)
          add(k, ProblemKind::unexpected_message, channel, "second DISCONNECT", call.number);
        before = true;
      }
      // Only the first clearing message is kept, and later reports name it. It is set after the
      // checks so that they see the state before this message.
      if ((type == kDisconnect || type == kRelease || type == kReleaseComplete) && !b.clearing) {
        b.clearing = k;
      }
    }
    if (call.no_release_complete) {
      const std::uint16_t last = call.messages.back();
      const std::uint32_t end = analysis_.records.back().header.time;
      const std::uint32_t at = analysis_.records[last].header.time;
      // Times are unsigned, so an end before the last message would wrap to a huge wait; the first
      // test rules that out. With the last message at 1000, a capture ending at 1399 gives no
      // report and one ending at 1400 does.
      if (end >= at && end - at >= kReleaseWait) {
        add(last, ProblemKind::no_release_complete, channel,
            call.clearing ? "cleared, but no RELEASE COMPLETE followed"
                          : "a new SETUP took its reference before it was released",
            call.number);
      }
    }
  }

  // --- the AT dialogue -----------------------------------------------------------

  void at_problems() {
    // The dial commands that led to a call; a dial whose record is not among them had no SETUP.
    std::vector<std::uint16_t> paired;
    for (const Call& call : calls_.calls) {
      if (call.at_command_record) paired.push_back(*call.at_command_record);
    }
    // The command a later error is blamed on. A result does not clear it, so a second error
    // without a new command names the same one; it is empty when the error comes before any
    // command.
    std::string last_command;
    for (const AtEvent& event : at_events(analysis_.records)) {
      switch (event.kind) {
        case AtEventKind::dial:
          if (std::find(paired.begin(), paired.end(), event.record) == paired.end()) {
            add(event.record, ProblemKind::dial_without_setup, "AT",
                event.text + ": no SETUP followed, no call was made");
          }
          // Set for paired and unpaired dials alike, so a refused dial can give two problems: no
          // SETUP on its own record and the error on the result's.
          last_command = event.text;
          break;
        case AtEventKind::answer:
        case AtEventKind::hang_up:
        case AtEventKind::other_command:
          last_command = event.text;
          break;
        case AtEventKind::final_result:
          if (is_error_result(event.text)) {
            add(event.record, ProblemKind::at_error, "AT",
                last_command.empty() ? std::string("ERROR: the adapter refused a command")
                                     : "ERROR: the adapter refused " + last_command);
          }
          break;
        case AtEventKind::ring:
          break;
      }
    }
  }

  const Analysis& analysis_;
  const CallList& calls_;
  // Built once in the constructor, since a step depends on the frames before it on the same link.
  const std::vector<LinkStep> links_;
  std::vector<Problem> problems_;
  std::map<std::uint8_t, std::uint16_t> tei_checks_;            // TEI checked, its request
};

}  // namespace

std::vector<Problem> find_problems(const Analysis& analysis, const CallList& calls) {
  return ProblemFinder(analysis, calls).run();
}

}  // namespace kovpc
