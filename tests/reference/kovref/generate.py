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
About one record in ten (`malformed`) is damaged: cut short, or one of its
elements has a wrong length.
"""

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


def q931(rng, elements):
    """A message: header with random octets now and then, then `elements`
    (a list of encoded elements). Returns (octets, offsets of the elements'
    length octets)."""
    pd = 0x08 if rng.random() < 0.85 else rng.randrange(256)
    roll = rng.random()
    if roll < 0.75:
        head = bytes([pd, 1, rng.randrange(256)])
    elif roll < 0.9:
        head = bytes([pd, 0])
    else:
        # A call reference of another length: no element follows it.
        crlen = rng.randrange(2, 256)
        head = bytes([pd, crlen])
        elements = [rand_bytes(rng, rng.randint(0, 3))]
    mt = rng.choice(base.MT_IDX) if rng.random() < 0.85 else rng.randrange(256)
    msg = bytearray(head + bytes([mt]))
    lengths = []
    for e in elements:
        if len(e) >= 2 and not e[0] & 0x80 and head[1] in (0, 1):
            lengths.append(len(msg) + 1)
        msg += e
    return bytes(msg), lengths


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


def lapd_frame(rng, message=q931_any):
    """Returns (payload, offsets of element length octets, type)."""
    roll = rng.random()
    sapi = 0 if rng.random() < 0.7 else rng.choice((63, 16, rng.randrange(64)))
    if roll < 0.15:          # supervisory
        c1 = rng.randrange(256) & 0xFC | 0x01
        return lapd_address(rng, sapi) + bytes([c1, rng.randrange(256)]), []
    if roll < 0.3:           # unnumbered other than UI
        c = rng.choice(U_CONTROLS) if rng.random() < 0.7 else rng.randrange(256) | 0x03
        c |= rng.choice((0, 0x10))
        if c | 0x10 == 0x13:
            c = 0x7F
        tail = rand_bytes(rng, rng.choice((0, 0, 0, rng.randint(1, 4))))
        return lapd_address(rng, sapi) + bytes([c]) + tail, []
    if roll < 0.45:          # TEI management
        sapi = rng.choice((63, 63, 16, rng.randrange(1, 64)))
        mt = rng.randint(1, 7) if rng.random() < 0.8 else rng.randrange(256)
        body = bytes([0x0F if rng.random() < 0.8 else rng.randrange(256),
                      rng.randrange(256), rng.randrange(256), mt, rng.randrange(256)])
        body += rand_bytes(rng, rng.choice((0, 0, 0, 2)))
        return lapd_address(rng, sapi) + bytes([rng.choice((0x03, 0x13))]) + body, []
    msg, lengths = message(rng)
    if roll < 0.6:           # UI with SAPI 0
        head = lapd_address(rng, 0) + bytes([rng.choice((0x03, 0x13))])
    else:                    # information
        head = lapd_address(rng, sapi) + bytes([rng.randrange(128) << 1, rng.randrange(256)])
    return head + msg, [len(head) + k for k in lengths]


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
            b"\r\nRING\r\n", b"\r\nERROR\r\n", b"AT\r"]


def at_chars(rng):
    roll = rng.random()
    if roll < 0.5:
        return rng.choice(AT_TEXTS)
    # Escape sequences and Esc pressed in command mode too.
    alphabet = [c for c in range(0x20, 0x7F)] + [0x0D, 0x0A] * 6 + [0x1B] * 3
    # Now and then a long one, for a four-digit length in the headline.
    n = weighted_length(rng, 90) if roll < 0.97 else rng.randint(990, 1500)
    return bytes(rng.choice(alphabet) for _ in range(n))


def cut(rng, payload):
    return payload[:rng.randrange(len(payload))] if payload else payload


def record(rng, kind, malformed, groups):
    """(type, payload) of one record of the given kind."""
    bad = rng.random() < malformed
    if kind in ("lapd", "ie1", "ie2"):
        if kind == "lapd":
            payload, lengths = lapd_frame(rng)
        else:
            payload, lengths = lapd_frame_with(rng, q931_from(groups[kind]))
        if bad:
            if lengths and rng.random() < 0.5:
                payload = bytearray(payload)
                payload[rng.choice(lengths)] = rng.randrange(256)
                payload = bytes(payload)
            else:
                payload = cut(rng, payload)
        return 0, payload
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
    msg, lengths = message(rng)
    if rng.random() < 0.3:
        head = lapd_address(rng, 0) + bytes([rng.choice((0x03, 0x13))])
    else:
        head = lapd_address(rng, 0) + bytes([rng.randrange(128) << 1, rng.randrange(256)])
    return head + msg, [len(head) + k for k in lengths]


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


def time_word(rng, direction, previous):
    if rng.random() < 0.1:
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
