"""Random captures for the comparisons: the bytes of an 8200-byte capture
file, drawn from a random.Random.

A mix chooses what the records hold:
  lapd  LAPD frames of every kind, TEI management, Q.931 messages
  x75   X.75 frames (types 2, 3)
  v120  V.120 frames (types 4, 5)
  ie1   Q.931 messages with elements of kovref.ie_group1 only
  ie2   Q.931 messages with elements of kovref.ie_group2 only
  at    DTE-DCE characters
  all   all of these, and records of types 6 and 7
About one record in ten (`malformed`) is damaged: cut short (anywhere, in a
Q.931 header, or just after an element's identifier), or one of its elements
has a wrong length.
"""

from typing import NamedTuple

from . import base
from .capture import FILE_SIZE, RING
from .elements import generators_of, load_element_modules

MIXES = ("lapd", "x75", "v120", "ie1", "ie2", "at", "all")
RING_ROOM = 8000       # record bytes per capture, below the ring size
TEXT_ROOM = 50000      # analysed text per capture

UNKNOWN_IDENTS = [i for i in range(0x80) if i not in base.IE_NAMES]
U_CONTROLS = [0x6F, 0x0F, 0x03, 0x43, 0x63, 0x87, 0xAF]   # P/F clear


def weighted_length(rng, top):
    """0..top, short lengths common."""
    roll = rng.random()
    if roll < 0.5:
        return rng.randint(0, min(top, 12))
    if roll < 0.85:
        return rng.randint(0, min(top, 40))
    return rng.randint(0, top)


def rand_bytes(rng, n):
    return rng.getrandbits(8 * n).to_bytes(n, "big") if n > 0 else b""


# --- Q.931 -------------------------------------------------------------------

def element(rng, ident, contents):
    contents = bytes(contents)[:255]
    return bytes([ident, len(contents)]) + contents


def element_any(rng):
    """An element of any kind: from a registered generator, named but without
    a generator, without a decoder, or a single octet."""
    roll = rng.random()
    gens = base.ELEMENT_GENERATORS
    if roll < 0.45 and gens:
        ident = rng.choice(sorted(gens))
        return element(rng, ident, gens[ident](rng))
    if roll < 0.6:
        ident = rng.choice(sorted(set(base.IE_NAMES) - set(gens)) or sorted(base.IE_NAMES))
        return element(rng, ident, rand_bytes(rng, weighted_length(rng, 30)))
    if roll < 0.8:
        ident = rng.choice(UNKNOWN_IDENTS)
        top = 255 if rng.random() < 0.1 else 40
        return element(rng, ident, rand_bytes(rng, weighted_length(rng, top)))
    return bytes([rng.randrange(0x80, 0x100)])


class Message(NamedTuple):
    octets: bytes
    lengths: list   # offsets of the elements' length octets
    header: int     # octets up to the message type, that one included


class Frame(NamedTuple):
    payload: bytes
    lengths: list   # offsets of the elements' length octets in the payload
    header: tuple   # (first, last + 1) offsets of the Q.931 header, or None


def call_reference_octet(rng, edges):
    return rng.choice(edges) if rng.random() < 0.25 else rng.randrange(256)


def call_reference(rng):
    """The length octet and the reference octets: one octet mostly, none, two
    (values up to 32767, the ends of the range among them), and now and then
    a length that has no value shown, its octets stepped over."""
    roll = rng.random()
    if roll < 0.7:
        return bytes([1, rng.randrange(256)])
    if roll < 0.82:
        return bytes([0])
    if roll < 0.94:
        return bytes([2, call_reference_octet(rng, (0x00, 0x7F, 0x80, 0xFF)),
                      call_reference_octet(rng, (0x00, 0xFF))])
    crlen = rng.randint(3, 15) if roll < 0.99 else rng.randint(16, 255)
    return bytes([crlen]) + rand_bytes(rng, crlen)


