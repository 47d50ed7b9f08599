/*
 * Decides whether a record type is shown: it must pass the protocol byte and then the channel
 * byte.
 */
#include "capture/filter.h"

namespace kovpc {

bool passes(const Filter& filter, std::uint8_t type) {
  const RecordType& t = record_type(type);
  const bool known = t.protocol_bit != 0;
  if ((filter.protocols & kAllProtocols) == 0 && (filter.protocols & t.protocol_bit) == 0) {
    return false;
  }
  if ((filter.channels & kAllChannels) != 0) return true;
  // An unknown type gets this far only under ALL protocols; a choice of single channels then hides
  // it.
  if (!known) return false;
  return t.channel_bit == 0 || (filter.channels & t.channel_bit) != 0;
}

}  // namespace kovpc
