"""The problem list of a capture, a second reading of its description: what
went wrong on the data links, in TEI management, in the Q.931 messages and
their calls, in records that ended early and in the AT dialogue, one row
each with its record, where it was seen and one line of text; and the list
as CSV (`kovdump --problems --csv`).

    python3 -m kovref.problems CAPTURE...    writes the CSV of the captures

`readings` (kovref.problem_readings) switches to the other reading of a
place where the description reads two ways.
"""

import sys
from dataclasses import dataclass
from functools import lru_cache
from typing import Optional

from . import links as lk
from .analysis import record_text
from .at_dialogue import ANSWER, COMMAND, DIAL, FINAL, HANG_UP, events_of
from .base import MT_IDX
from .call_messages import (BROADCAST_TEI, CLEARING, CONNECT, CONNECT_ACK, DISCONNECT, Q931, SETUP, cause,
                            first_elements)
from .calls import (B_CHANNEL_TYPES, NO_RELEASE_COMPLETE, calls_of_records, clock, csv_field, end_record,
                    notes, records_of, seconds)
from .capture import Record
from .elements import load_element_modules
from .ie_group1 import CAUSE as CAUSE_WORDS
from .problem_names import ESTABLISHING, message_name
from .problem_readings import (CALL_HOLDS_ITS_RECORDS, ERROR_IN_CAPITALS, HALF_A_CONTROL_FIELD,
                               LINK_PROBLEMS_ON_THEIR_LINK, MESSAGE_NEEDS_AN_OCTET, NO_TEI_IS_TEI_0, SETTLED,
                               PAST_THE_TAIL_ENDS_EARLY, Q931_ON_SAPI_0_ONLY,
                               TEI_MESSAGE_NEEDS_ITS_ACTION_INDICATOR, UNNAMED_TYPE_AS_DECODED)

CSV_HEADER = "capture,record,time,where,kind,call,problem"

STATUS = 0x7D
STATUS_ENQUIRY_ANSWER = 30          # cause 30: the answer to a STATUS ENQUIRY
T308 = 400                          # hundredths of a second

TEI_MANAGEMENT_SAPI = 63
TEI_MANAGEMENT_ENTITY = 0x0F
TEI_DENIED, TEI_CHECK_REQUEST, TEI_CHECK_RESPONSE, TEI_REMOVE = 3, 4, 5, 6
EVERY_TEI = 127

B_CHANNEL = {2: "B1", 3: "B2", 4: "B1", 5: "B2"}

LINK_FRAME_PROBLEMS = {
    lk.REJ: ("REJ", "REJ: frames from N(R) {nr} asked for again"),
    lk.RNR: ("RNR", "RNR: the receiver cannot take frames"),
    lk.DM: ("DM", "DM: the other side's link is not set up"),
    lk.FRMR: ("FRMR", "FRMR: a frame was refused (protocol error)"),
}

# Loaded once: whether a record ends early depends on the element decoders.
load_element_modules()


@dataclass
class Problem:
    record: object               # the capture.Record it is seen on
    where: str
    kind: str
    call: Optional[int]
    text: object                 # str, or bytes where it quotes the capture

    def fields(self, name):
        return [name, str(self.record.number + 1), seconds(clock(self.record)), self.where, self.kind,
                "" if self.call is None else str(self.call), self.text]


# --- where -----------------------------------------------------------------------

def side(direction):
    return "NT" if direction else "TE"


def where_of(rec, call, readings=SETTLED):
    """Where a record's problem is seen: its call for a LAPD record of one,
    else its TEI and side, its B channel and direction, or the AT dialogue."""
    if rec.rtype == 0:
        if call is not None:
            return "call %d" % call
        if len(rec.payload) < 2:
            if NO_TEI_IS_TEI_0 in readings:
                return "D 0 %s" % side(rec.direction)
            return "D %s" % side(rec.direction)     # the record has no TEI
        return "D %d %s" % (rec.payload[1] >> 1, side(rec.direction))
    if rec.rtype == 1:
        return "AT"
    if rec.rtype in B_CHANNEL:
        return "%s %s" % (B_CHANNEL[rec.rtype], "Rx" if rec.direction else "Tx")
    return "type %d" % rec.rtype


