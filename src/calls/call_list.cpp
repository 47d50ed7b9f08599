#include "calls/call_list.h"

#include <algorithm>
#include <map>

#include "calls/at_dialogue.h"
#include "capture/record_types.h"
#include "links/link_steps.h"
#include "q931/message_types.h"

namespace kovpc {

namespace {

// Cause values by what they say of a call that was never answered.
constexpr std::uint8_t kUserBusy = 17;
constexpr std::uint8_t kNoUserResponding = 18;
constexpr std::uint8_t kNoAnswer = 19;
constexpr std::uint8_t kCallRejected = 21;
constexpr std::uint8_t kNormalClearing = 16;
constexpr std::uint8_t kNormalUnspecified = 31;
constexpr std::uint8_t kIncompatibleDestination = 88;

// Restart classes.
constexpr std::uint8_t kIndicatedChannels = 0;

struct Message {
  std::uint16_t record;
  const RecordFacts& facts;
  const MessageFacts& q931;
  std::uint8_t type;
  bool from_network;
};

bool is_clearing(std::uint8_t type) {
  return type == kDisconnect || type == kRelease || type == kReleaseComplete;
}

// The B channel a channel identification names on a basic-rate interface:
// 1, 2, or 0 for none, any or another interface.
std::uint8_t basic_rate_channel(const ChannelIdentification& channel) {
  if (channel.other_interface) return 0;
  return channel.selection == 1 || channel.selection == 2 ? channel.selection : 0;
}

bool names_a_channel(const ChannelIdentification& channel) {
  if (channel.other_interface) return channel.number.has_value();
  return channel.selection == 1 || channel.selection == 2;
}

class CallFinder {
 public:
  explicit CallFinder(const Analysis& analysis)
      : analysis_(analysis), links_(follow_links(analysis)) {
    list_.call_of_record.assign(analysis.records.size(), 0);
  }

  CallList run() {
    for (std::uint16_t k = 0; k < analysis_.records.size(); ++k) {
      const RecordFacts& r = analysis_.records[k];
      if (r.header.type != kLapdRecord) continue;
      // An I frame sent again carries a message layer 3 has had.
      if (links_[k].send == SendStep::again) continue;
      if (!r.message || r.frame.sapi != 0) continue;
      const MessageFacts& q931 = *r.message;
      if (!q931.message_type || q931.discriminator != kQ931Discriminator) continue;
      const Message m{k, r, q931, *q931.message_type, r.header.direction_bit};
      if (!q931.call_reference.known()) continue;  // dummy, or a length not understood
      if (q931.call_reference.value == 0) {
        // The global reference: a RESTART ends calls; the rest concern none.
        if (m.type == kRestart) restart(m);
        continue;
      }
      message(m);
    }
    for (Call& call : list_.calls) finish(call);
    pair_at_dialogue();
    return std::move(list_);
  }

 private:
  bool network_reference(const Message& m) const {
    return m.from_network != m.q931.call_reference.flag;
  }

  bool same_reference(const Call& call, const Message& m) const {
    return call.network_reference == network_reference(m) &&
           call.reference == m.q931.call_reference.value &&
           call.reference_length == m.q931.call_reference.length;
  }

  // The open call of the message's reference: on its TEI, or offered to every
  // terminal with a reference the network chose.
  Call* open_call(const Message& m) {
    Call* broadcast = nullptr;
    for (const std::size_t i : open_) {
      Call& call = list_.calls[i];
      if (!same_reference(call, m)) continue;
      if (call.tei == m.facts.frame.tei) return &call;
      if (call.tei == kGroupTei && call.network_reference) broadcast = &call;
    }
    return broadcast;
  }

  // The last call of the reference that its RELEASE COMPLETE ended.
  Call* released_call(const Message& m) {
    for (auto it = list_.calls.rbegin(); it != list_.calls.rend(); ++it) {
      if (!same_reference(*it, m)) continue;
      if (it->tei != m.facts.frame.tei && it->tei != kGroupTei) continue;
      return it->release_complete ? &*it : nullptr;
    }
    return nullptr;
  }

