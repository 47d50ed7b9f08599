"""Random call-heavy captures as capture descriptions (kovd(5)), for the
comparison of the call list with kovdump's.

A capture is a timeline of plausible calls made and taken through the
adapter: outgoing calls dialled with ATD, incoming calls offered to every
terminal with RING and ATA, answered, busy, unanswered, rejected, failed,
SETUPs sent again, releases never completed, references used again, a
second terminal answering, RESTARTs of a channel or of the interface, X.75
and V.120 on the B channel, ATV0 with numeric results; around them noise:
unknown message types, global and dummy references, STATUS messages, TEI
management, cut records. The monitor's ring keeps only the newest records,
so a capture often begins in the middle of a call, and it may end in the
middle of one.

The frames of each data link are numbered in order as its two sides would
number them, with link events now and then (kovref.generate_links), and more
of what the problem list looks for: TEI management, STATUS with causes,
messages the call's state does not allow, records cut anywhere, ERROR. With
in_order=False the I frames are numbered as the calls are made, which leaves
them in no order per link (the first generator, kept since it found real
differences).

    description(rng, in_order=True) -> str      the description of one capture
"""

from typing import NamedTuple, Optional

from .call_messages import (ALERTING, BROADCAST_TEI, CONNECT, CONNECT_ACK,
                            DISCONNECT, RELEASE, RELEASE_COMPLETE, RESTART,
                            SETUP)
from .generate_links import LinkSlot, in_sequence

CALL_PROCEEDING = 0x02
SETUP_ACK = 0x0D
PROGRESS = 0x03
INFORMATION = 0x7B
NOTIFY = 0x6E
FACILITY = 0x62
STATUS = 0x7D
STATUS_ENQUIRY = 0x75
RESTART_ACK = 0x4E

MESSAGE_NAMES = {
    SETUP: "SETUP", ALERTING: "ALERTING", CONNECT: "CONNECT",
    CONNECT_ACK: "CONNECT ACK", DISCONNECT: "DISCONNECT", RELEASE: "RELEASE",
    RELEASE_COMPLETE: "RELEASE COMPLETE", RESTART: "RESTART",
    CALL_PROCEEDING: "CALL PROCEEDING", SETUP_ACK: "SETUP ACK",
    PROGRESS: "PROGRESS", INFORMATION: "INFORMATION", NOTIFY: "NOTIFY",
    FACILITY: "FACILITY", STATUS: "STATUS", STATUS_ENQUIRY: "STATUS ENQUIRY",
    RESTART_ACK: "RESTART ACK",
}

RING_ROOM = 8100     # record bytes the ring may hold (of 8192)
TYPE_NAMES = {0: "d", 1: "at", 2: "x75b1", 3: "x75b2", 4: "v120b1", 5: "v120b2"}

NUMERIC_RESULTS = {"OK": "0", "CONNECT": "1", "RING": "2", "NO CARRIER": "3",
                   "ERROR": "4", "NO DIALTONE": "6", "BUSY": "7", "NO ANSWER": "8"}


class Rec(NamedTuple):
    time: int
    rtype: int
    direction: int
    payload: bytes
    note: str
    link: Optional[LinkSlot] = None     # a frame the links number (in sequence)


# --- elements ------------------------------------------------------------------

def element(ident, contents):
    return bytes([ident, len(contents)]) + bytes(contents)


BEARERS = [[0x80, 0x90, 0xA3], [0x88, 0x90], [0x90, 0x90, 0xA3], [0x89, 0x90],
           [0x91, 0x90, 0xA5], [0x98, 0x90]]


def bearer(rng):
    if rng.random() < 0.05:
        return element(0x04, [0x80 | rng.randrange(32), 0x90])
    if rng.random() < 0.02:
        return element(0x04, [])
    return element(0x04, rng.choice(BEARERS))


def channel_basic(selection, exclusive=True, d_channel=False):
    return element(0x18, [0x80 | exclusive << 3 | d_channel << 2 | selection])


def channel_odd(rng):
    """A channel identification of another kind: primary rate by number or
    by map, with an interface identifier, the D channel."""
    roll = rng.random()
    if roll < 0.4:
        return element(0x18, [0xA9, 0x83, 0x80 | rng.randint(1, 30)])
    if roll < 0.55:
        return element(0x18, [0xA9, 0x93, rng.randrange(256), rng.randrange(256)])
    if roll < 0.7:
        return element(0x18, [0xE9, 0x80 | rng.randrange(128), 0x83, 0x80 | rng.randint(1, 30)])
    if roll < 0.8:
        return element(0x18, [0xA0 | rng.randrange(4)])
    if roll < 0.9:
        return channel_basic(rng.randrange(4), d_channel=True)
    return element(0x18, [])


def number_element(rng, ident, digits):
    roll = rng.random()
    if roll < 0.1:
        # octet 3a after an octet 3 whose extension bit is 0
        return element(ident, [0x01 | rng.randrange(8) << 4, 0x80 | rng.randrange(4)] + list(digits))
    if roll < 0.13:
        return element(ident, [0x81])
    if roll < 0.15:
        return element(ident, [])
    if roll < 0.18:
        # characters no dial pad has
        return element(ident, [0x81] + list(digits[:2]) + [rng.choice((0x2C, 0x22, 0x0A, 0x00, 0xE9))]
                       + list(digits[2:]))
    return element(ident, [rng.choice((0x81, 0xA1, 0xC1, 0x91))] + list(digits))