def q931(rng, elements):
    """A message: header with random octets now and then, then `elements`
    (a list of encoded elements)."""
    pd = 0x08 if rng.random() < 0.85 else rng.randrange(256)
    mt = rng.choice(base.MT_IDX) if rng.random() < 0.85 else rng.randrange(256)
    msg = bytearray(bytes([pd]) + call_reference(rng) + bytes([mt]))
    header = len(msg)
    lengths = []
    for e in elements:
        if len(e) >= 2 and not e[0] & 0x80:
            lengths.append(len(msg) + 1)
        msg += e
    return Message(bytes(msg), lengths, header)


def q931_any(rng):
    if rng.random() < 0.03:
        # A long message: three-digit lengths and counts past 255 and 999.
        elements = [element(rng, rng.choice(UNKNOWN_IDENTS), rand_bytes(rng, rng.randint(150, 255)))
                    for _ in range(rng.randint(2, 6))]
        return q931(rng, elements)
    return q931(rng, [element_any(rng) for _ in range(rng.choice((0, 1, 2, 3, 4, 5, 6, 8)))])


def q931_from(gens):
    def make(rng):
        idents = sorted(gens)
        elements = [element(rng, i, gens[i](rng))
                    for i in (rng.choice(idents) for _ in range(rng.randint(1, 6)))]
        return q931(rng, elements)
    return make


# --- frames ------------------------------------------------------------------

def lapd_address(rng, sapi):
    return bytes([sapi << 2 | rng.choice((0, 2)) | rng.choice((0, 0, 0, 1)),
                  rng.randrange(128) << 1 | rng.choice((1, 1, 1, 0))])


def sequence_number(rng):
    """0-127, the ends of the range often."""
    return rng.choice((0, 1, 127)) if rng.random() < 0.2 else rng.randrange(128)


def i_control(rng):
    """The two control octets of an I frame: N(S); N(R) and the P bit."""
    return bytes([sequence_number(rng) << 1, sequence_number(rng) << 1 | rng.randrange(2)])


def carrying(head, msg):
    return Frame(head + msg.octets, [len(head) + k for k in msg.lengths],
                 (len(head), len(head) + msg.header))


def lapd_frame(rng, message=q931_any):
    """A LAPD frame of any kind: supervisory, unnumbered, TEI management,
    UI or I carrying a Q.931 message."""
    roll = rng.random()
    sapi = 0 if rng.random() < 0.7 else rng.choice((63, 16, rng.randrange(64)))
    if roll < 0.15:          # supervisory
        c1 = rng.randrange(256) & 0xFC | 0x01
        return Frame(lapd_address(rng, sapi) + bytes([c1, rng.randrange(256)]), [], None)
    if roll < 0.3:           # unnumbered other than UI
        c = rng.choice(U_CONTROLS) if rng.random() < 0.7 else rng.randrange(256) | 0x03
        c |= rng.choice((0, 0x10))
        if c | 0x10 == 0x13:
            c = 0x7F
        tail = rand_bytes(rng, rng.choice((0, 0, 0, rng.randint(1, 4))))
        return Frame(lapd_address(rng, sapi) + bytes([c]) + tail, [], None)
    if roll < 0.45:          # TEI management
        sapi = rng.choice((63, 63, 16, rng.randrange(1, 64)))
        mt = rng.randint(1, 7) if rng.random() < 0.8 else rng.randrange(256)
        body = bytes([0x0F if rng.random() < 0.8 else rng.randrange(256),
                      rng.randrange(256), rng.randrange(256), mt, rng.randrange(256)])
        body += rand_bytes(rng, rng.choice((0, 0, 0, 2)))
        return Frame(lapd_address(rng, sapi) + bytes([rng.choice((0x03, 0x13))]) + body, [], None)
    msg = message(rng)
    if roll < 0.6:           # UI with SAPI 0
        head = lapd_address(rng, 0) + bytes([rng.choice((0x03, 0x13))])
    else:                    # information
        head = lapd_address(rng, sapi) + i_control(rng)
    return carrying(head, msg)