  Call& begin_call(const Message& m) {
    Call call;
    call.number = static_cast<std::uint16_t>(list_.calls.size() + 1);
    call.tei = m.facts.frame.tei;
    call.network_reference = network_reference(m);
    call.reference = m.q931.call_reference.value;
    call.reference_length = m.q931.call_reference.length;
    call.began_before_capture = m.type != kSetup;
    list_.calls.push_back(std::move(call));
    open_.push_back(list_.calls.size() - 1);
    return list_.calls.back();
  }

  void close(const Call& call) {
    const auto index = static_cast<std::size_t>(&call - list_.calls.data());
    open_.erase(std::remove(open_.begin(), open_.end(), index), open_.end());
  }

  // Only SETUPs from the side that sent the first: nobody answered yet.
  bool unanswered(const Call& call) const {
    for (const std::uint16_t k : call.messages) {
      const RecordFacts& r = analysis_.records[k];
      if (*r.message->message_type != kSetup) return false;
    }
    return call.setup.has_value();
  }

  void message(const Message& m) {
    Call* call = open_call(m);
    if (m.type == kSetup && call != nullptr && !unanswered(*call)) {
      // A new call on a reference whose call never ended.
      close(*call);
      call = nullptr;
    }
    if (call == nullptr && m.type != kSetup) {
      if (Call* released = released_call(m)) {
        released->after_release.push_back(m.record);
        add(*released, m);
        return;
      }
    }
    if (call == nullptr) call = &begin_call(m);
    add(*call, m);
    update(*call, m);
  }

  void add(Call& call, const Message& m) {
    call.messages.push_back(m.record);
    list_.call_of_record[m.record] = call.number;
  }

  // A call offered to every terminal is answered on the TEIs of the
  // terminals that take it up, each a branch of its own. The clearing of a
  // branch that did not win the call (or, before an answer, while another
  // still runs) is that branch's and not the call's.
  struct Branches {
    std::vector<std::uint8_t> live;
    std::optional<std::uint8_t> selected;
  };

  bool clears_only_a_branch(const Call& call, const Message& m) {
    if (call.tei != kGroupTei) return false;
    const std::uint8_t tei = m.facts.frame.tei;
    if (tei == kGroupTei) return false;
    Branches& b = branches_[call.number];
    if (!is_clearing(m.type)) {
      if (std::find(b.live.begin(), b.live.end(), tei) == b.live.end()) b.live.push_back(tei);
      if (m.type == kConnect || m.type == kConnectAcknowledge) b.selected = tei;
      return false;
    }
    if (b.selected) return *b.selected != tei;
    if (m.type == kReleaseComplete) {
      b.live.erase(std::remove(b.live.begin(), b.live.end(), tei), b.live.end());
    }
    const bool others = std::any_of(b.live.begin(), b.live.end(),
                                    [tei](std::uint8_t other) { return other != tei; });
    return others;
  }

  void update(Call& call, const Message& m) {
    const MessageFacts& q = m.q931;
    if (clears_only_a_branch(call, m)) return;
    switch (m.type) {
      case kSetup:
        ++call.setups;
        if (!call.setup) call.setup = m.record;
        break;
      case kAlerting:
        if (!call.alerting) call.alerting = m.record;
        break;
      case kConnect:
        if (!call.connect) call.connect = m.record;
        break;
      default:
        break;
    }
    if (is_clearing(m.type)) {
      if (!call.clearing) call.clearing = m.record;
      if (q.cause && !call.cause) call.cause = q.cause;
    }
    if (q.called && call.called.empty()) call.called = q.called->digits;
    if (q.calling && call.calling.empty()) call.calling = q.calling->digits;
    if (q.transfer_capability && !call.bearer) call.bearer = q.transfer_capability;
    // The channel the call got: the last one named before it was connected.
    if (q.channel && !call.connect.has_value()) {
      if (!call.channel || names_a_channel(*q.channel) || !names_a_channel(*call.channel)) {
        call.channel = q.channel;
      }
    }
    if (q.channel && call.connect == m.record && names_a_channel(*q.channel)) {
      call.channel = q.channel;
    }
    if (m.type == kReleaseComplete) {
      call.release_complete = m.record;
      close(call);
    }
  }