def membership(calls, records, readings):
    """record number -> the number of the call it belongs to: the call's
    messages (in the other reading also its AT command and result, its B
    channel's traffic and the RESTART that ended it)."""
    of = {}
    for call in calls:
        for m in call.messages:
            of.setdefault(m.record.number, call.number)
    if CALL_HOLDS_ITS_RECORDS not in readings:
        return of
    for call in calls:
        for event in (call.at_command, call.at_result):
            if event is not None:
                of.setdefault(event.record, call.number)
        if call.restart is not None:
            of.setdefault(call.restart.record.number, call.number)
        for number in traffic_records(call, records):
            of.setdefault(number, call.number)
    return of


def traffic_records(call, records):
    if call.connect is None or call.channel is None or call.channel.b_channel() is None:
        return []
    end = end_record(call)
    last = end.number if end is not None else records[-1].number
    return [rec.number for rec in records[call.connect.record.number:last + 1]
            if rec.rtype in B_CHANNEL_TYPES and B_CHANNEL_TYPES[rec.rtype][0] == call.channel.b_channel()]


# --- the layer-3 message a LAPD frame carries ----------------------------------

def layer3_of(rec, frame, readings=SETTLED):
    """The octets after the control field when the decoder hands the frame
    to layer 3 (an I frame, or a UI frame on SAPI 0), else None."""
    if rec.rtype != 0 or frame is None:
        return None
    if (frame.kind == lk.I_FRAME and len(rec.payload) >= 4
            and (frame.link[1] == 0 or Q931_ON_SAPI_0_ONLY not in readings)):
        return rec.payload[4:]
    if frame.kind == lk.UI and frame.link[1] == 0:
        return rec.payload[3:]
    return None


def message_type_of(msg):
    """(message type, offset of the first element) of a Q.931 message, or
    None when it is no Q.931 message or ends before its type."""
    if len(msg) < 2 or msg[0] != Q931:
        return None
    at = 2 + msg[1]
    if at >= len(msg):
        return None
    return msg[at], at + 1


# --- the problems of one record ---------------------------------------------------

@lru_cache(maxsize=4096)
def early_ends(rtype, length, direction, time, payload):
    """The early-end lines of a record's decoded text (kept: a capture is
    read again for each other reading the comparison tries)."""
    return record_text(Record(0, 0, rtype, length, direction, time, payload))[1]


def ended_early(rec, frame, readings):
    early = early_ends(rec.rtype, rec.length, rec.direction, rec.time, rec.payload)
    if PAST_THE_TAIL_ENDS_EARLY in readings and len(rec.payload) < rec.length:
        early = True
    if not early:
        return None
    msg = layer3_of(rec, frame, readings)
    begun = msg is not None and (len(msg) > 0 or MESSAGE_NEEDS_AN_OCTET not in readings)
    if begun:
        return "message ended early: the record lacks octets it announces"
    return "record ended early: the frame lacks octets"


def link_problems(frame, event):
    out = []
    if event is not None and event.kind == lk.GAP:
        out.append(("sequence gap", "N(S) %d, expected %d: %d %s" % (
            frame.ns, event.expected, event.missing, "frame missing" if event.missing == 1 else "frames missing")))
    elif event is not None and event.kind == lk.AGAIN:
        out.append(("frame sent again", "N(S) %d again (expected %d): frame sent again" % (frame.ns, event.expected)))
    elif event is not None and event.kind == lk.RESET:
        out.append(("link reset", "%s on a link already set up: the link was reset" % frame.set_up_name))
    if frame.kind in LINK_FRAME_PROBLEMS:
        kind, text = LINK_FRAME_PROBLEMS[frame.kind]
        # no N(R) only in the other reading of a half control field, where kovdump says 0
        out.append((kind, text.format(nr=frame.nr if frame.nr is not None else 0)))
    return out


