"""The AT dialogue between terminal and adapter as events (one per line of
the DTE-DCE records), and the pairing of a call with the command that began
or answered it and the adapter's final result to that command."""

import re
from dataclasses import dataclass
from typing import Optional

DIAL, ANSWER, HANG_UP, COMMAND, RING, FINAL = "dial", "answer", "hang up", "command", "ring", "final"

# Upper-cased result line -> the verbose form reported for it (None: as sent).
FINAL_RESULTS = {
    b"OK": None, b"0": b"OK",
    b"CONNECT": None, b"1": b"CONNECT",
    b"NO CARRIER": None, b"3": b"NO CARRIER",
    b"ERROR": None, b"4": b"ERROR",
    b"NO DIALTONE": None, b"6": b"NO DIALTONE",
    b"BUSY": None, b"7": b"BUSY",
    b"NO ANSWER": None, b"8": b"NO ANSWER",
}
RING_RESULTS = (b"RING", b"2")


@dataclass
class AtEvent:
    order: int          # position among all events
    record: int         # number of the record that holds the line
    time: int
    text: bytes         # the line as sent, trimmed
    kind: Optional[str]
    result: bytes = b""  # for FINAL: the text reported


def lines_of(payload):
    """The lines of a record: cut at CR and LF, blanks and tabs trimmed,
    empty ones dropped."""
    return [line.strip(b" \t") for line in re.split(rb"[\r\n]", payload)
            if line.strip(b" \t")]


def terminal_kind(line):
    if line[:2].upper() != b"AT":
        return None
    rest = line[2:].lstrip(b" ").upper()
    if rest.startswith(b"D"):
        return DIAL
    if rest.startswith(b"A") and not rest[1:2].isalpha():
        return ANSWER
    if rest.startswith(b"H"):
        return HANG_UP
    return COMMAND


def adapter_kind(line):
    """(kind, reported text) of a line from the adapter."""
    upper = line.upper()
    if upper in RING_RESULTS:
        return RING, b""
    if upper in FINAL_RESULTS:
        return FINAL, FINAL_RESULTS[upper] or line
    if upper.startswith(b"CONNECT "):
        return FINAL, line
    return None, b""


def events_of(records):
    events = []
    for rec in records:
        if rec.rtype != 1:
            continue
        for line in lines_of(rec.payload):
            if rec.direction == 0:
                kind, result = terminal_kind(line), b""
            else:
                kind, result = adapter_kind(line)
            events.append(AtEvent(len(events), rec.number, rec.time & 0x7FFFFFFF,
                                  line, kind, result))
    return events


class Pairing:
    """Hands out commands and results, each to one call at most."""

    def __init__(self, events):
        self.events = events
        self.used = set()

    def dial_before(self, record):
        """The last unused dialling command in a record before `record`,
        with no final result between them."""
        for ev in reversed(self.events):
            if ev.record >= record:
                continue
            if ev.kind == FINAL:
                return None
            if ev.kind == DIAL and ev.order not in self.used:
                return ev
        return None

    def answer_between(self, after_record, last_record):
        for ev in self.events:
            if (ev.kind == ANSWER and ev.order not in self.used
                    and after_record < ev.record <= last_record):
                return ev
        return None

    def result_after(self, command):
        for ev in self.events[command.order + 1:]:
            if ev.kind == FINAL and ev.order not in self.used:
                return ev
        return None

    def take(self, command):
        """(command, result) events for a call, both marked used."""
        if command is None:
            return None, None
        self.used.add(command.order)
        result = self.result_after(command)
        if result is not None:
            self.used.add(result.order)
        return command, result
