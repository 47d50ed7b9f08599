"""The data links of a random call capture (kovref.generate_calls), as the
two sides of each link would number them: the I frames of the timeline get
their N(S) per way and an N(R) that acknowledges what the other way sent,
in time order, and now and then a link event happens on the way:

  a frame sent again (the same frame, the same N(S)), a go-back after a REJ,
  a gap (frames the capture lacks), RNR and then RR, a reset (SABME or SABM
  and its UA), a clearing and a new set-up (DISC, UA, SABME, UA), a DM
  (alone, or answering a set-up), an FRMR and the reset after it, a set-up
  repeated before its UA.

A record of the timeline whose frame is to be numbered carries a LinkSlot;
the others pass unchanged.

    in_sequence(rng, records, rate) -> records
"""

from typing import NamedTuple

LINK_EVENTS = ("again", "go-back", "gap", "busy", "reset", "cleared", "dm", "dm-answer", "frmr",
               "set-up repeated")


class LinkSlot(NamedTuple):
    """A timeline record's frame on a link: ("D", SAPI, TEI) or ("B",
    record type). An I frame ("I") is numbered here, its control field at
    `control_at`; a set-up or its answer ("SABM", "SABME", "UA") comes
    whole and moves the counters."""
    link: tuple
    control_at: int
    kind: str = "I"
    cut: int = 0        # octets the record keeps after numbering (0: all)


class Link:
    """One link's counters and its frames of each kind."""

    def __init__(self, slot, rtype):
        self.link = slot.link
        self.control_at = slot.control_at
        self.rtype = rtype
        self.modulus = 8 if rtype in (2, 3) else 128
        self.next_ns = [0, 0]
        self.recent = [[], []]      # the last I frames of each way: (N(S), record)
        self.seen = False
        self.setting_up = False     # a set-up of the timeline waits for its UA

    # --- frames ---

    def address(self, direction, command):
        """The address octets; the C/R bit tells a command from a response
        the way each protocol does."""
        if self.link[0] == "D":
            _, sapi, tei = self.link
            cr = direction if command else 1 - direction
            return [sapi << 2 | cr << 1, tei << 1 | 1]
        if self.modulus == 8:
            return [0x03 if command == (direction == 0) else 0x01]
        return [0x08 | (0 if command else 0x02), 0x01]

    def unnumbered(self, direction, name):
        command = name in ("SABM", "SABME", "DISC")
        if self.modulus == 8:
            control = {"SABM": 0x3F, "UA": 0x73, "DISC": 0x53, "DM": 0x1F, "FRMR": 0x97}[name]
            info = [0x00, 0x00, 0x01] if name == "FRMR" else []
        else:
            control = {"SABME": 0x7F, "UA": 0x73, "DISC": 0x53, "DM": 0x1F, "FRMR": 0x97}[name]
            info = [0x00, 0x00, 0x00, 0x00, 0x01] if name == "FRMR" else []
        return self.address(direction, command) + [control] + info

    def supervisory(self, direction, name, nr):
        code = {"RR": 0x01, "RNR": 0x05, "REJ": 0x09}[name]
        if self.modulus == 8:
            return self.address(direction, False) + [nr << 5 | code]
        return self.address(direction, False) + [code, nr << 1]

    def control(self, ns, nr):
        if self.modulus == 8:
            return [nr << 5 | ns << 1]
        return [ns << 1, nr << 1]

    def received(self, direction):
        """N(R) of a frame sent `direction`: the next the other way sends."""
        return self.next_ns[1 - direction]

    def set_up(self):
        self.next_ns = [0, 0]
        self.recent = [[], []]

    def set_up_name(self):
        return "SABM" if self.modulus == 8 else "SABME"


def number(link, rec, slot):
    """The record with its frame's N(S) and N(R) filled in (and cut as the
    timeline asked), and the way's counter moved on."""
    way = rec.direction
    ns = link.next_ns[way]
    payload = bytearray(rec.payload)
    control = link.control(ns, link.received(way))
    payload[slot.control_at:slot.control_at + len(control)] = bytes(control)
    link.next_ns[way] = (ns + 1) % link.modulus
    if slot.cut:
        payload = payload[:slot.cut]
        rec = rec._replace(note=rec.note + " (cut)")
    numbered = rec._replace(payload=bytes(payload), link=None)
    if not slot.cut:
        # a cut frame is no frame to send again
        link.recent[way] = (link.recent[way] + [(ns, numbered)])[-2:]
    return numbered


