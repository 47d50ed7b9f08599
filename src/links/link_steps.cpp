#include "links/link_steps.h"

#include <map>
#include <optional>
#include <utility>

#include "capture/record_types.h"

namespace kovpc {

namespace {

// One data link, both ways: the N(S) each way expects next, whether the
// link is set up, and what its last set-up or clearing command waits for.
struct Link {
  std::optional<std::uint8_t> expected[2];
  bool established = false;
  enum class Waiting : std::uint8_t { nothing, set_up, clearing } waiting = Waiting::nothing;
};

LinkStep sequence(Link& link, int way, std::uint8_t ns, int modulus) {
  LinkStep step;
  std::optional<std::uint8_t>& expected = link.expected[way];
  if (!expected) {
    expected = static_cast<std::uint8_t>((ns + 1) % modulus);
    return step;
  }
  step.expected = *expected;
  // The distance round the modulus: with modulus 8, 6 expected and N(S) 1, (1 - 6 + 8) % 8 = 3, so
  // 6, 7 and 0 are missing. Half the modulus or more means behind: N(S) 5 gives 7, a repeat, and
  // the expected number stays.
  const int ahead = (ns - *expected + modulus) % modulus;
  if (ahead >= modulus / 2) {
    step.send = SendStep::again;
    return step;
  }
  step.send = ahead == 0 ? SendStep::next : SendStep::ahead;
  step.missing = static_cast<std::uint8_t>(ahead);
  expected = static_cast<std::uint8_t>((ns + 1) % modulus);
  return step;
}

LinkStep unnumbered(Link& link, Unnumbered command, Unnumbered set_up) {
  LinkStep step;
  if (command == set_up) {
    step.reset = link.established && link.waiting != Link::Waiting::set_up;
    link.waiting = Link::Waiting::set_up;
    return step;
  }
  switch (command) {
    case Unnumbered::disc:
      link.waiting = Link::Waiting::clearing;
      break;
    case Unnumbered::ua:
      if (link.waiting == Link::Waiting::set_up) {
        link.established = true;
        link.expected[0] = 0;
        link.expected[1] = 0;
      } else if (link.waiting == Link::Waiting::clearing) {
        link.established = false;
        link.expected[0].reset();
        link.expected[1].reset();
      }
      link.waiting = Link::Waiting::nothing;
      break;
    case Unnumbered::dm:
      link.established = false;
      link.waiting = Link::Waiting::nothing;
      break;
    default:
      break;
  }
  return step;
}

LinkStep frame_step(Link& link, const RecordFacts& r, int modulus, Unnumbered set_up) {
  const FrameFacts& f = r.frame;
  switch (f.kind) {
    case FrameKind::information: {
      link.established = true;
      if (!f.send_sequence) return {};
      return sequence(link, r.header.direction_bit ? 1 : 0, *f.send_sequence, modulus);
    }
    case FrameKind::unnumbered:
      return unnumbered(link, f.unnumbered, set_up);
    default:
      return {};
  }
}

}  // namespace

std::vector<LinkStep> follow_links(const Analysis& analysis) {
  std::vector<LinkStep> steps(analysis.records.size());
  std::map<std::pair<std::uint8_t, std::uint8_t>, Link> lapd;  // SAPI, TEI
  std::map<std::uint8_t, Link> b_channels;                     // record type
  for (std::size_t k = 0; k < analysis.records.size(); ++k) {
    const RecordFacts& r = analysis.records[k];
    if (!has_whole_control_field(r.frame)) continue;
    const std::uint8_t type = r.header.type;
    if (type == kLapdRecord) {
      steps[k] = frame_step(lapd[{r.frame.sapi, r.frame.tei}], r, 128, Unnumbered::sabme);
    } else if (type >= kX75B1Record && type <= kV120B2Record) {
      const bool x75 = type <= kX75B2Record;
      steps[k] = frame_step(b_channels[type], r, x75 ? 8 : 128,
                            x75 ? Unnumbered::sabm : Unnumbered::sabme);
    }
  }
  return steps;
}

}  // namespace kovpc
