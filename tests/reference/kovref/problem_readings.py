"""The places where the description of the problem list read two ways, and
how each was settled. `readings` (a set of the names below) reads the named
places the second way; the reference follows the settled readings
(SETTLED). The comparison would use OPEN to tell a difference that only a
place still open explains from a fault, and none is open now.

Each entry of READINGS: name -> (the first reading, the second reading).
"""

CALL_HOLDS_ITS_RECORDS = "call-holds-its-records"
MESSAGE_NEEDS_AN_OCTET = "message-needs-an-octet"
Q931_ON_SAPI_0_ONLY = "q931-on-sapi-0-only"
LINK_PROBLEMS_ON_THEIR_LINK = "link-problems-on-their-link"
NO_TEI_IS_TEI_0 = "no-tei-is-tei-0"
HALF_A_CONTROL_FIELD = "half-a-control-field"
UNNAMED_TYPE_AS_DECODED = "unnamed-type-as-decoded"
ERROR_IN_CAPITALS = "error-in-capitals"
PAST_THE_TAIL_ENDS_EARLY = "past-the-tail-ends-early"
TEI_MESSAGE_NEEDS_ITS_ACTION_INDICATOR = "tei-message-needs-its-action-indicator"

READINGS = {
    CALL_HOLDS_ITS_RECORDS: (
        "the record a call is named for (the call column) is one of its "
        "messages: a call is the Q.931 messages of its reference",
        "a call also holds its AT command and result, its B channel's "
        "frames from its CONNECT to its clearing and the RESTART that ended it"),
    MESSAGE_NEEDS_AN_OCTET: (
        "a Q.931 message was begun in a record whose frame the decoder "
        "hands to layer 3 (an I frame, a UI frame on SAPI 0), even with no "
        "octet of it",
        "a message was begun only when the record has at least one of its "
        "octets"),
    Q931_ON_SAPI_0_ONLY: (
        "any message layer 3 decodes counts for the unknown types and "
        "STATUS: I frames of every SAPI",
        "only the messages of SAPI 0 (call control) count"),
    LINK_PROBLEMS_ON_THEIR_LINK: (
        "a data-link problem on a LAPD record of a call is where the call "
        "is, with its number, as every problem of such a record",
        "a data-link problem is where its link is (D, TEI and side), with no "
        "call"),
    NO_TEI_IS_TEI_0: (
        "a LAPD record too short for its TEI is where its side is: D TE, D NT",
        "it is on TEI 0: D 0 TE, D 0 NT"),
    HALF_A_CONTROL_FIELD: (
        "a frame of modulo 128 cut inside its two-octet control field is no "
        "frame (an I frame without its N(R), a supervisory frame without it)",
        "as kovdump reads it: a supervisory frame is what its first octet "
        "says, its N(R) read as 0; a V.120 I frame's N(S) counts; a LAPD I "
        "frame's does not, but the frame sets its link up"),
    TEI_MESSAGE_NEEDS_ITS_ACTION_INDICATOR: (
        "an identity denied is one as soon as its message type is there",
        "only a whole TEI management message (up to its action indicator) "
        "counts"),
    UNNAMED_TYPE_AS_DECODED: (
        "a message type the ladder has no name for is called by its "
        "number: message type 51",
        "as the decoded text shows it: MT=51"),
    ERROR_IN_CAPITALS: (
        "a final result ERROR is one the call list reads as ERROR: the word "
        "in any case, or its number 4 after ATV0",
        "only the word as written, ERROR, and 4"),
    PAST_THE_TAIL_ENDS_EARLY: (
        "a record that runs past the tail ends early where its decoded text "
        "says so: the reference decoder reads the octets up to the tail and "
        "ends early only where it needs more",
        "a record that runs past the tail lacks octets it announces: it "
        "ended early, whatever its kind"),
}

# Settled. The second reading of:
# - link-problems-on-their-link: a data-link problem belongs to its link (D,
#   TEI and side), whatever record carries it; the record leads to its call;
# - unnamed-type-as-decoded: a message type without a name reads as the
#   decoded text shows it (MT=51), so the two can be found side by side;
# - past-the-tail-ends-early: a record that runs past the tail lacks octets
#   it announces, and says so, whatever its decoded text can still show;
# - tei-message-needs-its-action-indicator: a TEI management message counts
#   when it is whole, up to the action indicator that names the TEI.
# The first reading of the others: a frame cut inside its two-octet control
# field is no frame, a record too short for its TEI names no TEI (D TE),
# ERROR counts in any case of letters as the call list reads it, a message
# is begun with its protocol discriminator's frame, any SAPI's messages
# count, and a call's records are its messages.
SETTLED = frozenset({LINK_PROBLEMS_ON_THEIR_LINK, UNNAMED_TYPE_AS_DECODED,
                     PAST_THE_TAIL_ENDS_EARLY, TEI_MESSAGE_NEEDS_ITS_ACTION_INDICATOR})
OPEN = {}