class Sequencer:
    def __init__(self, rng, rate, events):
        self.rng = rng
        self.rate = rate
        self.events = events
        self.links = {}
        self.out = []

    def emit(self, rec, rtype, direction, payload, note):
        self.out.append(rec._replace(rtype=rtype, direction=direction, payload=bytes(payload),
                                     note=note, link=None))

    def u(self, link, rec, direction, name, note=None):
        self.emit(rec, link.rtype, direction, link.unnumbered(direction, name), note or name)

    def set_up(self, link, rec, direction, note):
        self.u(link, rec, direction, link.set_up_name(), note)
        self.u(link, rec, 1 - direction, "UA", "UA")
        link.set_up()

    def before(self, link, rec, event):
        """The events that come before the frame `rec` of `link`."""
        rng = self.rng
        way = rec.direction
        if event == "gap":
            missing = rng.randint(1, 3 if link.modulus == 8 else 5)
            link.next_ns[way] = (link.next_ns[way] + missing) % link.modulus
        elif event == "reset":
            self.set_up(link, rec, rng.randrange(2), "reset")
        elif event == "cleared":
            side = rng.randrange(2)
            self.u(link, rec, side, "DISC", "link cleared")
            self.u(link, rec, 1 - side, "UA")
            self.set_up(link, rec, way, "set up again")
        elif event == "dm":
            self.u(link, rec, rng.randrange(2), "DM")
        elif event == "dm-answer":
            self.u(link, rec, way, link.set_up_name(), "set-up refused")
            self.u(link, rec, 1 - way, "DM")
            self.set_up(link, rec, way, "set up again")
        elif event == "frmr":
            self.u(link, rec, 1 - way, "FRMR", "frame refused")
            self.set_up(link, rec, way, "reset after FRMR")
        elif event == "set-up repeated":
            self.u(link, rec, way, link.set_up_name(), "set-up")
            self.u(link, rec, way, link.set_up_name(), "set-up repeated")
            self.u(link, rec, 1 - way, "UA")
            link.set_up()

    def after(self, link, rec, event):
        """The events that follow the frame just sent on `link`."""
        way = rec.direction
        sent = link.recent[way]
        if event == "again":
            _, last = sent[-1]
            self.out.append(last._replace(note=last.note + " (sent again)"))
        elif event == "go-back":
            back = sent[-self.rng.randint(1, len(sent)):]
            nr = back[0][0]
            self.emit(rec, link.rtype, 1 - way, link.supervisory(1 - way, "REJ", nr), "REJ")
            for _, r in back:
                self.out.append(r._replace(note=r.note + " (sent again after REJ)"))
        elif event == "busy":
            nr = link.next_ns[way]
            self.emit(rec, link.rtype, 1 - way, link.supervisory(1 - way, "RNR", nr), "RNR")
            self.emit(rec, link.rtype, 1 - way, link.supervisory(1 - way, "RR", nr), "RR")
        elif self.rng.random() < 0.1:
            # an acknowledgement on its own, as a quiet link sends it
            self.emit(rec, link.rtype, 1 - way, link.supervisory(1 - way, "RR", link.next_ns[way]), "RR")

    def frame(self, rec):
        slot = rec.link
        link = self.link_of(rec)
        if not link.seen:
            link.seen = True
            if self.rng.random() < 0.5:
                self.set_up(link, rec, rec.direction, "link set-up")
        event = self.rng.choice(self.events) if self.rng.random() < self.rate else None
        self.before(link, rec, event)
        self.out.append(number(link, rec, slot))
        if not slot.cut:
            self.after(link, rec, event)

    def link_of(self, rec):
        slot = rec.link
        link = self.links.get(slot.link)
        if link is None:
            link = self.links[slot.link] = Link(slot, rec.rtype)
        return link

    def whole_frame(self, rec):
        """A set-up or UA the timeline sent: a UA after a set-up counts both
        ways from 0."""
        link = self.link_of(rec)
        link.seen = True
        if rec.link.kind in ("SABM", "SABME"):
            link.setting_up = True
        elif rec.link.kind == "UA" and link.setting_up:
            link.set_up()
            link.setting_up = False
        self.out.append(rec._replace(link=None))


def in_sequence(rng, records, rate, events=LINK_EVENTS):
    """The records (in time order) with their links numbered and link
    events (of `events`) added at about `rate` per I frame."""
    seq = Sequencer(rng, rate, events)
    for rec in records:
        if rec.link is None:
            seq.out.append(rec)
        elif rec.link.kind == "I":
            seq.frame(rec)
        else:
            seq.whole_frame(rec)
    return seq.out
