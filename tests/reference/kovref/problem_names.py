"""Q.931 messages by the names the call ladder gives them (CONNECT ACK,
RELEASE COMPLETE, ...), for the lines of the problem list."""

from .call_messages import ALERTING, CONNECT, CONNECT_ACK

CALL_PROCEEDING, PROGRESS, SETUP_ACK = 0x02, 0x03, 0x0D

NAMES = {
    0x01: "ALERTING", 0x02: "CALL PROCEEDING", 0x03: "PROGRESS", 0x05: "SETUP",
    0x07: "CONNECT", 0x0D: "SETUP ACK", 0x0F: "CONNECT ACK",
    0x20: "USER INFORMATION", 0x21: "SUSPEND REJECT", 0x22: "RESUME REJECT",
    0x25: "SUSPEND", 0x26: "RESUME", 0x2D: "SUSPEND ACK", 0x2E: "RESUME ACK",
    0x45: "DISCONNECT", 0x46: "RESTART", 0x4D: "RELEASE", 0x4E: "RESTART ACK",
    0x5A: "RELEASE COMPLETE", 0x60: "SEGMENT", 0x62: "FACILITY", 0x6E: "NOTIFY",
    0x75: "STATUS ENQUIRY", 0x79: "CONGESTION CONTROL", 0x7B: "INFORMATION",
    0x7D: "STATUS",
}

# The messages of a call's establishment: none may follow its clearing.
ESTABLISHING = (ALERTING, CALL_PROCEEDING, CONNECT, SETUP_ACK, PROGRESS, CONNECT_ACK)


def message_name(mtype, as_decoded=False):
    """The ladder's name; a type without one by its number (`as_decoded`:
    as the decoded text shows it)."""
    return NAMES.get(mtype, ("MT=%d" if as_decoded else "message type %d") % mtype)