def cause_element(rng, value, location=None):
    if location is None:
        location = rng.choice((0, 0, 1, 2, 2, 3, 4, 5, 7, 10, 6))
    roll = rng.random()
    if roll < 0.1:
        return element(0x08, [location, 0x80 | rng.choice((0, 3, 4)), 0x80 | value])
    if roll < 0.15:
        return element(0x08, [0x80 | location, 0x80 | value, rng.randrange(256), rng.randrange(256)])
    if roll < 0.17:
        return element(0x08, [0x80 | location])
    return element(0x08, [0x80 | location, 0x80 | value])


def restart_indicator(cls):
    return element(0x79, [0x80 | cls])


def digits(rng):
    n = rng.choice((2, 3, 4, 7, 7, 8, 10, 12))
    return bytes(rng.choice(b"0123456789") for _ in range(n))


# --- the capture under construction ---------------------------------------------

class CallRef(NamedTuple):
    tei: int
    length: int
    value: int
    network_chose: bool


class Timeline:
    def __init__(self, rng, in_order=False):
        self.rng = rng
        self.in_order = in_order   # frames numbered per link afterwards (else in the order made)
        self.records = []
        self.terminal_teis = self._teis()
        self.next_terminal_ref = rng.randint(1, 127)
        self.recent_refs = []
        self.ns = {}
        self.verbose = True

    def _teis(self):
        rng = self.rng
        first = rng.choice((64, 64, 64, 65, rng.randint(64, 126), rng.randint(0, 63)))
        teis = [first]
        for _ in range(rng.choice((0, 1, 1, 2))):
            t = rng.choice((first + 1, rng.randint(64, 126), rng.randint(0, 63)))
            if t not in teis and t != BROADCAST_TEI:
                teis.append(t)
        return teis

    def gap(self, low=2, high=40):
        return self.rng.randint(low, high)

    def add(self, time, rtype, direction, payload, note="", link=None):
        self.records.append(Rec(time, rtype, direction, bytes(payload), note, link))

    # --- references ---

    def ref_length(self):
        return 2 if self.rng.random() < 0.1 else 1

    def terminal_ref(self, tei):
        rng = self.rng
        length = self.ref_length()
        if self.recent_refs and rng.random() < 0.15:
            ref = rng.choice(self.recent_refs)
            if ref.network_chose is False:
                return CallRef(tei, ref.length, ref.value, False)
        if length == 2:
            value = rng.choice((rng.randint(1, 32767), 0x7FFF, 0x100, 0x80, 1))
        else:
            value = self.next_terminal_ref
            self.next_terminal_ref = self.next_terminal_ref % 127 + 1
        return self.remember(CallRef(tei, length, value, False))

    def network_ref(self, tei):
        rng = self.rng
        if self.recent_refs and rng.random() < 0.15:
            ref = rng.choice(self.recent_refs)
            if ref.network_chose:
                return CallRef(tei, ref.length, ref.value, True)
        length = self.ref_length()
        value = rng.randint(1, 127) if length == 1 else rng.randint(1, 32767)
        return self.remember(CallRef(tei, length, value, True))

    def remember(self, ref):
        self.recent_refs = (self.recent_refs + [ref])[-6:]
        return ref

    # --- frames ---

    def i_control(self, tei, direction):
        ns = self.ns.get((tei, direction), 0)
        self.ns[(tei, direction)] = (ns + 1) % 128
        nr = self.ns.get((tei, 1 - direction), 0)
        return [ns << 1, nr << 1]

    def lapd(self, time, direction, tei, layer3, note, sapi=0, ui=False):
        cr = 1 if direction else 0
        head = [sapi << 2 | cr << 1, tei << 1 | 1]
        if self.rng.random() < 0.01:
            # address extension bits the other way: they carry no SAPI or TEI
            head = [head[0] | 0x01, head[1] & 0xFE]
        slot = None
        if ui:
            head += [self.rng.choice((0x03, 0x13))]
        elif self.in_order:
            head += [0, 0]
            slot = LinkSlot(("D", sapi, tei), 2)
        else:
            head += self.i_control(tei, direction)
        payload = bytes(head) + layer3
        if self.rng.random() < 0.02 and len(payload) > 4:
            cut = self.rng.randrange(3, len(payload))
            if slot is not None:
                slot = slot._replace(cut=cut)
            else:
                payload = payload[:cut]
                note += " (cut)"
        self.add(time, 0, direction, payload, note, slot)

    def message(self, time, ref, from_network, mtype, elements=(), tei=None, ui=None):
        """A Q.931 message of the call `ref` (on `tei` when given)."""
        tei = ref.tei if tei is None else tei
        flag = 0 if from_network == ref.network_chose else 1
        if ref.length == 1:
            cr = [flag << 7 | ref.value & 0x7F]
        else:
            cr = [flag << 7 | ref.value >> 8 & 0x7F, ref.value & 0xFF]
        layer3 = bytes([0x08, ref.length] + cr + [mtype]) + b"".join(elements)
        if ui is None:
            # a SETUP to every terminal comes as a UI frame; now and then a
            # frame of the other kind
            ui = (tei == BROADCAST_TEI) != (self.rng.random() < 0.03)
        name = MESSAGE_NAMES.get(mtype, "MT 0x%02X" % mtype)
        self.lapd(time, 1 if from_network else 0, tei, layer3,
                  "%s ref %d/%d %s TEI %d" % (name, ref.value, ref.length,
                                              "net" if ref.network_chose else "term", tei),
                  ui=ui)

    # --- AT dialogue ---

    def at(self, time, direction, text, note=""):
        self.add(time, 1, direction, text.encode("latin-1"), note)

    def result(self, time, text):
        """A result code of the adapter, verbose or numeric as set."""
        rng = self.rng
        numeric = not self.verbose
        if rng.random() < 0.02:
            numeric = not numeric
        if numeric:
            code = NUMERIC_RESULTS.get(text.split(" ")[0] if text.startswith("CONNECT") else text)
            if code is not None:
                self.at(time, 1, code + "\r", text)
                return
        if rng.random() < 0.05:
            text = text.lower()
        self.at(time, 1, "\r\n" + text + "\r\n")

    def command(self, time, text):
        """A command from the terminal; now and then echoed by the adapter."""
        self.at(time, 0, text + "\r")
        if self.rng.random() < 0.1:
            self.at(time + 1, 1, text + "\r")


