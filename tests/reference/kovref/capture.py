"""The capture file, the ring of records and the index walk with the
protocol and channel filter."""

from dataclasses import dataclass

RING = 8192
FILE_SIZE = 8200
HEAD_AT = 8196
TAIL_AT = 8198

PROTOCOLS = ("dtedce", "x75", "v120", "q931")
CHANNELS = ("b1", "b2", "d")

# Record type -> (protocol, channel); type 1 has no channel: it always passes
# the channel step.
TYPE_BITS = {
    0: ("q931", "d"),
    1: ("dtedce", None),
    2: ("x75", "b1"),
    3: ("x75", "b2"),
    4: ("v120", "b1"),
    5: ("v120", "b2"),
}


class Filter:
    """The protocol and channel filter as the menus leave it: an `all` bit
    and a set of chosen names for each."""

    def __init__(self, prtcl="all", ch="all"):
        self.prtcl_all, self.prtcl = self._parse(prtcl, PROTOCOLS)
        self.ch_all, self.ch = self._parse(ch, CHANNELS)

    @staticmethod
    def _parse(names_given, names):
        if names_given == "all":
            return True, set(names)
        if names_given == "none" or names_given == "":
            return False, set()
        chosen = set(names_given.split(","))
        unknown = chosen - set(names)
        if unknown:
            raise ValueError("unknown filter names: " + ",".join(sorted(unknown)))
        # Every name chosen is what the menus show as ALL.
        return chosen == set(names), chosen

    def passes(self, rtype):
        if not self.prtcl_all:
            if rtype not in TYPE_BITS or TYPE_BITS[rtype][0] not in self.prtcl:
                return False
        if self.ch_all:
            return True
        if rtype not in TYPE_BITS:
            return False
        channel = TYPE_BITS[rtype][1]
        return channel is None or channel in self.ch


@dataclass
class Record:
    number: int      # position in the index
    start: int       # ring offset of the header word
    rtype: int
    length: int      # payload length from the header word
    direction: int
    time: int        # time word as stored
    payload: bytes   # the payload octets that can be read

    def describe(self):
        return ("record %d at ring offset %d: type %d, length %d, direction %d, "
                "time word 0x%08X\n  payload: %s" % (
                    self.number, self.start, self.rtype, self.length,
                    self.direction, self.time, self.payload.hex(" ") or "(none)"))


class Ring:
    def __init__(self, image):
        image = bytes(image)
        if len(image) < FILE_SIZE:
            image = image + bytes(FILE_SIZE - len(image))
        self.ring = image[:RING]
        self.head = image[HEAD_AT] << 8 | image[HEAD_AT + 1]
        self.tail = image[TAIL_AT] << 8 | image[TAIL_AT + 1]

    def octets(self, start, count):
        return bytes(self.ring[(start + k) % RING] for k in range(count))

    def word(self, at):
        b = self.octets(at, 2)
        return b[0] << 8 | b[1]

    def dword(self, at):
        return int.from_bytes(self.octets(at, 4), "big")

    def starts(self):
        """Record starts in chain order from the head: the head always, then
        each further record until the walk lands on the tail or meets a
        length of 0. A chain that would step past the tail is damaged: the
        walk stops there."""
        if self.head >= RING or self.tail >= RING or self.head == self.tail:
            return []
        span = (self.tail - self.head) % RING
        walked = 0
        cur = self.head
        found = [cur]
        while True:
            length = self.word(cur) & 0x1FFF
            if length == 0:
                break
            step = 6 + length + (length & 1)
            walked += step
            if walked >= span:
                break
            cur = (cur + step) % RING
            found.append(cur)
        return found

    def record(self, number, start):
        header = self.word(start)
        time = self.dword((start + 2) % RING)
        length = header & 0x1FFF
        # The cursor never passes the tail: a payload that would run over it
        # (only in a damaged chain) is cut there.
        first = (start + 6) % RING
        readable = (self.tail - first) % RING
        payload = self.octets(first, min(length, readable))
        return Record(number, start, header >> 13, length, time >> 31, time, payload)


def index(image, flt):
    """The records that pass the filter, in chain order (at most 255: the
    index counters are 8 bits wide)."""
    ring = Ring(image)
    records = []
    for start in ring.starts():
        if flt.passes(ring.word(start) >> 13):
            records.append(ring.record(len(records), start))
            if len(records) == 255:
                break
    return records


def cvt_time(time):
    """(hour, minute, second, hundredths) of a time word: bits 30-0 count
    hundredths of a second, the hours are not wrapped (up to 5965)."""
    t = time & 0x7FFFFFFF
    return t // 360000, (t // 6000) % 60, (t // 100) % 60, t % 100