  void restart(const Message& m) {
    const bool all = !m.q931.restart_class || *m.q931.restart_class != kIndicatedChannels;
    const std::uint8_t channel = m.q931.channel ? basic_rate_channel(*m.q931.channel) : 0;
    const std::vector<std::size_t> open = open_;
    for (const std::size_t i : open) {
      Call& call = list_.calls[i];
      const std::uint8_t own = call.channel ? basic_rate_channel(*call.channel) : 0;
      if (!all && (channel == 0 || own != channel)) continue;
      call.restart = m.record;
      call.ended_by_restart = true;
      close(call);
    }
  }

  std::uint32_t time_of(std::uint16_t record) const {
    return analysis_.records[record].header.time;
  }
  // Hundredths from one record to a later one; 0 when the clock went back.
  std::uint32_t elapsed(std::uint16_t from, std::uint16_t to) const {
    return time_of(to) >= time_of(from) ? time_of(to) - time_of(from) : 0;
  }
  bool sent_by_network(std::uint16_t record) const {
    return analysis_.records[record].header.direction_bit;
  }

  void finish(Call& call) {
    call.direction = call.network_reference ? CallDirection::incoming : CallDirection::outgoing;
    call.b_channel = call.channel ? basic_rate_channel(*call.channel) : 0;
    call.start = time_of(call.messages.front());
    call.end = time_of(call.messages.back());
    const bool still_open =
        std::find(open_.begin(), open_.end(),
                  static_cast<std::size_t>(&call - list_.calls.data())) != open_.end();
    if (!call.release_complete && !call.restart) {
      if (call.clearing) {
        call.no_release_complete = true;
      } else if (still_open) {
        call.open_at_end = true;
      } else {
        call.no_release_complete = true;  // a new SETUP took its reference
      }
    }
    if (call.clearing) {
      call.cleared_by = sent_by_network(*call.clearing) ? Side::network : Side::terminal;
    } else if (call.restart) {
      call.cleared_by = sent_by_network(*call.restart) ? Side::network : Side::terminal;
    }
    if (call.setup && call.connect) {
      call.setup_to_connect = elapsed(*call.setup, *call.connect);
    }
    if (call.connect) {
      const std::uint16_t until = call.clearing  ? *call.clearing
                                  : call.restart ? *call.restart
                                                 : last_record();
      call.connected_for = elapsed(*call.connect, until);
      count_traffic(call, *call.connect, until);
    }
    call.outcome = outcome_of(call);
  }

  std::uint16_t last_record() const {
    return static_cast<std::uint16_t>(analysis_.records.size() - 1);
  }

  Outcome outcome_of(const Call& call) const {
    if (call.connect) return Outcome::answered;
    if (!call.clearing && !call.restart) return Outcome::open;
    if (call.restart && !call.clearing) return Outcome::failed;
    const std::uint8_t cause = call.cause ? call.cause->value : 0;
    switch (cause) {
      case kUserBusy:
        return Outcome::busy;
      case kNoUserResponding:
      case kNoAnswer:
        return Outcome::no_answer;
      case kCallRejected:
      case kIncompatibleDestination:
        return Outcome::rejected;
      case kNormalClearing:
      case kNormalUnspecified: {
        // Cleared in the normal way before an answer: the calling side gave
        // up waiting, or the called side turned the call down.
        const Side calling =
            call.direction == CallDirection::outgoing ? Side::terminal : Side::network;
        return call.cleared_by == calling ? Outcome::no_answer : Outcome::rejected;
      }
      default:
        return Outcome::failed;
    }
  }

  // The frames on the call's B channel from its CONNECT to its clearing.
  void count_traffic(Call& call, std::uint16_t from, std::uint16_t until) {
    if (call.b_channel == 0) return;
    call.traffic_from = from;
    call.traffic_until = until;
    const std::uint8_t x75 = call.b_channel == 1 ? kX75B1Record : kX75B2Record;
    const std::uint8_t v120 = call.b_channel == 1 ? kV120B1Record : kV120B2Record;
    for (std::uint16_t k = from; k <= until && k < analysis_.records.size(); ++k) {
      const RecordFacts& r = analysis_.records[k];
      if (r.header.type != x75 && r.header.type != v120) continue;
      (r.header.type == x75 ? call.traffic.x75 : call.traffic.v120) = true;
      if (sent_by_adapter(r.header.type, r.header.direction_bit)) {
        ++call.traffic.frames_sent;
        call.traffic.bytes_sent += r.header.length;
      } else {
        ++call.traffic.frames_received;
        call.traffic.bytes_received += r.header.length;
      }
      if (r.frame.kind == FrameKind::unnumbered && r.frame.unnumbered != Unnumbered::ui &&
          r.frame.unnumbered != Unnumbered::xid && r.frame.unnumbered != Unnumbered::other) {
        call.traffic.link_records.push_back(k);
      }
    }
  }