# --- B channel -------------------------------------------------------------------

def b_traffic(tl, t, channel, protocol, until):
    """Link set-up, data and clearing on B channel `channel` (1 or 2) from
    t; returns the time after it."""
    rng = tl.rng
    rtype = {("X.75", 1): 2, ("X.75", 2): 3, ("V.120", 1): 4, ("V.120", 2): 5}[(protocol, channel)]
    if protocol == "X.75":
        address = rng.choice((0x01, 0x03))
        setup, data = [address, 0x3F], lambda n, i: [address, i << 1] + n
        clear = [[address, 0x53], [address, 0x73]] if rng.random() < 0.8 else [[address, 0x1F]]
    else:
        address = [0x08, 0x01]
        setup, data = address + [0x7F], lambda n, i: address + [i << 1, 0x00, 0x83] + n
        clear = [address + [0x53], address + [0x73]]
    control_at = 1 if protocol == "X.75" else 2

    def slot(kind):
        return LinkSlot(("B", rtype), control_at, kind) if tl.in_order else None

    d = rng.randrange(2)
    tl.add(t, rtype, d, setup, "link set-up", slot("SABM" if protocol == "X.75" else "SABME"))
    t += tl.gap(1, 5)
    tl.add(t, rtype, 1 - d, ([address, 0x73] if protocol == "X.75" else address + [0x73]), "UA", slot("UA"))
    for i in range(rng.randint(0, 8)):
        t += tl.gap(5, 300)
        if t >= until:
            break
        n = list(bytes(rng.randrange(256) for _ in range(rng.choice((0, 1, 5, 12, 40, 120)))))
        frame = data(n, 0 if tl.in_order else i % 64)
        numbered = slot("I")
        if numbered is not None and rng.random() < 0.02:
            numbered = numbered._replace(cut=rng.randint(1, len(frame)))
        tl.add(t, rtype, rng.randrange(2), frame, "data", numbered)
        if rng.random() < 0.05:
            other = rtype ^ 1 if rng.random() < 0.5 else (rtype + 2 if rtype < 4 else rtype - 2)
            tl.add(t + 1, other, rng.randrange(2), [0x01, 0x01], "frame on another channel or protocol")
    # a link numbered in order is mostly cleared: a set-up of the next call
    # on a link still set up would reset it
    if rng.random() < (0.95 if tl.in_order else 0.7):
        t = max(t, until - 20)
        for f in clear:
            tl.add(t, rtype, rng.randrange(2), f, "link clearing")
            t += tl.gap(1, 5)
    return t


# --- clearing --------------------------------------------------------------------

def clearing(tl, t, ref, by_network, cause, tei=None, style=None, drop_rc=0.1):
    """DISCONNECT, RELEASE, RELEASE COMPLETE (or a shorter form) started by
    one side; `cause` None sends none."""
    rng = tl.rng
    style = style or rng.choice(("disc", "disc", "disc", "rel", "rc"))
    elements = [cause_element(rng, cause, 2 if by_network else 0)] if cause is not None else []
    if rng.random() < 0.003:
        # a first cause without its value
        elements.insert(0, element(0x08, [0x80 | rng.randrange(16)]))
    sequence = {"disc": [DISCONNECT, RELEASE, RELEASE_COMPLETE], "rel": [RELEASE, RELEASE_COMPLETE],
                "rc": [RELEASE_COMPLETE]}[style]
    side = by_network
    for k, mtype in enumerate(sequence):
        if mtype == RELEASE_COMPLETE and k and rng.random() < drop_rc:
            break
        tl.message(t, ref, side, mtype, elements if k == 0 else
                   ([cause_element(rng, cause)] if cause is not None and rng.random() < 0.2 else []), tei=tei)
        t += tl.gap()
        side = not side
    if rng.random() < 0.04:
        # a message after the release
        tl.message(t, ref, rng.random() < 0.5, rng.choice((STATUS, RELEASE_COMPLETE, RELEASE, INFORMATION)),
                   [cause_element(rng, 101)], tei=tei)
        t += tl.gap()
    return t


