"""What the call list takes from a D-channel record: the Q.931 message a
LAPD frame carries (its TEI, call reference and message type) and the values
of the elements a call is made of.

A message cut short is used as far as its octets go: an element gives a
value only when the octets that value needs are there, inside the element's
own length and inside the record; the digits of a number are the ones there
are.

`readings` (see kovref.readings) switches to the other reading of an open
point.
"""

from dataclasses import dataclass
from typing import Optional

from .readings import EMPTY_NUMBER_IS_NONE, FIRST_COMPLETE_OCCURRENCE, SETTLED

SETUP = 0x05
ALERTING = 0x01
CONNECT = 0x07
CONNECT_ACK = 0x0F
DISCONNECT = 0x45
RELEASE = 0x4D
RELEASE_COMPLETE = 0x5A
RESTART = 0x46
CLEARING = (DISCONNECT, RELEASE, RELEASE_COMPLETE)

Q931 = 0x08
SAPI_CALL_CONTROL = 0
BROADCAST_TEI = 127

CALLED_NUMBER = 0x70
CALLING_NUMBER = 0x6C
BEARER_CAPABILITY = 0x04
CAUSE = 0x08
CHANNEL_ID = 0x18
RESTART_INDICATOR = 0x79
ELEMENTS_USED = (CALLED_NUMBER, CALLING_NUMBER, BEARER_CAPABILITY, CAUSE,
                 CHANNEL_ID, RESTART_INDICATOR)


@dataclass(frozen=True)
class Channel:
    """A channel identification as the call list reads it."""
    other_interface: bool
    d_channel: bool
    selection: int            # bits 2-1 of octet 3
    number: Optional[int]     # primary rate: the first channel number

    def names_channel(self):
        if self.other_interface:
            return self.number is not None
        return self.selection in (1, 2)

    def b_channel(self):
        """1 or 2 on a basic interface, else None: the channel whose X.75
        and V.120 records are the call's traffic."""
        if self.other_interface or self.selection not in (1, 2):
            return None
        return self.selection

    def words(self):
        if self.d_channel:
            return "D"
        if self.other_interface:
            if self.number is not None:
                return "ch %d" % self.number
            return "any" if self.selection == 3 else "none"
        return ("none", "B1", "B2", "any")[self.selection]


@dataclass(frozen=True)
class Cause:
    location: int
    value: int


@dataclass
class Message:
    """One Q.931 message with a call reference of one or two octets."""
    record: object            # the capture.Record that carries it
    tei: int
    ref_length: int
    flag: int
    ref: int
    mtype: int
    called: Optional[bytes] = None
    calling: Optional[bytes] = None
    bearer: Optional[int] = None
    cause: Optional[Cause] = None
    channel: Optional[Channel] = None
    restart_class: Optional[int] = None

    @property
    def from_network(self):
        return self.record.direction == 1

    @property
    def network_chose_reference(self):
        # The flag is 0 from the side that chose the reference.
        return self.from_network != (self.flag == 1)

    @property
    def key(self):
        return (self.network_chose_reference, self.ref, self.ref_length)

    @property
    def is_global(self):
        return self.ref == 0


def layer3_start(payload):
    """Offset of the layer-3 message in a SAPI 0 I or UI frame, or None."""
    if len(payload) < 3 or payload[0] >> 2 != SAPI_CALL_CONTROL:
        return None
    control = payload[2]
    if control & 0x01 == 0:
        return 4
    if control & 0xEF == 0x03:
        return 3
    return None


def message_of(rec, readings=SETTLED):
    """The Q.931 message of a LAPD record, or None when it carries none
    with a call reference of one or two octets."""
    if rec.rtype != 0:
        return None
    payload = rec.payload
    start = layer3_start(payload)
    if start is None:
        return None
    msg = payload[start:]
    if len(msg) < 2 or msg[0] != Q931:
        return None
    ref_length = msg[1]
    if ref_length not in (1, 2) or len(msg) < 2 + ref_length + 1:
        return None
    if ref_length == 1:
        flag, ref = msg[2] >> 7, msg[2] & 0x7F
    else:
        flag, ref = msg[2] >> 7, (msg[2] & 0x7F) << 8 | msg[3]
    mtype = msg[2 + ref_length]
    m = Message(rec, payload[1] >> 1, ref_length, flag, ref, mtype)
    for ident, contents in first_elements(msg, 3 + ref_length, readings).items():
        set_value(m, ident, contents, readings)
    return m


def first_elements(msg, pos, readings=SETTLED):
    """identifier -> contents (as far as the record has them) of the first
    occurrence of each element the calls use."""
    found = {}
    while pos < len(msg):
        ident = msg[pos]
        if ident & 0x80:
            pos += 1
            continue
        if pos + 1 >= len(msg):
            break
        length = msg[pos + 1]
        contents = msg[pos + 2:pos + 2 + length]
        if ident in ELEMENTS_USED and ident not in found and counts(ident, contents, readings):
            found[ident] = contents
        pos += 2 + length
    return found


def counts(ident, contents, readings):
    """Whether an occurrence is the one that counts when it is the first:
    always, or in the other reading only when it has the value (a number:
    when it has octet 3)."""
    if FIRST_COMPLETE_OCCURRENCE not in readings:
        return True
    if ident in (CALLED_NUMBER, CALLING_NUMBER):
        return bool(party_number(contents))
    probe = Message(None, 0, 1, 0, 0, 0)
    set_value(probe, ident, contents, readings)
    return any(v is not None for v in (probe.bearer, probe.cause, probe.channel, probe.restart_class))


def set_value(m, ident, contents, readings=SETTLED):
    if ident in (CALLED_NUMBER, CALLING_NUMBER):
        digits = party_number(contents)
        if EMPTY_NUMBER_IS_NONE in readings and not digits:
            digits = None
        setattr(m, "called" if ident == CALLED_NUMBER else "calling", digits)
    elif ident == BEARER_CAPABILITY and contents:
        m.bearer = contents[0] & 0x1F
    elif ident == CAUSE:
        m.cause = cause(contents)
    elif ident == CHANNEL_ID and contents:
        m.channel = channel(contents)
    elif ident == RESTART_INDICATOR and contents:
        m.restart_class = contents[0] & 0x07


def party_number(contents):
    """The digits: every octet after octet 3 (and 3a when octet 3 announces
    it), as far as the record has them: a message cut short is used as far
    as its octets go, as the decoded text shows the digits there are."""
    digits_at = 1 if contents and contents[0] & 0x80 else 2
    if len(contents) < digits_at:
        return None
    return bytes(contents[digits_at:])


def cause(contents):
    if not contents:
        return None
    value_at = 1 if contents[0] & 0x80 else 2
    if len(contents) <= value_at:
        return None
    return Cause(contents[0] & 0x0F, contents[value_at] & 0x7F)


def channel(contents):
    """Octet 3, and on another interface the channel number. The octets are
    numbered as the decoded text numbers them: octet 3.1 (the interface
    identifier) when octet 3 says the interface is explicit, and octet 3.2
    after it only when its bit 8 is 0; without 3.1, octet 3.2 follows octet
    3 on another interface. The channel number is the octet after 3.2 when
    3.2 says channel by number."""
    o3 = contents[0]
    other = bool(o3 & 0x20)
    number = None
    if other:
        at, has_3_2 = 1, True
        if o3 & 0x40:
            at, has_3_2 = 2, len(contents) > 1 and not contents[1] & 0x80
        if has_3_2 and at + 1 < len(contents) and not contents[at] & 0x10:
            number = contents[at + 1] & 0x7F
    return Channel(other, bool(o3 & 0x04), o3 & 0x03, number)
