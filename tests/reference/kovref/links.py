"""The data links of a capture, followed frame by frame: LAPD per SAPI and
TEI, X.75 and V.120 per record type, each link with its two ways (the
direction bit). Says for every I frame whether it is the next new one, a
gap or a frame sent again, and which set-up commands reset a link; the calls
leave out the LAPD I frames sent again (their message layer 3 already had).

    frame_of(record) -> LinkFrame or None
    follow(records)  -> Links
"""

from dataclasses import dataclass, field
from typing import Dict, List, Optional

# What a frame is, as the decoders name it.
I_FRAME, UI = "I", "UI"
RR, RNR, REJ = "RR", "RNR", "REJ"
SABM, SABME, UA, DISC, DM, FRMR = "SABM", "SABME", "UA", "DISC", "DM", "FRMR"
OTHER = "other"

SUPERVISORY = {0x01: RR, 0x05: RNR, 0x09: REJ}          # control & 0x0F
UNNUMBERED_128 = {0x7F: SABME, 0x1F: DM, 0x13: UI, 0x53: DISC, 0x73: UA, 0x97: FRMR}  # control | 0x10
UNNUMBERED_8 = {0x2F: SABM, 0x43: DISC, 0x0F: DM, 0x63: UA, 0x87: FRMR}   # control & 0xEF

X75_TYPES = (2, 3)
V120_TYPES = (4, 5)

# The events of a record.
GAP, AGAIN, RESET = "gap", "sent again", "reset"


@dataclass(frozen=True)
class LinkFrame:
    """The address and control field of one record's frame."""
    link: tuple                  # ("D", SAPI, TEI) or ("B", record type)
    modulus: int
    direction: int
    kind: str
    ns: Optional[int] = None     # I frames
    nr: Optional[int] = None     # I and supervisory frames

    @property
    def set_up_name(self):
        return SABM if self.modulus == 8 else SABME


def frame_of(rec, half_control=False):
    """The frame of a LAPD, X.75 or V.120 record, or None when the record has
    no whole address and control field (a frame cut inside them is no frame
    of any kind: it only ended early). `half_control`: the other reading,
    where the first of two control octets is enough."""
    p = rec.payload
    if rec.rtype in X75_TYPES:
        if len(p) < 2:
            return None
        return _modulo_8(("B", rec.rtype), rec.direction, p[1])
    if rec.rtype == 0:
        if len(p) < 3:
            return None
        return _modulo_128(("D", p[0] >> 2, p[1] >> 1), rec.direction, p[2:4], half_control)
    if rec.rtype in V120_TYPES:
        if len(p) < 3:
            return None
        return _modulo_128(("B", rec.rtype), rec.direction, p[2:4], half_control)
    return None


def _modulo_8(link, direction, control):
    if control & 0x01 == 0:
        return LinkFrame(link, 8, direction, I_FRAME, ns=control >> 1 & 0x07, nr=control >> 5)
    if control & 0x03 == 0x01:
        return LinkFrame(link, 8, direction, SUPERVISORY.get(control & 0x0F, OTHER), nr=control >> 5)
    return LinkFrame(link, 8, direction, UNNUMBERED_8.get(control & 0xEF, OTHER))


def _modulo_128(link, direction, control, half_control):
    """control: the one or two control octets the record has."""
    c1 = control[0]
    if c1 & 0x03 == 0x03:
        return LinkFrame(link, 128, direction, UNNUMBERED_128.get(c1 | 0x10, OTHER))
    if len(control) < 2 and not half_control:
        return None
    nr = control[1] >> 1 if len(control) > 1 else None
    if c1 & 0x01 == 0:
        # the other reading as kovdump reads it: a LAPD I frame without
        # its N(R) sets the link up, but its N(S) does not count
        ns = None if nr is None and link[0] == "D" else c1 >> 1
        return LinkFrame(link, 128, direction, I_FRAME, ns=ns, nr=nr)
    return LinkFrame(link, 128, direction, SUPERVISORY.get(c1 & 0x0F, OTHER), nr=nr)


@dataclass(frozen=True)
class LinkEvent:
    """Something the link rules say about one frame: an I frame's gap or
    repetition, or a reset (a set-up command on a link already set up)."""
    kind: str
    frame: LinkFrame
    expected: Optional[int] = None
    missing: Optional[int] = None


@dataclass
class LinkState:
    set_up: bool = False
    waiting: Optional[str] = None            # SABM(E) or DISC sent, not yet answered
    expects: List[Optional[int]] = field(default_factory=lambda: [None, None])


@dataclass
class Links:
    frames: Dict[int, LinkFrame] = field(default_factory=dict)    # record number -> frame
    events: Dict[int, LinkEvent] = field(default_factory=dict)    # record number -> event

    def sent_again(self, number):
        event = self.events.get(number)
        return event is not None and event.kind == AGAIN


def follow(records, half_control=False):
    """Every record's frame and what the link rules say of it, in walk
    order."""
    links = Links()
    states = {}
    for rec in records:
        frame = frame_of(rec, half_control)
        if frame is None:
            continue
        links.frames[rec.number] = frame
        state = states.setdefault(frame.link, LinkState())
        event = step(state, frame)
        if event is not None:
            links.events[rec.number] = event
    return links


def step(state, frame):
    """One frame of a link: the state after it, and its event if any."""
    kind = frame.kind
    if kind == I_FRAME:
        state.set_up = True
        return sequence(state, frame) if frame.ns is not None else None
    if kind in (SABM, SABME):
        reset = state.set_up and state.waiting not in (SABM, SABME)
        state.waiting = kind
        return LinkEvent(RESET, frame) if reset else None
    if kind == DISC:
        state.waiting = DISC
    elif kind == UA:
        if state.waiting in (SABM, SABME):
            state.set_up = True
            state.expects = [0, 0]
        elif state.waiting == DISC:
            state.set_up = False
            state.expects = [None, None]
        state.waiting = None
    elif kind == DM:
        state.set_up = False
        state.waiting = None
    return None


def sequence(state, frame):
    """N(S) against what the way expects next."""
    way = frame.direction
    expected = state.expects[way]
    if expected is None:
        state.expects[way] = (frame.ns + 1) % frame.modulus
        return None
    ahead = (frame.ns - expected) % frame.modulus
    if ahead == 0:
        state.expects[way] = (frame.ns + 1) % frame.modulus
        return None
    if ahead < frame.modulus // 2:
        state.expects[way] = (frame.ns + 1) % frame.modulus
        return LinkEvent(GAP, frame, expected, ahead)
    return LinkEvent(AGAIN, frame, expected)