def restart(tl, t, channel=None, cls=None):
    """A RESTART from the network (now and then from the terminal) and its
    acknowledgement."""
    rng = tl.rng
    ref = CallRef(tl.terminal_teis[0], rng.choice((1, 1, 1, 2)), 0, rng.random() < 0.5)
    elements = []
    if channel is not None:
        elements.append(channel)
    if cls is not None:
        elements.append(restart_indicator(cls))
    from_network = rng.random() < 0.9
    tl.message(t, ref, from_network, RESTART, elements)
    t += tl.gap(5, 50)
    if rng.random() < 0.85:
        tl.message(t, ref, not from_network, RESTART_ACK, elements)
        t += tl.gap()
    return t


def restart_any(tl, t):
    rng = tl.rng
    roll = rng.random()
    if roll < 0.45:
        return restart(tl, t, channel_basic(rng.choice((1, 2))), 0)
    if roll < 0.55:
        return restart(tl, t, rng.choice((channel_odd(rng), channel_basic(rng.choice((0, 3))))), 0)
    if roll < 0.6:
        return restart(tl, t, None, 0)
    if roll < 0.9:
        return restart(tl, t, None, rng.choice((6, 7)))
    return restart(tl, t, channel_basic(rng.choice((1, 2))) if rng.random() < 0.5 else None,
                   rng.choice((None, 1, 2, 5)))


# --- calls -----------------------------------------------------------------------

OUTGOING_OUTCOMES = ["answered"] * 8 + ["busy"] * 2 + ["no answer"] * 2 + ["rejected", "failed", "failed",
                                                                          "repeated", "silent", "restart"]


def outgoing(tl, t):
    """A call dialled from the terminal; returns the time after it."""
    rng = tl.rng
    tei = rng.choice(tl.terminal_teis) if rng.random() < 0.3 else tl.terminal_teis[0]
    ref = tl.terminal_ref(tei)
    number = digits(rng)
    outcome = rng.choice(OUTGOING_OUTCOMES)
    if rng.random() < 0.85:
        dial = rng.choice(("ATD", "ATD", "ATDT", "atd", "AT D", "ATDP"))
        tl.command(t, dial + number.decode())
        t += tl.gap(2, 30)
    elements = [bearer(rng)]
    if rng.random() < 0.7:
        elements.append(channel_basic(rng.choice((3, 3, 1, 2, 0)), exclusive=rng.random() < 0.3))
    if rng.random() < 0.9:
        elements.append(number_element(rng, 0x70, number))
    if rng.random() < 0.2:
        elements.append(number_element(rng, 0x6C, digits(rng)))
    if rng.random() < 0.003:
        # a first called number too short for its digits, a whole one after it
        elements.insert(0, element(0x70, rng.choice(([], [0x01]))))
    tl.message(t, ref, False, SETUP, elements)
    t += tl.gap()
    if outcome in ("repeated", "silent"):
        for _ in range(rng.choice((1, 1, 2)) if outcome == "repeated" else 0):
            t += rng.randint(300, 400)
            tl.message(t, ref, False, SETUP, elements)
        t += rng.randint(300, 400)
        if rng.random() < 0.5 or outcome == "silent":
            if rng.random() < 0.6:
                tl.message(t, ref, False, RELEASE_COMPLETE, [cause_element(rng, 102, 0)])
                tl.result(t + 5, "NO CARRIER")
            return t + 10
        outcome = rng.choice(("answered", "answered", "busy", "failed"))
    chan = rng.choice((1, 2))
    first = rng.choice((CALL_PROCEEDING, CALL_PROCEEDING, SETUP_ACK, ALERTING, None))
    if first is not None:
        tl.message(t, ref, True, first, [channel_basic(chan)] if rng.random() < 0.9 else
                   [channel_odd(rng)] if rng.random() < 0.5 else [])
        t += tl.gap(5, 80)
    if rng.random() < 0.1:
        tl.message(t, ref, True, PROGRESS, [element(0x1E, [0x82, 0x88])])
        t += tl.gap()
    if outcome == "answered":
        return answered_outgoing(tl, t, ref, chan, first)
    if outcome == "restart":
        if rng.random() < 0.5:
            tl.message(t, ref, True, CONNECT, [])
            t += tl.gap()
        t += rng.randint(100, 3000)
        ch = rng.choice((chan, chan, 3 - chan))
        return restart(tl, t, channel_basic(ch), 0) if rng.random() < 0.6 else \
            restart(tl, t, None, rng.choice((7, 6)))
    if outcome == "no answer":
        tl.message(t, ref, True, ALERTING, [])
        t += rng.randint(500, 3000)
        if rng.random() < 0.5:
            tl.command(t, "ATH")
            t = clearing(tl, t + 5, ref, False, 16)
            tl.result(t, "OK")
        else:
            t = clearing(tl, t, ref, True, rng.choice((18, 19, 16, 31)))
            tl.result(t, rng.choice(("NO ANSWER", "NO CARRIER")))
        return t
    cause = {"busy": 17, "rejected": rng.choice((21, 21, 88, 16, 31)),
             "failed": rng.choice((1, 34, 102, 41, 44, 127, 3, None))}[outcome]
    t = clearing(tl, t + rng.randint(10, 200), ref, rng.random() < 0.9, cause)
    tl.result(t, {"busy": "BUSY"}.get(outcome, rng.choice(("NO CARRIER", "NO CARRIER", "NO DIALTONE", "ERROR"))))
    return t