def x75_frame(rng, wellformed):
    n = weighted_length(rng, 300)
    if wellformed:
        n = max(n, 2)
    return rand_bytes(rng, n)


def v120_frame(rng, wellformed):
    n = weighted_length(rng, 300)
    payload = bytearray(rand_bytes(rng, n))
    if not wellformed:
        return bytes(payload)
    # The octets the frame's kind implies must be there: the address, the
    # control field, and the header with its control-state octet where the
    # frame carries one.
    payload += rand_bytes(rng, max(0, 3 - len(payload)))
    kind = payload[2] & 0x03
    control_len = 3 if kind == 3 else 4
    payload += rand_bytes(rng, max(0, control_len - len(payload)))
    if kind in (0, 2) or len(payload) > control_len:
        payload += rand_bytes(rng, max(0, control_len + 1 - len(payload)))
        if not payload[control_len] & 0x80:
            payload += rand_bytes(rng, max(0, control_len + 2 - len(payload)))
    return bytes(payload)


AT_TEXTS = [b"ATD12345\r", b"ATZ\r", b"AT&F\r", b"ATH\r", b"ATA\r", b"ATS0=1\r",
            b"\r\nOK\r\n", b"\r\nCONNECT 64000\r\n", b"\r\nNO CARRIER\r\n",
            b"\r\nRING\r\n", b"\r\nERROR\r\n", b"AT\r",
            # Answers that do not open with CR LF: all their characters show.
            b"OK\r\n", b"\n\rOK\r\n", b"\r\rRING\r\n", b"\rOK\r", b"\n\nOK"]

# The first characters decide whether an answer's opening is hidden: short
# records made of them.
AT_SHORT_ALPHABET = b"\r\n\r\nOK\x1b"


def at_chars(rng):
    roll = rng.random()
    if roll < 0.5:
        return rng.choice(AT_TEXTS)
    if roll < 0.65:
        return bytes(rng.choice(AT_SHORT_ALPHABET) for _ in range(rng.randint(1, 3)))
    # Escape sequences and Esc pressed in command mode too.
    alphabet = [c for c in range(0x20, 0x7F)] + [0x0D, 0x0A] * 6 + [0x1B] * 3
    # Now and then a long one, for a four-digit length in the headline.
    n = weighted_length(rng, 90) if roll < 0.97 else rng.randint(990, 1500)
    return bytes(rng.choice(alphabet) for _ in range(n))


def cut(rng, payload):
    return payload[:rng.randrange(len(payload))] if payload else payload


def damaged(rng, frame):
    """A LAPD frame made wrong: one of its elements given a wrong length,
    cut just after an element's identifier (no length octet), cut inside
    the Q.931 header (before the message type), or cut anywhere."""
    roll = rng.random()
    if frame.lengths and roll < 0.35:
        payload = bytearray(frame.payload)
        payload[rng.choice(frame.lengths)] = rng.randrange(256)
        return bytes(payload)
    if frame.lengths and roll < 0.5:
        return frame.payload[:rng.choice(frame.lengths)]
    if frame.header and roll < 0.65:
        return frame.payload[:rng.randrange(*frame.header)]
    return cut(rng, frame.payload)


def record(rng, kind, malformed, groups):
    """(type, payload) of one record of the given kind."""
    bad = rng.random() < malformed
    if kind in ("lapd", "ie1", "ie2"):
        if kind == "lapd":
            frame = lapd_frame(rng)
        else:
            frame = lapd_frame_with(rng, q931_from(groups[kind]))
        return 0, damaged(rng, frame) if bad else frame.payload
    if kind == "x75":
        return rng.choice((2, 3)), x75_frame(rng, not bad)
    if kind == "v120":
        payload = v120_frame(rng, not bad)
        return rng.choice((4, 5)), cut(rng, payload) if bad else payload
    if kind == "at":
        return 1, at_chars(rng)
    return rng.choice((6, 7)), rand_bytes(rng, weighted_length(rng, 20))


