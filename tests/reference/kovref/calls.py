"""The call list of a capture: the Q.931 messages of one call reference on
one TEI grouped into calls, with their values and outcome, the B channel's
traffic, the AT command and result paired with each, and the list as CSV
(`kovdump --calls --csv`).

    python3 -m kovref.calls CAPTURE...    writes the CSV of the captures
"""

import sys
from dataclasses import dataclass, field
from typing import List, Optional

from .at_dialogue import Pairing, events_of
from .call_messages import (ALERTING, BROADCAST_TEI, CLEARING, CONNECT,
                            CONNECT_ACK, RELEASE_COMPLETE, RESTART, SETUP,
                            message_of)
from .capture import RING, Ring
from .links import follow
from .ie_group1 import CAUSE as CAUSE_WORDS
from .ie_group1 import LOCATION as LOCATION_WORDS
from .readings import ANY_CALL_ON_TEI_127, SETTLED

BEARER_WORDS = {0x00: "speech", 0x08: "unrestricted digital",
                0x09: "restricted digital", 0x10: "3.1 kHz audio",
                0x11: "7 kHz audio", 0x18: "video"}

# The B-channel record types: type -> (channel, protocol).
B_CHANNEL_TYPES = {2: (1, "X.75"), 3: (2, "X.75"), 4: (1, "V.120"), 5: (2, "V.120")}

CSV_HEADER = ("capture,call,start,direction,called,calling,bearer,channel,"
              "setup_time,duration,outcome,cause_value,cause,location,cleared_by,"
              "b_protocol,frames_sent,bytes_sent,frames_received,bytes_received,"
              "at_command,at_result,tei,call_reference,reference_side,notes")

NO_SETUP = "no SETUP: began before the capture"
ENDED_BY_RESTART = "ended by RESTART"
NO_RELEASE_COMPLETE = "no RELEASE COMPLETE"
STILL_OPEN = "still open when the capture ends"
AFTER_RELEASE = "messages after RELEASE COMPLETE"


def clock(rec):
    return rec.time & 0x7FFFFFFF


@dataclass
class Traffic:
    protocols: set = field(default_factory=set)
    frames_sent: int = 0
    bytes_sent: int = 0
    frames_received: int = 0
    bytes_received: int = 0

    def protocol_text(self):
        return "+".join(p for p in ("X.75", "V.120") if p in self.protocols)


@dataclass
class Call:
    number: int
    tei: int
    key: tuple
    matches_every_tei: bool         # offered to every terminal
    messages: list = field(default_factory=list)
    setup: object = None
    setups: int = 0
    alerting: object = None
    connect: object = None
    clearing: object = None
    cause: object = None
    called: Optional[bytes] = None
    calling: Optional[bytes] = None
    bearer: Optional[int] = None
    channel: object = None
    released: bool = False          # by its RELEASE COMPLETE
    restart: object = None          # the RESTART that ended it
    closed_by_setup: bool = False
    after_release: bool = False
    late: set = field(default_factory=set)    # records of the messages after the release
    live_branches: set = field(default_factory=set)
    selected_branch: Optional[int] = None
    at_command: object = None
    at_result: object = None
    traffic: Traffic = field(default_factory=Traffic)

    @property
    def open(self):
        return not (self.released or self.restart or self.closed_by_setup)

    @property
    def outgoing(self):
        return not self.key[0]

    @property
    def first(self):
        return self.messages[0]

    def matches(self, m):
        return self.key == m.key and (self.tei == m.tei or self.matches_every_tei)


def records_of(image):
    """Every record of the capture in walk order."""
    ring = Ring(image)
    return [ring.record(n, start) for n, start in enumerate(ring.starts())]


def runs_past_tail(image):
    """True when the walk's last record would run past the tail (a damaged
    chain: kovdump still lists the calls, with exit status 1)."""
    ring = Ring(image)
    starts = ring.starts()
    if not starts:
        return False
    length = ring.word(starts[-1]) & 0x1FFF
    reach = (starts[-1] - ring.head) % RING + 6 + length
    return length > 0 and reach > (ring.tail - ring.head) % RING