def answered_outgoing(tl, t, ref, chan, first):
    rng = tl.rng
    if rng.random() < 0.5:
        tl.message(t, ref, True, ALERTING, [])
        t += tl.gap(50, 500)
    connect_elements = []
    if first is None or rng.random() < 0.2:
        connect_elements.append(channel_basic(chan) if rng.random() < 0.8 else channel_basic(3))
    tl.message(t, ref, True, CONNECT, connect_elements)
    t += tl.gap()
    tl.message(t, ref, False, CONNECT_ACK, [])
    t += tl.gap()
    return connected(tl, t, ref, chan, calling_side=False)


def connected(tl, t, ref, chan, calling_side, tei=None):
    """Result, B-channel traffic and clearing of a call in progress."""
    rng = tl.rng
    protocol = rng.choice(("X.75", "X.75", "V.120"))
    speed = rng.choice(("CONNECT 64000", "CONNECT", "CONNECT 64000/V120", "CONNECT 56000"))
    tl.result(t, speed)
    until = t + rng.randint(200, 6000)
    if rng.random() < 0.9:
        t = b_traffic(tl, t + 2, chan, protocol, until)
    if rng.random() < 0.2:
        tl.at(t, 1, "Welcome\r\n")
        tl.at(t + 1, 0, rng.choice(("OK\r", "ATDATA\r", "hello\r")))
    t = max(t, until)
    roll = rng.random()
    if roll < 0.05:
        return t   # never cleared: open, or ended by a RESTART later
    if roll < 0.1:
        return restart_any(tl, t)
    if rng.random() < 0.5:
        tl.command(t, "ATH")
        t = clearing(tl, t + 3, ref, calling_side, rng.choice((16, 16, 16, 31, None)), tei=tei)
        tl.result(t, "OK")
    else:
        t = clearing(tl, t, ref, not calling_side, rng.choice((16, 16, 16, 31, 41, None)), tei=tei)
        tl.result(t, "NO CARRIER")
    return t


INCOMING_OUTCOMES = ["answered"] * 6 + ["rejected", "rejected", "ignored", "gave up", "gave up",
                                        "other answers", "restart"]


def incoming(tl, t):
    """A call offered by the network, mostly to every terminal."""
    rng = tl.rng
    broadcast = rng.random() < 0.85
    setup_tei = BROADCAST_TEI if broadcast else tl.terminal_teis[0]
    ref = tl.network_ref(setup_tei)
    chan = rng.choice((1, 2))
    elements = [bearer(rng)]
    if rng.random() < 0.9:
        elements.append(channel_basic(chan, exclusive=rng.random() < 0.7) if rng.random() < 0.9 else
                        channel_basic(3))
    if rng.random() < 0.8:
        elements.append(number_element(rng, 0x6C, digits(rng)))
    if rng.random() < 0.8:
        elements.append(number_element(rng, 0x70, digits(rng)))
    tl.message(t, ref, True, SETUP, elements)
    if rng.random() < 0.1:
        t += rng.randint(300, 400)
        tl.message(t, ref, True, SETUP, elements)
    t += tl.gap(1, 5)
    outcome = rng.choice(INCOMING_OUTCOMES)
    answering = tl.terminal_teis[:] if broadcast else [setup_tei]
    rng.shuffle(answering)
    answering = answering[:rng.randint(1, len(answering))]
    if rng.random() < 0.1 and broadcast:
        answering.append(rng.randint(64, 126))
    winner = answering[0]

    def on(tei):
        return ref._replace(tei=tei)

    for _ in range(rng.randint(1, 3)):
        tl.result(t, "RING")
        t += tl.gap(1, 300)
        if rng.random() < 0.4:
            break
    for tei in answering:
        if rng.random() < 0.8:
            tl.message(t, on(tei), False, rng.choice((ALERTING, ALERTING, CALL_PROCEEDING)), [])
            t += tl.gap(1, 20)
    if outcome == "rejected":
        tl.message(t, on(winner), False, rng.choice((RELEASE_COMPLETE, RELEASE_COMPLETE, DISCONNECT)),
                   [cause_element(rng, rng.choice((88, 21, 17, 16, 31)), 0)])
        return t + tl.gap()
    if outcome == "ignored":
        return t + tl.gap()
    if outcome == "gave up":
        cause = rng.choice((16, 16, 31, 19, 18, 102))
        for tei in answering:
            tl.message(t, on(tei), True, DISCONNECT, [cause_element(rng, cause, 2)])
            t += tl.gap(1, 10)
            tl.message(t, on(tei), False, RELEASE, [])
            t += tl.gap(1, 10)
            tl.message(t, on(tei), True, RELEASE_COMPLETE, [])
            t += tl.gap(1, 10)
        return t
    if rng.random() < 0.8:
        tl.command(t, rng.choice(("ATA", "ATA", "ata", "ATA0", "AT A")))
        t += tl.gap(1, 30)
    if outcome == "restart":
        return restart_any(tl, t + rng.randint(10, 500))
    if outcome == "other answers" and len(answering) > 1:
        winner = answering[-1]
    tl.message(t, on(winner), False, CONNECT, [channel_basic(chan)] if rng.random() < 0.3 else [])
    t += tl.gap()
    tl.message(t, on(winner), True, CONNECT_ACK, [])
    t += tl.gap()
    for tei in answering:
        if tei != winner:
            if rng.random() < 0.15:
                tl.message(t, on(tei), False, RELEASE_COMPLETE, [cause_element(rng, 88, 0)])
            else:
                tl.message(t, on(tei), True, RELEASE, [cause_element(rng, 26, 2)])
                t += tl.gap(1, 10)
                if rng.random() < 0.9:
                    tl.message(t, on(tei), False, RELEASE_COMPLETE, [])
            t += tl.gap(1, 10)
    if outcome == "other answers":
        tl.result(t, "NO CARRIER")
        t += rng.randint(200, 3000)
        return clearing(tl, t, on(winner), rng.random() < 0.5, 16)
    return connected(tl, t, on(winner), chan, calling_side=True)