def tei_message(rec, frame):
    """(message type, payload) of a TEI management frame, or None."""
    p = rec.payload
    if (frame is None or frame.kind != lk.UI or frame.link[1] != TEI_MANAGEMENT_SAPI or len(p) < 7
            or p[3] != TEI_MANAGEMENT_ENTITY):
        return None
    return p[6], p


def tei_number(p):
    return p[7] >> 1 if len(p) > 7 else None


def tei_problems(rec, frame, readings):
    found = tei_message(rec, frame)
    if found is None or (TEI_MESSAGE_NEEDS_ITS_ACTION_INDICATOR in readings and tei_number(found[1]) is None):
        return []
    mtype, p = found
    if mtype == TEI_DENIED:
        return [("TEI denied", "TEI request denied (reference %d)" % (p[4] << 8 | p[5]))]
    tei = tei_number(p)
    if mtype == TEI_REMOVE and tei is not None:
        return [("TEI removed", "every TEI removed by the network" if tei == EVERY_TEI
                 else "TEI %d removed by the network" % tei)]
    return []


def q931_problems(rec, frame, readings):
    msg = layer3_of(rec, frame, readings)
    found = message_type_of(msg) if msg is not None else None
    if found is None:
        return []
    mtype, elements_at = found
    out = []
    if mtype not in MT_IDX:
        out.append(("unknown message type", "unknown message type %d" % mtype))
    if mtype == STATUS:
        c = cause(first_elements(msg, elements_at).get(0x08, b""))
        if c is not None and c.value != STATUS_ENQUIRY_ANSWER:
            words = CAUSE_WORDS.get(c.value, "Reserved").rstrip()
            out.append(("STATUS with cause", "STATUS #%d %s" % (c.value, words)))
    return out


def record_problems(records, links, call_of, readings):
    out = []
    for rec in records:
        frame = links.frames.get(rec.number)
        call = call_of.get(rec.number)

        def add(kind, text, call=call):
            out.append(Problem(rec, where_of(rec, call, readings), kind, call, text))

        text = ended_early(rec, frame, readings)
        if text is not None:
            add("ended early", text)
        if frame is None:
            continue
        for kind, text in link_problems(frame, links.events.get(rec.number)):
            add(kind, text, None if LINK_PROBLEMS_ON_THEIR_LINK in readings else call)
        for kind, text in tei_problems(rec, frame, readings) + q931_problems(rec, frame, readings):
            add(kind, text)
    return out


# --- TEI checks without an answer -------------------------------------------------

def unanswered_checks(records, links):
    """Each TEI checked whose check gets no response later in the capture,
    at its first such request."""
    checks, responses = [], []
    for rec in records:
        found = tei_message(rec, links.frames.get(rec.number))
        if found is None or tei_number(found[1]) is None:
            continue
        mtype, p = found
        if mtype == TEI_CHECK_REQUEST:
            checks.append((rec, tei_number(p)))
        elif mtype == TEI_CHECK_RESPONSE:
            responses.append((rec.number, tei_number(p)))
    out, reported = [], set()
    for rec, tei in checks:
        answered = any(number > rec.number and (answer == tei or tei == EVERY_TEI)
                       for number, answer in responses)
        if answered or tei in reported:
            continue
        reported.add(tei)
        text = ("TEI check of all TEIs got no answer" if tei == EVERY_TEI
                else "TEI check of %d got no answer" % tei)
        out.append(Problem(rec, "D 127 NT", "TEI check unanswered", None, text))
    return out


# --- the calls --------------------------------------------------------------------

@dataclass
class Branch:
    first_clearing: Optional[int] = None
    connected: bool = False
    disconnected_by: frozenset = frozenset()