class CallList:
    """The calls as the messages come, in record order."""

    def __init__(self, readings=SETTLED):
        self.calls: List[Call] = []
        self.readings = readings

    def take(self, m):
        """Puts a message into its call: an open one it matches, the released
        one of its key (marked), or a new one."""
        if m.is_global:
            if m.mtype == RESTART:
                self.restart(m)
            return
        call = self.open_call_of(m)
        if m.mtype == SETUP:
            if call is not None and all(x.mtype == SETUP for x in call.messages):
                self.join(call, m)
                return
            if call is not None:
                call.closed_by_setup = True
            self.join(self.begin(m), m)
            return
        if call is None:
            last = self.last_call_of(m)
            if last is not None and last.released:
                last.messages.append(m)
                last.after_release = True
                last.late.add(m.record.number)
                return
            call = self.begin(m)
        self.join(call, m)

    def open_call_of(self, m):
        """The open call the message belongs to; of two that match, the one
        on the message's own TEI."""
        found = [c for c in self.calls if c.open and c.matches(m)]
        own = [c for c in found if c.tei == m.tei]
        return (own or found or [None])[-1]

    def last_call_of(self, m):
        for c in reversed(self.calls):
            if c.key == m.key and (c.tei == m.tei or c.tei == BROADCAST_TEI):
                return c
        return None

    def begin(self, m):
        offered_to_all = m.tei == BROADCAST_TEI and (
            m.mtype == SETUP or ANY_CALL_ON_TEI_127 in self.readings)
        call = Call(len(self.calls) + 1, m.tei, m.key, offered_to_all)
        self.calls.append(call)
        return call

    def join(self, call, m):
        call.messages.append(m)
        if call.tei == BROADCAST_TEI and m.tei != BROADCAST_TEI and self.branch_only(call, m):
            return
        note(call, m)

    @staticmethod
    def branch_only(call, m):
        """Follows the terminals that answer a call offered to every terminal;
        True when the message is the clearing of one that did not win it."""
        if m.mtype not in CLEARING:
            call.live_branches.add(m.tei)
        if m.mtype in (CONNECT, CONNECT_ACK):
            call.selected_branch = m.tei
        if m.mtype not in CLEARING:
            return False
        if m.mtype == RELEASE_COMPLETE:
            call.live_branches.discard(m.tei)
        if call.selected_branch is not None:
            return call.selected_branch != m.tei
        return bool(call.live_branches - {m.tei})

    def restart(self, m):
        if m.restart_class == 0:
            channel = m.channel.b_channel() if m.channel else None
            ended = [c for c in self.calls if c.open and channel is not None
                     and c.channel is not None and c.channel.b_channel() == channel]
        else:
            ended = [c for c in self.calls if c.open]
        for c in ended:
            c.restart = m


def note(call, m):
    """What a message of the call (not a branch's clearing) tells of it."""
    if m.mtype == SETUP:
        call.setups += 1
        call.setup = call.setup or m
    if m.mtype == ALERTING:
        call.alerting = call.alerting or m
    note_channel(call, m)
    if m.mtype == CONNECT:
        call.connect = call.connect or m
    if m.mtype in CLEARING:
        call.clearing = call.clearing or m
        if call.cause is None and m.cause is not None:
            call.cause = m.cause
    for name in ("called", "calling", "bearer"):
        if getattr(call, name) is None:
            setattr(call, name, getattr(m, name))
    if m.mtype == RELEASE_COMPLETE:
        call.released = True


def note_channel(call, m):
    """The channel as named up to the CONNECT; a named B channel wins."""
    if call.connect is not None or m.channel is None:
        return
    if m.mtype == CONNECT:
        if m.channel.names_channel():
            call.channel = m.channel
        return
    if call.channel is None or m.channel.names_channel() or not call.channel.names_channel():
        call.channel = m.channel


def count_traffic(call, records):
    if call.connect is None or call.channel is None or call.channel.b_channel() is None:
        return
    end = end_record(call)
    end_number = end.number if end is not None else records[-1].number
    for rec in records[call.connect.record.number:end_number + 1]:
        kind = B_CHANNEL_TYPES.get(rec.rtype)
        if kind is None or kind[0] != call.channel.b_channel():
            continue
        call.traffic.protocols.add(kind[1])
        if rec.direction == 0:
            call.traffic.frames_sent += 1
            call.traffic.bytes_sent += rec.length
        else:
            call.traffic.frames_received += 1
            call.traffic.bytes_received += rec.length


def end_record(call):
    """The record that ended the call's connection: its first clearing,
    else the RESTART; None for the end of the capture."""
    if call.clearing is not None:
        return call.clearing.record
    if call.restart is not None:
        return call.restart.record
    return None


def pair_at(calls, records):
    pairing = Pairing(events_of(records))
    for call in calls:
        if call.setup is None:
            continue
        setup_at = call.setup.record.number
        if call.outgoing:
            command = pairing.dial_before(setup_at)
        else:
            last = max(m.record.number for m in call.messages)
            command = pairing.answer_between(setup_at, last)
        call.at_command, call.at_result = pairing.take(command)


def calls_of(image, readings=SETTLED):
    """The calls of a capture image, in the order they began; `readings`
    names the open points read the other way (kovref.readings)."""
    records = records_of(image)
    return calls_of_records(records, follow(records), readings), records