# --- noise -----------------------------------------------------------------------

def noise(tl, t):
    rng = tl.rng
    if tl.in_order and rng.random() < 0.4:
        return odd_things(tl, t)
    roll = rng.random()
    tei = rng.choice(tl.terminal_teis)
    if roll < 0.12:   # TEI management
        ri = [rng.randrange(256), rng.randrange(256)]
        tl.add(t, 0, 0, [0xFC, 0xFF, 0x03, 0x0F] + ri + [0x01, 0xFF], "TEI identity request")
        tl.add(t + 3, 0, 1, [0xFE, 0xFF, 0x03, 0x0F] + ri + [0x02, tei << 1 | 1], "TEI assigned")
    elif roll < 0.25:  # data link frames
        d = rng.randrange(2)
        frame = rng.choice(([0x7F], [0x73], [0x01, rng.randrange(256)], [0x0F], [0x53]))
        # a set-up and its answer move the counters of a link numbered in order
        kind = {0x7F: "SABME", 0x73: "UA"}.get(frame[0]) if tl.in_order else None
        tl.add(t, 0, d, [d << 1, tei << 1 | 1] + frame, "link frame",
               LinkSlot(("D", 0, tei), 2, kind) if kind else None)
    elif roll < 0.35:  # a message of an unknown type on a reference
        ref = rng.choice(tl.recent_refs) if tl.recent_refs else tl.network_ref(tei)
        tl.message(t, ref, rng.random() < 0.5, rng.choice((0x33, 0x00, 0x7F, 0x41, 0x85, rng.randrange(256))),
                   [element(0x4A, [1, 2])])
    elif roll < 0.45:  # STATUS ENQUIRY / STATUS on a recent reference
        ref = rng.choice(tl.recent_refs) if tl.recent_refs else tl.terminal_ref(tei)
        enquirer = rng.random() < 0.5
        tl.message(t, ref, enquirer, STATUS_ENQUIRY, [])
        tl.message(t + 4, ref, not enquirer, STATUS, [cause_element(rng, 30), element(0x14, [rng.randrange(26)])])
    elif roll < 0.55:  # global reference: STATUS, and a RESTART ACK on its own
        ref = CallRef(tei, rng.choice((1, 2)), 0, rng.random() < 0.5)
        tl.message(t, ref, rng.random() < 0.5, rng.choice((STATUS, RESTART_ACK, FACILITY, SETUP, RELEASE_COMPLETE)),
                   [cause_element(rng, 30)])
    elif roll < 0.62:  # dummy reference
        cr = [0x08, 0x00, rng.choice((FACILITY, INFORMATION, RESTART, SETUP))]
        tl.lapd(t, rng.randrange(2), tei, bytes(cr) + element(0x1C, [0x91, 0xA1, 0x03]), "dummy reference")
    elif roll < 0.67:  # another protocol discriminator, a reference of 3 octets
        ref = rng.choice(tl.recent_refs) if tl.recent_refs else tl.terminal_ref(tei)
        if rng.random() < 0.5:
            tl.lapd(t, rng.randrange(2), tei, bytes([0x40, 0x01, ref.value & 0x7F, SETUP]), "PD 0x40")
        else:
            tl.lapd(t, rng.randrange(2), tei, bytes([0x08, 0x03, 0, 0, ref.value & 0x7F, RELEASE_COMPLETE]),
                    "reference of 3 octets")
    elif roll < 0.72:  # SAPI 16, a Q.931 message the call list must not read
        ref = rng.choice(tl.recent_refs) if tl.recent_refs else tl.terminal_ref(tei)
        tl.lapd(t, 0, tei, bytes([0x08, 0x01, ref.value & 0x7F, RELEASE_COMPLETE]), "SAPI 16", sapi=16)
    elif roll < 0.8:   # an information message on a reference
        ref = rng.choice(tl.recent_refs) if tl.recent_refs else tl.terminal_ref(tei)
        tl.message(t, ref, rng.random() < 0.5, rng.choice((INFORMATION, NOTIFY, FACILITY, PROGRESS)),
                   [number_element(rng, 0x70, digits(rng))] if rng.random() < 0.3 else
                   [channel_basic(rng.randrange(4))] if rng.random() < 0.3 else [])
    elif roll < 0.9:   # the terminal's other commands
        cmd = rng.choice(("ATZ", "AT&F", "ATS0=0", "ATI", "AT", "ATE0", "ATX4", "ATV1", "ATV0", "ATA",
                          "ATD", "ATH"))
        tl.command(t, cmd)
        if cmd == "ATV0":
            tl.verbose = False
            tl.at(t + 2, 1, "0\r")
        elif cmd == "ATV1":
            tl.verbose = True
            tl.at(t + 2, 1, "\r\nOK\r\n")
        else:
            tl.result(t + 2, rng.choice(("OK", "OK", "ERROR", "NO DIALTONE")))
    else:              # typed one character at a time, several lines in one record
        if rng.random() < 0.5:
            for k, c in enumerate("ATD" + digits(rng).decode() + "\r"):
                tl.at(t + k, 0, c)
        else:
            tl.at(t, 1, rng.choice(("\r\nOK\r\n\r\nRING\r\n", "\r\n  CONNECT 64000 \t\r\n", "\r\nRINGING\r\n",
                                    "\n\rNO  CARRIER\r\n", "\r\nCONNECT\t64000\r\n")))
    return t + tl.gap()