def message_problem(call, branches, m, name):
    """The problem of one message of a call (not after its release, not a
    SETUP), or None; the branch remembers the message."""
    branch = branches.setdefault(m.tei if call.tei == BROADCAST_TEI else call.tei, Branch())
    found = None
    if m.mtype in ESTABLISHING and branch.first_clearing is not None:
        found = "%s after %s" % (name(m.mtype), name(branch.first_clearing))
    elif m.mtype == CONNECT_ACK and not branch.connected and call.setup is not None:
        found = "CONNECT ACK without CONNECT"
    elif m.mtype == CONNECT and branch.connected:
        found = "second CONNECT"
    second_disconnect = m.mtype == DISCONNECT and m.record.direction in branch.disconnected_by
    if m.mtype in CLEARING and branch.first_clearing is None:
        branch.first_clearing = m.mtype
    if m.mtype == CONNECT:
        branch.connected = True
    if m.mtype == DISCONNECT:
        branch.disconnected_by |= {m.record.direction}
    return [text for text in (found, "second DISCONNECT" if second_disconnect else None) if text]


def call_problems(call, records, readings=SETTLED):
    out = []
    branches = {}

    def name(mtype):
        return message_name(mtype, UNNAMED_TYPE_AS_DECODED in readings)

    def add(m, kind, text):
        out.append(Problem(m.record, "call %d" % call.number, kind, call.number, text))

    for m in call.messages:
        if m.record.number in call.late:
            add(m, "unexpected message", "%s after RELEASE COMPLETE" % name(m.mtype))
        elif m.mtype == SETUP:
            if m is not call.setup:
                add(m, "SETUP repeated", "SETUP sent again: no answer to the first in time")
        else:
            for text in message_problem(call, branches, m, name):
                add(m, "unexpected message", text)
    if NO_RELEASE_COMPLETE in notes(call):
        last = call.messages[-1].record
        if clock(records[-1]) - clock(last) >= T308:
            add(call.messages[-1], "no RELEASE COMPLETE",
                "cleared, but no RELEASE COMPLETE followed" if call.clearing is not None
                else "a new SETUP took its reference before it was released")
    return out


# --- the AT dialogue ----------------------------------------------------------------

TERMINAL_COMMANDS = (DIAL, ANSWER, HANG_UP, COMMAND)


def at_problems(records, calls, call_of, readings=SETTLED):
    by_number = {rec.number: rec for rec in records}
    paired = {c.at_command.order for c in calls if c.at_command is not None}
    out, last_command = [], None

    def add(event, kind, text):
        rec = by_number[event.record]
        out.append(Problem(rec, "AT", kind, call_of.get(rec.number), text))

    for ev in events_of(records):
        if ev.kind in TERMINAL_COMMANDS:
            last_command = ev
        if ev.kind == DIAL and ev.order not in paired:
            add(ev, "dial without SETUP", ev.text + b": no SETUP followed, no call was made")
        error = ev.result == b"ERROR" if ERROR_IN_CAPITALS in readings else ev.result.upper() == b"ERROR"
        if ev.kind == FINAL and error:
            add(ev, "AT ERROR", b"ERROR: the adapter refused " + last_command.text if last_command
                else "ERROR: the adapter refused a command")
    return out


# --- the list ---------------------------------------------------------------------

def problems_of(image, readings=SETTLED):
    """The problems of a capture image in the order of the list."""
    records = records_of(image)
    links = lk.follow(records, HALF_A_CONTROL_FIELD in readings)
    calls = calls_of_records(records, links)
    call_of = membership(calls, records, readings)
    found = record_problems(records, links, call_of, readings)
    found += unanswered_checks(records, links)
    for call in calls:
        found += call_problems(call, records, readings)
    found += at_problems(records, calls, call_of, readings)
    return sorted(found, key=lambda p: p.record.number)


def csv_rows(name, image, readings=SETTLED):
    return b"".join(b",".join(csv_field(v) for v in p.fields(name)) + b"\n"
                    for p in problems_of(image, readings))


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