def lapd_frame_with(rng, message):
    """An I frame or a UI frame with SAPI 0 that carries `message`."""
    msg = message(rng)
    if rng.random() < 0.3:
        head = lapd_address(rng, 0) + bytes([rng.choice((0x03, 0x13))])
    else:
        head = lapd_address(rng, 0) + i_control(rng)
    return carrying(head, msg)


def kinds_of(mix):
    if mix == "all":
        return ["lapd", "lapd", "x75", "v120", "at", "other"] + \
            [k for k in ("ie1", "ie2") if k in _groups()]
    return [mix]


_GROUPS = None


def _groups():
    global _GROUPS
    if _GROUPS is None:
        load_element_modules()
        _GROUPS = {}
        for kind, module in (("ie1", "kovref.ie_group1"), ("ie2", "kovref.ie_group2")):
            gens = generators_of(module)
            if gens:
                _GROUPS[kind] = gens
    return _GROUPS


# Times where the headline's hours take a third and a fourth digit, and the
# ends of the counter.
TIME_EDGES = (0, 99 * 360000 + 359999, 100 * 360000, 999 * 360000 + 359999,
              1000 * 360000, (1 << 31) - 1)


def time_word(rng, direction, previous):
    roll = rng.random()
    if roll < 0.03:
        t = rng.choice(TIME_EDGES)
    elif roll < 0.13:
        t = rng.randrange(1 << 31)
    else:
        t = (previous + rng.randint(0, 3000)) & 0x7FFFFFFF
    return direction << 31 | t, t


def build(rng, records, head):
    """The capture file of `records` [(type, direction, time word, payload)]
    laid into the ring from `head`; the rest of the ring holds noise."""
    ring = bytearray(rand_bytes(rng, RING))
    at = head
    for rtype, _direction, time, payload in records:
        rec = bytearray()
        rec += (rtype << 13 | len(payload)).to_bytes(2, "big")
        rec += time.to_bytes(4, "big")
        rec += payload
        if len(payload) & 1:
            rec.append(rng.randrange(256))
        for b in rec:
            ring[at] = b
            at = (at + 1) % RING
    trailer = rand_bytes(rng, 4) + head.to_bytes(2, "big") + at.to_bytes(2, "big")
    data = bytes(ring) + trailer
    assert len(data) == FILE_SIZE
    return data


def capture(rng, mix="all", malformed=0.1):
    """The bytes of one random capture file."""
    if mix not in MIXES:
        raise ValueError("unknown mix " + mix)
    groups = _groups() if mix in ("ie1", "ie2", "all") else {}
    if mix in ("ie1", "ie2") and mix not in groups:
        raise ValueError("no element generators registered by the module of mix " + mix)
    kinds = kinds_of(mix)
    count = rng.randint(1, 40)
    records = []
    used = 0
    t = rng.randrange(8640000)
    for _ in range(count):
        rtype, payload = record(rng, rng.choice(kinds), malformed, groups)
        size = 6 + len(payload) + (len(payload) & 1)
        if used + size > RING_ROOM:
            break
        used += size
        direction = rng.randrange(2)
        time, t = time_word(rng, direction, t)
        records.append((rtype, direction, time, payload))
        if not payload:
            break   # the chain ends at a length of 0
    # A record of length 0 ends the chain: only as the last, and only among
    # the damaged ones.
    if records[-1][3] and malformed and rng.random() < malformed / 3:
        rtype = rng.choice((0, 0, 2, 3, 4, 5, 1)) if mix == "all" else \
            record(rng, kinds[0], 0, groups)[0]
        records.append((rtype, rng.randrange(2), rng.randrange(1 << 32), b""))
    # The ring often wraps: any head will do.
    head = rng.randrange(RING)
    data = build(rng, records, head)
    from .analysis import saved_text
    while len(records) > 1 and len(saved_text(data)) > TEXT_ROOM:
        records = records[:len(records) // 2]
        data = build(rng, records, head)
    return data