# --- what the problems look for --------------------------------------------------

STATUS_CAUSES = (30, 30, 98, 101, 100, 97, 111, 96, 81, None)
ODD_IN_A_CALL = (ALERTING, CALL_PROCEEDING, CONNECT, CONNECT_ACK, DISCONNECT, PROGRESS, SETUP_ACK)


def tei_frame(direction, ri, mtype, ai, note):
    address = [0xFE, 0xFF] if direction else [0xFC, 0xFF]
    return (0, direction, address + [0x03, 0x0F] + ri + [mtype, ai << 1 | 1], note)


def tei_management(tl, t):
    """Identity requests assigned or denied, checks answered or not, and
    removals (of one TEI or all)."""
    rng = tl.rng
    tei = rng.choice(tl.terminal_teis)
    ri = [rng.randrange(256), rng.randrange(256)]
    roll = rng.random()
    if roll < 0.3:
        frames = [tei_frame(0, ri, 1, 127, "TEI identity request"),
                  tei_frame(1, ri, rng.choice((2, 3, 3)), rng.choice((tei, 127)), "TEI assigned or denied")]
    elif roll < 0.75:
        checked = rng.choice((tei, tei, 127, rng.randint(64, 126)))
        frames = [tei_frame(1, [0, 0], 4, checked, "TEI check request")]
        if rng.random() < 0.3:
            frames.append(tei_frame(1, [0, 0], 4, checked, "TEI check request again"))
        for answering in rng.sample(tl.terminal_teis, rng.randint(0, len(tl.terminal_teis))):
            frames.append(tei_frame(0, ri, 5, answering if checked == 127 or rng.random() < 0.2 else checked,
                                    "TEI check response"))
    else:
        frames = [tei_frame(1, [0, 0], 6, rng.choice((tei, 127)), "TEI remove")]
    for k, (rtype, direction, payload, note) in enumerate(frames):
        if rng.random() < 0.03:
            payload = payload[:rng.randrange(3, len(payload))]
            note += " (cut)"
        tl.add(t + 3 * k, rtype, direction, payload, note)
    return t + 3 * len(frames)


def odd_things(tl, t):
    """What the problem list reports, now and then: TEI management, a STATUS
    with a cause, a message the call's state does not allow, an unknown
    message type, a record cut anywhere, an ERROR of the adapter."""
    rng = tl.rng
    roll = rng.random()
    tei = rng.choice(tl.terminal_teis)
    ref = rng.choice(tl.recent_refs) if tl.recent_refs else tl.terminal_ref(tei)
    if roll < 0.25:
        t = tei_management(tl, t)
    elif roll < 0.4:
        cause = rng.choice(STATUS_CAUSES)
        where = rng.random()
        if where < 0.15:
            ref = CallRef(tei, rng.choice((1, 2)), 0, rng.random() < 0.5)
        tl.message(t, ref, rng.random() < 0.5, STATUS,
                   ([cause_element(rng, cause)] if cause is not None else []) + [element(0x14, [rng.randrange(26)])])
    elif roll < 0.6:
        tl.message(t, ref, rng.random() < 0.5, rng.choice(ODD_IN_A_CALL), [])
    elif roll < 0.7:
        # an unknown type, also with a dummy reference or on SAPI 16
        mtype = rng.choice((0x33, 0x30, 0x7F, 0x41, 0x85, 0x10))
        if rng.random() < 0.5:
            tl.lapd(t, rng.randrange(2), tei, bytes([0x08, 0x01, ref.value & 0x7F, mtype]), "MT on SAPI 16", sapi=16)
        else:
            tl.lapd(t, rng.randrange(2), tei, bytes([0x08, 0x00, mtype]), "dummy reference, MT 0x%02X" % mtype)
    elif roll < 0.85:
        # a LAPD record cut anywhere, down to nothing; an I frame without layer 3
        d = rng.randrange(2)
        if rng.random() < 0.5:
            tl.lapd(t, d, tei, b"", "I frame without information")
        else:
            whole = [d << 1, tei << 1 | 1, 0x02, 0x02, 0x08, 0x01, ref.value & 0x7F]
            tl.add(t, 0, d, whole[:rng.randrange(0, 4)], "cut in its address or control field")
    else:
        cmd = rng.choice(("ATX9", "AT&Q5", "ATD", "AT+FOO=\"1,2\"", "ATS99=1", "atz"))
        if rng.random() < 0.8:
            tl.command(t, cmd)
        tl.at(t + 2, 1, rng.choice(("\r\nERROR\r\n", "4\r", "\r\nerror\r\n", "\r\nOK\r\nERROR\r\n")))
    return t + tl.gap()