def calls_of_records(records, links, readings=SETTLED):
    """The calls of the records; an I frame sent again (`links`) brings
    no message: layer 3 already had it."""
    calls = CallList(readings)
    for rec in records:
        if rec.rtype == 0 and links.sent_again(rec.number):
            continue
        m = message_of(rec, readings)
        if m is not None:
            calls.take(m)
    for call in calls.calls:
        count_traffic(call, records)
    pair_at(calls.calls, records)
    return calls.calls


# --- values of a row -----------------------------------------------------------

def seconds(hundredths):
    return "%d.%02d" % (hundredths // 100, hundredths % 100)


def side(m):
    return "network" if m.from_network else "terminal"


def start_time(call):
    start = clock(call.first.record)
    if call.at_command is not None:
        start = min(start, call.at_command.time)
    return start


def times(call, records):
    """(setup time, time connected) in hundredths, None where absent."""
    if call.connect is None:
        return None, None
    connected = clock(call.connect.record)
    setup_time = None
    if call.setup is not None:
        setup_time = max(0, connected - clock(call.setup.record))
    end = end_record(call)
    end_time = clock(end if end is not None else records[-1])
    return setup_time, max(0, end_time - connected)


def cleared_by(call):
    if call.clearing is not None:
        return side(call.clearing)
    if call.restart is not None:
        return side(call.restart)
    return None


def outcome(call):
    if call.connect is not None:
        return "answered"
    if call.clearing is None:
        return "open" if call.restart is None else "failed"
    value = call.cause.value if call.cause is not None else 0
    if value == 17:
        return "busy"
    if value in (18, 19):
        return "no answer"
    if value in (21, 88):
        return "rejected"
    if value in (16, 31):
        calling_side = "terminal" if call.outgoing else "network"
        return "no answer" if cleared_by(call) == calling_side else "rejected"
    return "failed"


def bearer_words(capability):
    if capability is None:
        return ""
    return BEARER_WORDS.get(capability, "capability 0x%02X" % capability)


def notes(call):
    found = []
    if call.setup is None:
        found.append(NO_SETUP)
    if call.setups > 1:
        found.append("SETUP sent %d times" % call.setups)
    if call.restart is not None:
        found.append(ENDED_BY_RESTART)
    elif not call.released:
        found.append(NO_RELEASE_COMPLETE if call.clearing is not None or call.closed_by_setup
                     else STILL_OPEN)
    if call.after_release:
        found.append(AFTER_RELEASE)
    return found


def row(name, call, records):
    """The CSV fields of a call: str or bytes (the digits and AT lines as
    recorded)."""
    setup_time, duration = times(call, records)
    cause = call.cause
    t = call.traffic
    return [
        name, str(call.number), seconds(start_time(call)),
        "out" if call.outgoing else "in",
        call.called if call.called is not None else "",
        call.calling if call.calling is not None else "",
        bearer_words(call.bearer),
        call.channel.words() if call.channel is not None else "",
        seconds(setup_time) if setup_time is not None else "",
        seconds(duration) if duration is not None else "",
        outcome(call),
        str(cause.value) if cause else "",
        CAUSE_WORDS.get(cause.value, "Reserved").rstrip() if cause else "",
        LOCATION_WORDS.get(cause.location, "Unknown") if cause else "",
        cleared_by(call) or "",
        t.protocol_text(), str(t.frames_sent), str(t.bytes_sent),
        str(t.frames_received), str(t.bytes_received),
        call.at_command.text if call.at_command else "",
        call.at_result.result if call.at_result else "",
        str(call.tei), str(call.key[1]),
        "network" if call.key[0] else "terminal",
        "; ".join(notes(call)),
    ]


def csv_field(value):
    data = value.encode("latin-1") if isinstance(value, str) else bytes(value)
    if any(c in data for c in b',"\r\n'):
        return b'"' + data.replace(b'"', b'""') + b'"'
    return data


def csv_rows(name, image, readings=SETTLED):
    """The CSV lines (without the header) of one capture, as bytes."""
    calls, records = calls_of(image, readings)
    return b"".join(b",".join(csv_field(v) for v in row(name, c, records)) + b"\n"
                    for c in calls)


def csv_text(named_images, readings=SETTLED):
    """The CSV of captures [(name, image)], the header first."""
    return CSV_HEADER.encode() + b"\n" + b"".join(csv_rows(n, i, readings) for n, i in named_images)


def main(argv):
    images = []
    for path in argv:
        with open(path, "rb") as f:
            images.append((path, f.read()))
    sys.stdout.buffer.write(csv_text(images))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