  // The AT command that began (ATD) or answered (ATA) each call, and the
  // adapter's first final result code after it: a dialling command is the
  // last one before an outgoing call's SETUP with no result between them; an
  // answer the first ATA after an incoming call's SETUP, before its end.
  void pair_at_dialogue() {
    const std::vector<AtEvent> events = at_events(analysis_.records);
    std::vector<bool> used(events.size(), false);
    for (Call& call : list_.calls) {
      if (!call.setup) continue;
      std::optional<std::size_t> command;
      if (call.direction == CallDirection::outgoing) {
        for (std::size_t i = events.size(); i-- > 0;) {
          if (events[i].record >= *call.setup) continue;
          if (events[i].kind == AtEventKind::final_result) break;
          if (events[i].kind == AtEventKind::dial && !used[i]) {
            command = i;
            break;
          }
        }
      } else {
        const std::uint16_t end = call.messages.back();
        for (std::size_t i = 0; i < events.size(); ++i) {
          if (events[i].record <= *call.setup || events[i].record > end) continue;
          if (events[i].kind == AtEventKind::answer && !used[i]) {
            command = i;
            break;
          }
        }
      }
      if (!command) continue;
      used[*command] = true;
      call.at_command_record = events[*command].record;
      call.at_command = events[*command].text;
      for (std::size_t i = *command + 1; i < events.size(); ++i) {
        if (events[i].kind != AtEventKind::final_result || used[i]) continue;
        used[i] = true;
        call.at_result_record = events[i].record;
        call.at_result = events[i].text;
        break;
      }
    }
    // The AT records of each call's span, but those another call paired.
    for (Call& call : list_.calls) {
      const std::uint16_t first =
          std::min<std::uint16_t>(call.messages.front(), call.at_command_record.value_or(0xFFFF));
      const std::uint16_t last =
          std::max<std::uint16_t>(call.messages.back(), call.at_result_record.value_or(0));
      for (std::size_t i = 0; i < events.size(); ++i) {
        const std::uint16_t record = events[i].record;
        if (record < first || record > last) continue;
        const bool own = record == call.at_command_record || record == call.at_result_record;
        if (used[i] && !own) continue;
        if (call.at_records.empty() || call.at_records.back() != record) {
          call.at_records.push_back(record);
        }
      }
      if (call.at_command_record) {
        call.start = std::min(call.start, time_of(*call.at_command_record));
      }
      gather_records(call);
    }
  }

  void gather_records(Call& call) const {
    std::vector<std::uint16_t>& records = call.records;
    records = call.messages;
    records.insert(records.end(), call.at_records.begin(), call.at_records.end());
    if (call.restart) records.push_back(*call.restart);
    if (call.traffic.x75 || call.traffic.v120) {
      const std::uint8_t channel = static_cast<std::uint8_t>(call.b_channel - 1);
      for (std::uint16_t k = call.traffic_from; k <= call.traffic_until; ++k) {
        const std::uint8_t type = analysis_.records[k].header.type;
        if (type >= kX75B1Record && type <= kV120B2Record && (type - kX75B1Record) % 2 == channel) {
          records.push_back(k);
        }
      }
    }
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
  }

  const Analysis& analysis_;
  CallList list_;
  std::vector<std::size_t> open_;               // the calls not ended yet
  std::map<std::uint16_t, Branches> branches_;  // by call number
  const std::vector<LinkStep> links_;
};

}  // namespace

CallList find_calls(const Analysis& analysis) {
  return CallFinder(analysis).run();
}

}  // namespace kovpc