# --- the capture -----------------------------------------------------------------

def timeline(rng, in_order=False):
    tl = Timeline(rng, in_order)
    t = rng.randrange(8640000) if rng.random() < 0.9 else rng.randrange((1 << 31) - 20000000)
    if rng.random() < 0.3:
        tl.command(t, "ATV0")
        tl.at(t + 2, 1, "0\r")
        tl.verbose = False
        t += 10
    room = 0
    goal = rng.choice((2000, 6000, 9000, 12000, 16000))
    while room < goal:
        start = t
        roll = rng.random()
        if roll < 0.45:
            t = outgoing(tl, t)
        elif roll < 0.8:
            t = incoming(tl, t)
        elif roll < 0.85:
            t = restart_any(tl, t)
        else:
            t = noise(tl, t)
        if rng.random() < 0.15:
            t = start + rng.randint(1, 200)   # the next call overlaps this one
        else:
            t += rng.randint(20, 3000)
        room = sum(6 + len(r.payload) + (len(r.payload) & 1) for r in tl.records)
    for _ in range(rng.randint(0, 6)):
        noise(tl, rng.randint(min(r.time for r in tl.records), t))
    return tl


def kept_records(rng, records):
    """The records (in time order) as the ring kept them: the newest that
    fit, the last ones missing when the capture ends mid-call, and now and
    then the clock set back."""
    if rng.random() < 0.2:
        records = records[:rng.randint(len(records) * 2 // 3, len(records))]
    kept, used = [], 0
    for r in reversed(records):
        size = 6 + len(r.payload) + (len(r.payload) & 1)
        if used + size > RING_ROOM:
            break
        kept.append(r)
        used += size
    kept.reverse()
    if rng.random() < 0.03 and len(kept) > 2:
        k = rng.randrange(1, len(kept))
        back = rng.randint(1, 5000)
        kept = kept[:k] + [r._replace(time=max(0, r.time - back), note=r.note + " (clock set back)")
                           for r in kept[k:]]
    return kept


def time_text(t):
    return "%d:%02d:%02d.%02d" % (t // 360000, t // 6000 % 60, t // 100 % 60, t % 100)


def payload_text(rtype, payload):
    if rtype != 1:
        return " ".join("%02X" % b for b in payload)
    out = []
    for b in payload:
        c = chr(b)
        out.append({"\r": "\\r", "\n": "\\n", "\t": "\\t", "\\": "\\\\", '"': '\\"'}.get(c)
                   or (c if 0x20 <= b < 0x7F else "\\x%02X" % b))
    return '"' + "".join(out) + '"'


# Link events per I frame: most captures have none.
LINK_EVENT_RATES = (0, 0, 0, 0.01, 0.03, 0.1)


def description(rng, in_order=True):
    """The description of one random call-heavy capture. `in_order`: the
    frames of each link numbered in order as its two sides would, with link
    events now and then, and more of what the problem list looks for;
    without it, the N(S) of the frames is counted as the timeline makes
    them, which the overlapping calls leave in no order at all."""
    tl = timeline(rng, in_order)
    records = sorted(tl.records, key=lambda r: r.time)
    if in_order:
        records = in_sequence(rng, records, rng.choice(LINK_EVENT_RATES))
    records = kept_records(rng, records)
    ring_start = rng.randrange(8192) if rng.random() < 0.7 else 0
    lines = ["# A random call-heavy capture (kovref.generate_calls).",
             "ring-start %d" % ring_start]
    used = 0
    for r in records:
        used += 6 + len(r.payload) + (len(r.payload) & 1)
        line = "record %s %d %s %s" % (TYPE_NAMES[r.rtype], r.direction, time_text(r.time),
                                       payload_text(r.rtype, r.payload))
        lines.append(line + ("  # " + r.note if r.note else ""))
    if rng.random() < 0.03 and records and len(records[-1].payload) > 2:
        # the last record runs past the tail: its payload is cut there
        cut = rng.randint(1, len(records[-1].payload) - 1)
        lines.append("tail %d" % ((ring_start + used - (len(records[-1].payload) & 1) - cut) % 8192))
    return "\n".join(lines) + "\n"
