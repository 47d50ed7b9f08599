"""Reference decoders of the bearer capability (and low layer compatibility),
cause, segmented message, call identity, call state and channel
identification elements, with random contents for each of them.

Every decoder enters with the reader on the element's length octet, under
the element bound. Octets the decoder must have (octets 3 and 4 of a bearer
capability or cause, octet 3a when octet 3 announces it, octet 3 of every
element, octet 4 of a segmented message) are read without looking at the
length: when they are missing, the reader's early end stops the decoder.
Optional octets are read only while the element's count says they exist.
"""

from . import base
from .base import (MT_IDX, MT_NAMES, format_coding_std, format_extension,
                   format_spare, index_of, printable)


# --- line helpers ------------------------------------------------------------

def _low_shift(mask):
    shift = 0
    while mask and not (mask >> shift) & 1:
        shift += 1
    return shift


def field(t, octet, mask, label, texts, end=None, default="Reserved"):
    """One field line: bit map, label at 18, text of the field's value at 40.
    The line ends at `end`, or right after the text."""
    value = (octet & mask) >> _low_shift(mask)
    text = texts.get(value, default)
    t.bit_map(mask, octet)
    t.put(18, label)
    col = t.put(40, text)
    t.finish(col if end is None else end)


def flag(t, octet, mask, label, when_set, when_clear, end=None):
    field(t, octet, mask, label, {1: when_set, 0: when_clear}, end)


def number(t, octet, mask, label):
    """A field shown in decimal, at most 3 digits."""
    t.bit_map(mask, octet)
    t.put(18, label)
    t.put_decimal(octet & mask, 40, 3)
    t.finish(43)


def extension(t, octet_no, octet):
    """The first line of an octet: its number and its extension bit."""
    t.put(4, octet_no)
    format_extension(t, octet)


class Count:
    """The octets of an element that are still to be decoded."""

    def __init__(self, r):
        self.left = r.here()

    def used(self):
        """One octet decoded; True when that was the element's last."""
        self.left -= 1
        return self.left <= 0


# --- bearer capability / low layer compatibility -----------------------------

INFO_TRANS_CAP = {0x00: "Speech", 0x08: "Unrestricted Digit",
                  0x09: "Restricted Digit", 0x10: "3.1 KHz Audio",
                  0x11: "7 KHz Audio", 0x18: "Video"}
TRANSFER_MODE = {0: "Circuit Mode", 2: "Packet Mode"}
INFO_TRANS_RATE = {0x00: "Packet Calls", 0x10: "64 kbps", 0x11: "2*64 kbps",
                   0x13: "384 kbps", 0x15: "1536 kbps", 0x17: "1920 kbps"}
STRUCTURE = {0: "Default", 1: "8 KHz Integrity", 4: "Service data unit Int",
             7: "Unstructured"}
CONFIGURATION = {0: "Point to Point"}
ESTABLISHMENT = {0: "Demand"}
SYMMETRY = {0: "Bidirectional"}
TRANS_RATE_DO = {**INFO_TRANS_RATE, 0x00: "Packet Mode Calls"}
L1_PROTOCOL = {0x01: "V.110/X.30", 0x02: "G.711 Mu-Law", 0x03: "G.711 A-Law",
               0x04: "G.721 32kADPCM &I.460", 0x05: "G.722&G.725 7k Audio",
               0x06: "G.7xx 384k Video", 0x07: "Non CCITT Standard",
               0x08: "V.120", 0x09: "X.31 HDLC"}
L1_V110 = 0x01
L1_V120 = 0x08

UsrRateLst0 = ["E-Bit in I.460  ", "0.6 Kbps;V.6,X.1", "1.2 kbps;V.6    ",
               "2.4 kbps;V.6,X.1", "3.6 kbps;V.6    ", "4.8 kbps;V.6,X.1",
               "7.2 kbps;V.6    ", "8 kbps;I.460    ", "9.6 kbps;V.6,X.1",
               "14.4 kbps;V.6   ", "16 kbps;I.420   ", "19.2 kbps;V.6   ",
               "32 kbps;I.460   "]
UsrRateLst1 = ["48 kbps;V.6,X.1 ", "56 kbps;V.6     ", "64 kbps;X.1     "]
UsrRateLst2 = ["0.1345 kbps;X.1 ", "0.100 kbps;X.1  ", "0.075/1.2 kbps  ",
               "1.2/0.075 kbps  ", "0.050 kbps      ", "0.075 kbps      ",
               "0.110 kbps      ", "0.150 kbps      ", "0.200 kbps      ",
               "0.300 kbps      ", "12 kbps;V.6     "]


def user_rate_text(rate):
    if rate <= 0x0C:
        return UsrRateLst0[rate]
    if rate == 0x0D:
        return ""
    if rate <= 0x10:
        return UsrRateLst1[rate - 0x0E]
    if rate <= 0x14:
        return "?"
    return UsrRateLst2[rate - 0x15]


INTERMEDIATE_RATE = {0: "Not Used", 1: "8 kbps", 2: "16 kbps", 3: "32 kbps"}
STOP_BITS = {0: "not used", 1: "1 bit", 2: "1.5 bit", 3: "2 bits"}
DATA_BITS = {0: "Not Used", 1: "5 bit", 2: "7 bit", 3: "8 bits"}
PARITY = {0: "odd", 2: "even", 3: "none", 4: "force to 0", 5: "force to 1"}

ModemLst = ["Reserved", "V.21    ", "V.22    ", "V.22 bis", "V.23    ",
            "V.26    ", "V.26 bis", "V.26 ter", "V.27    ", "V.27 bis",
            "V.27 ter", "V.29    ", "V.32    ", "V.35    "]


def modem_text(modem):
    if modem < len(ModemLst):
        return ModemLst[modem]
    if modem < 0x20:
        return "Unknown"
    return "Reserved for Nationl"


L2_PROTOCOL = {0x02: "Q.921", 0x06: "X.25"}
L3_PROTOCOL = {0x02: "Q.931", 0x06: "X.25"}

# The V.110 and V.120 forms of octet 5b: (mask, label, text when 1, text
# when 0, end column) for bits 5 to 2 (V.110) or 7 to 2 (V.120).
OCTET_5B_V110 = [
    (0x10, "Net. indep. clk  Tx :", "required to send data with NIC",
     "not required to send data with NIC", None),
    (0x08, "Net. indep. clk  Rx :", "can accept data with NIC",
     "can not accept data with NIC", 68),
    (0x04, "Flow Control on Tx  :", "require to Tx with flow control",
     "not require to Tx with flow control", 75),
    (0x02, "Flow Control on Rx  :", "require to Rx with flow control",
     "not require to Rx with flow control", 75),
]
OCTET_5B_V120 = [
    (0x40, "Header/Not Header   :", "rate adaption header included",
     "rate adaption header not included", 73),
    (0x20, "Multi frame support :", "multi frame establishment supported",
     "not supported,only UI frames", 75),
    (0x10, "Mode operation      :", "protocol sensitive mode operation",
     "transparent mode operation", 73),
    (0x08, "LLI negotiation     :", "full protocol negotiation",
     "default, LLI=256 only", 65),
    (0x04, "Assignor/Assignee   :", "originator is assignor only",
     "originator is default assignee", 70),
    (0x02, "Inband/Outband nego.:", "nego. done inband by logical link 0",
     "nego. done by USER INFORMATION", 75),
]


def bc_octet3(t, o):
    extension(t, "3", o)
    format_coding_std(t, 0x60, o)
    field(t, o, 0x1F, "Info. trans. cap.   :", INFO_TRANS_CAP, default="Unknown")


def bc_octet3a(t, o):
    extension(t, "3a", o)
    flag(t, o, 0x40, "OutBand negoti. :", "Possible", "Not Possible", 52)
    format_spare(t, 0x3F, o)


def bc_octet4(t, o):
    extension(t, "4", o)
    field(t, o, 0x60, "Transfer mode       :", TRANSFER_MODE)
    field(t, o, 0x1F, "Info. trans. rate   :", INFO_TRANS_RATE)


def bc_octet4a(t, o):
    extension(t, "4a", o)
    field(t, o, 0x70, "Structure           :", STRUCTURE)
    field(t, o, 0x0C, "Configuration       :", CONFIGURATION)
    field(t, o, 0x03, "Establishment       :", ESTABLISHMENT)


def bc_octet4b(t, o):
    extension(t, "4b", o)
    field(t, o, 0x60, "Symmetry            :", SYMMETRY)
    field(t, o, 0x1F, "Trans. rate  (D->O) :", TRANS_RATE_DO)


def bc_octet5(t, o):
    extension(t, "5", o)
    t.bit_map(0x60, o)
    t.put(18, "Layer Identity      : Layer 1")
    t.finish(48)
    field(t, o, 0x1F, "User Info. L1 Prtcl :", L1_PROTOCOL)


def bc_octet5a(t, o):
    extension(t, "5a", o)
    flag(t, o, 0x40, "Sync. / Async. mode :", "Asynchronous", "Synchronous", 52)
    flag(t, o, 0x20, "Inband negotiation  :", "Possible", "Not possible", 53)
    t.bit_map(0x1F, o)
    t.put(18, "User Rate           :")
    t.put(40, user_rate_text(o & 0x1F))
    t.finish(56)


def bc_octet5b(t, o, l1):
    extension(t, "5b", o)
    if l1 == L1_V110:
        field(t, o, 0x60, "Intermediate rate   :", INTERMEDIATE_RATE)
        bits = OCTET_5B_V110
    else:
        bits = OCTET_5B_V120
    for mask, label, when_set, when_clear, end in bits:
        if end is None:  # the NIC Tx line ends one column apart per text
            end = 73 if o & mask else 74
        flag(t, o, mask, label, when_set, when_clear, end)
    format_spare(t, 0x01, o)


def bc_octet5c(t, o):
    extension(t, "5c", o)
    field(t, o, 0x60, "Number of stop bit  :", STOP_BITS)
    field(t, o, 0x18, "Number of data bit  :", DATA_BITS)
    field(t, o, 0x07, "Parity              :", PARITY, default="?")


def bc_octet5d(t, o):
    extension(t, "5d", o)
    flag(t, o, 0x40, "Duplex mode         :", "full duplex", "half duplex", 51)
    t.bit_map(0x3F, o)
    t.put(18, "Modem type          :")
    t.finish(t.put(40, modem_text(o & 0x3F)))


def bc_octet6(t, o):
    extension(t, "6", o)
    t.put(18, "Layer Identity      :")
    t.put(40, "layer 2")
    t.finish(47)
    field(t, o, 0x1F, "User info. L2 prtcl :", L2_PROTOCOL, end=48)


def bc_octet6a(t, o):
    extension(t, "6a", o)
    number(t, o, 0x7F, "Optional L2 Prtcl   :")


def bc_octet7(t, o):
    t.put(4, "7")
    t.bit_map(0x60, o)
    t.put(18, "Layer Identity      :")
    t.put(40, "layer 3")
    t.finish(47)
    field(t, o, 0x1F, "Usr.Info.Lyr3 Prtcl :", L3_PROTOCOL, end=48)


def bc_octet7a(t, o):
    extension(t, "7a", o)
    number(t, o, 0x7F, "Optional L3 Prtcl:")


def _layer(o):
    """Bits 7 and 6: 1, 2 or 3 for the groups of layers 1 to 3, 0 otherwise."""
    return (o >> 5) & 0x03


def ie_BearerCap(t, r, ident, direction):
    n = Count(r)
    o = r.next()
    bc_octet3(t, o)
    n.used()
    if not o & 0x80:
        bc_octet3a(t, r.next())
        n.used()
    o = r.next()
    bc_octet4(t, o)
    if n.used():
        return
    if not o & 0x80:
        o = r.next()
        bc_octet4a(t, o)
        if n.used():
            return
        if not o & 0x80:
            bc_octet4b(t, r.next())
            if n.used():
                return

    cand = r.next()
    if _layer(cand) == 1:
        l1 = cand & 0x1F
        bc_octet5(t, cand)
        if n.used():
            return
        going_on = False
        if not cand & 0x80:
            o = r.next()
            bc_octet5a(t, o)
            if n.used():
                return
            going_on = not o & 0x80
        if going_on and l1 in (L1_V110, L1_V120):
            o = r.next()
            bc_octet5b(t, o, l1)
            if n.used():
                return
            going_on = not o & 0x80
        if going_on:
            o = r.next()
            bc_octet5c(t, o)
            if n.used():
                return
            going_on = not o & 0x80
        if going_on:
            bc_octet5d(t, r.next())
            if n.used():
                return
        cand = r.next()

    if _layer(cand) == 2:
        bc_octet6(t, cand)
        if n.used():
            return
        o = r.next()
        if not cand & 0x80:
            bc_octet6a(t, o)
            if n.used():
                return
            o = r.next()
        cand = o

    if _layer(cand) == 3:
        bc_octet7(t, cand)
        if n.used():
            return
        o = r.next()
        if not cand & 0x80:
            bc_octet7a(t, o)
            n.used()
    # whatever remains is passed over by the walk


# --- cause -------------------------------------------------------------------

CAUSE = {
    0x01: "unallocated number",
    0x02: "no Route to transit network",
    0x03: "no Route to destination",
    0x06: "channel unacceptable",
    0x07: "call awarded",
    0x10: "normal call clearing",
    0x11: "user busy",
    0x12: "no user responding",
    0x13: "no answer from user",
    0x15: "call rejected",
    0x16: "number changed",
    0x1A: "non-selected usr clearing",
    0x1B: "destination out of order ",
    0x1C: "invalid number format",
    0x1D: "facility rejected",
    0x1E: "response to status enquiry",
    0x1F: "unspecified",
    0x22: "no circuit/channel available",
    0x26: "network out of order",
    0x29: "temporary failure",
    0x2A: "switching equipment congestion",
    0x2B: "access information discarded",
    0x2C: "requested circuit/channel unavail.",
    0x2F: "resource unavailable,unspecified",
    0x31: "quality of service unavailable",
    0x32: "requested facility not subscribed",
    0x39: "bearer capability not authorized",
    0x3A: "bearer capability not available",
    0x3F: "service/option n/a unspecified",
    0x41: "bearer capability not implemented",
    0x42: "channel type not implemented",
    0x45: "requested facility not implemented",
    0x46: "restricted digit information only",
    0x4F: "service/option not implemented",
    0x51: "invalid call reference value",
    0x52: "identified channel doesn't exist",
    0x53: "suspended call exist",
    0x54: "call identity in use",
    0x55: "no call suspended",
    0x56: "call with specified call id cleared",
    0x58: "incompatible destination",
    0x5B: "invalid transit network selected",
    0x5F: "invalid message, unspecified",
    0x60: "mandatory IE is missing",
    0x61: "message type not exist/implemented",
    0x62: "msg not compatible with call state",
    0x63: "IE not exist/implemented",
    0x64: "invalid IE content",
    0x65: "msg not compatible with call state",
    0x66: "recovery on timer expiry",
    0x6F: "protocol error,unspecified",
    0x7F: "interworking, unspecified",
}

LOCATION = {0: "user", 1: "private network serving local user",
            2: "public network serving local user", 3: "transit network",
            4: "public network serving remote user",
            5: "private network serving remote user",
            7: "international network",
            10: "network beyond interworking point"}

RECOMMENDATION = {0: "Q.931", 3: "X.21", 4: "X.25"}


def ie_Cause(t, r, ident, direction):
    n = Count(r)
    o = r.next()
    extension(t, "3", o)
    format_coding_std(t, 0x60, o)
    format_spare(t, 0x10, o)
    field(t, o, 0x0F, "Location            :", LOCATION, default="Unknown")
    n.used()

    if not o & 0x80:
        o = r.next()
        extension(t, "3.a", o)
        rec = o & 0x7F
        field(t, o, 0x7F, "Recommendation      :", RECOMMENDATION,
              end=45 if rec in RECOMMENDATION else 47, default="Rserved")
        n.used()

    o = r.next()
    extension(t, "4", o)
    field(t, o, 0x7F, "Cause (Value)       :", CAUSE)
    if n.used():
        return

    # octet 4's extension bit announces nothing here: all the rest are
    # diagnostics
    diagnostics = r.take(n.left)
    for o in diagnostics:
        number(t, o, 0xFF, "Diagnostics         :")
    if len(diagnostics) < n.left:
        r.ran_out()


# --- segmented message, call identity, call state ----------------------------

def ie_SegmentMsg(t, r, ident, direction):
    o = r.next()
    t.put(4, "3")
    flag(t, o, 0x80, "First Segment Ind.  :",
         "First segment of segmented message",
         "Subsequent segment to first segment", 75)
    remaining = o & 0x7F
    t.bit_map(0x7F, o)
    t.put(18, "Segments remaining  :")
    t.put_decimal(remaining, 40, 3)
    t.put(44, "byte" if remaining == 1 else "bytes")
    t.finish(49)

    o = r.next()
    t.put(4, "4")
    format_spare(t, 0x80, o)
    t.bit_map(0x7F, o)
    t.put(18, "Segmented msg. type :")
    i = index_of(MT_IDX, len(MT_IDX), o)
    if i != 0xFF:
        t.put(40, MT_NAMES[i])
        t.finish(51)
    else:
        t.put(40, "Unknown message type")
        t.finish(60)


def ie_CallId(t, r, ident, direction):
    length = r.here()
    o = r.next()
    t.put(4, "3")
    t.bit_map(0xFF, o)  # the first octet's bits only
    t.put(18, "Call identity       :")
    t.put(40, "[")
    chars = [o] + r.take(length - 1)
    # characters past the line's end are cut by the line itself
    for i, c in enumerate(chars):
        t.put(41 + i, printable(c))
    close = 41 + len(chars)
    t.put(close, "]")
    t.finish(close + 1)
    if len(chars) < length:
        r.ran_out()


CALL_STATE = {0: "Null", 1: "Call Initiated", 2: "Overlap Sending",
              3: "Outgoing Call Proceeding", 4: "Call Delivered",
              6: "Call Present", 7: "Call Received", 8: "Connect Request",
              9: "Incoming Call Proceeding", 10: "Active",
              11: "Disconnect Request", 12: "Disconnect Indication",
              15: "Suspend Request", 17: "Resume Request",
              19: "Release Request", 25: "Overlap Receiving"}
CALL_ABORT = 22


def call_state_text(value, direction):
    if value == CALL_ABORT and direction:
        return "Call Abort"
    return CALL_STATE.get(value, "Reserved")


def ie_CallState(t, r, ident, direction):
    o = r.next()
    t.put(4, "3")
    format_coding_std(t, 0xC0, o)  # no extension bit in this octet
    t.bit_map(0x3F, o)
    t.put(18, "Call state value    :")
    t.put(40, "User," if direction else "Net.,")
    t.finish(t.put(46, call_state_text(o & 0x3F, direction)))


# --- channel identification --------------------------------------------------

CHANNEL_TYPE = {0x3: "B channel unit", 0x6: "H0 channel unit",
                0x8: "H11 channel unit", 0x9: "H12 channel unit"}
SELECTION_BASIC = {0: "no channel", 1: "B1 channel", 2: "B2 channel",
                   3: "any channel"}
SELECTION_OTHER = {0: "no channel", 1: "as indicated in following octets",
                   2: "Reserved", 3: "any channel"}


def ie_ChanId(t, r, ident, direction):
    n = Count(r)
    o = r.next()
    explicit = bool(o & 0x40)
    other = bool(o & 0x20)
    extension(t, "3", o)
    flag(t, o, 0x40, "Interface Id present:", "explicitly", "implicitly", 50)
    flag(t, o, 0x20, "Interface type      :", "other interface",
         "basic interface", 55)
    format_spare(t, 0x10, o)
    flag(t, o, 0x08, "Preferred/Exclusive :", "only the channel is acceptable",
         "preferred channel")
    flag(t, o, 0x04, "D Channel Indicator :", "channel identified is D Channel",
         "channel identified is not D Channel")
    field(t, o, 0x03, "Info. Ch. Selection :",
          SELECTION_OTHER if other else SELECTION_BASIC)
    if n.used():
        return

    if explicit:
        o = r.next()
        t.put(4, "3.1")
        format_extension(t, o)
        number(t, o, 0x7F, "Interface identifier:")
        if n.used():
            return
        octet_3_2 = not o & 0x80
    else:
        # primary-rate channels are coded with octet 3.2 even when the
        # interface is implicit
        octet_3_2 = other

    by_number = False
    if octet_3_2:
        o = r.next()
        extension(t, "3.2", o)
        format_coding_std(t, 0x60, o)
        by_number = not o & 0x10
        flag(t, o, 0x10, "Number/Slot_Map      :"[:21],
             "channel indicated by slot map", "channel indicated by number")
        field(t, o, 0x0F, "Channel/Map id. type :"[:21], CHANNEL_TYPE,
              default="?")
        if n.used():
            return

    t.put(4, "3.3")
    label = "Channel Number      :" if by_number else "Slot Numbre         :"
    octets = r.take(n.left)
    for o in octets:
        number(t, o, 0xFF, label)
    if len(octets) < n.left:
        r.ran_out()


# --- random contents ---------------------------------------------------------

def _pick(rng, named, bits):
    """A named value most of the time, any value of the field otherwise."""
    if named and rng.random() < 0.6:
        return rng.choice(list(named))
    return rng.randrange(1 << bits)


def _ext(last):
    return 0x80 if last else 0x00


def _group(octets):
    """Sets the extension bits of a group: 0 on all octets but the last."""
    return [o | 0x80 if i == len(octets) - 1 else o & 0x7F
            for i, o in enumerate(octets)]


def _shape(rng, body):
    """About 1 in 10: cut the contents short, or add octets after them."""
    x = rng.random()
    if x < 0.05 and body:
        return bytes(body[:rng.randrange(len(body))])
    if x < 0.10:
        body = list(body) + [rng.randrange(256)
                             for _ in range(rng.randint(1, 3))]
    return bytes(body[:255])


def _maybe_flip(rng, octets, p=0.1):
    """Now and then an extension bit that does not match the octets sent."""
    return [o ^ 0x80 if rng.random() < p else o for o in octets]


def gen_bearer_cap(rng):
    if rng.random() < 0.04:
        return _shape(rng, [rng.randrange(256)
                            for _ in range(rng.randint(2, 12))])
    body = []
    o3 = rng.randrange(4) << 5 | _pick(rng, INFO_TRANS_CAP, 5)
    if rng.random() < 0.3:
        body += [o3, rng.randrange(256)]  # octet 3a's extension bit is not read
    else:
        body.append(o3 | 0x80)

    g4 = [rng.randrange(4) << 5 | _pick(rng, INFO_TRANS_RATE, 5)]
    if rng.random() < 0.4:
        g4.append(rng.randrange(128))
        if rng.random() < 0.5:
            g4.append(rng.randrange(4) << 5 | _pick(rng, TRANS_RATE_DO, 5))
    g4 = _group(g4)
    if len(g4) == 3:
        g4[-1] ^= rng.randrange(2) << 7  # octet 4b's extension bit is not read
    body += _maybe_flip(rng, g4, 0.05)

    if rng.random() < 0.05:
        body.append(rng.randrange(0x20) | rng.randrange(2) << 7)  # stray octet

    if rng.random() < 0.75:
        x = rng.random()
        l1 = L1_V110 if x < 0.3 else L1_V120 if x < 0.5 else rng.randrange(32)
        g5 = [0x20 | l1]
        # 5a, then 5b (V.110 and V.120 only), 5c and 5d, each while the
        # group goes on
        later = ["5a", "5b", "5c", "5d"]
        if l1 not in (L1_V110, L1_V120):
            later.remove("5b")
        for _ in later:
            if rng.random() < 0.35:
                break
            g5.append(rng.randrange(128))
        g5 = _group(g5)
        if len(g5) == len(later) + 1:
            g5[-1] ^= rng.randrange(2) << 7  # octet 5d's extension bit
        body += _maybe_flip(rng, g5, 0.05)

    if rng.random() < 0.05:
        body.append(rng.randrange(0x20) | rng.randrange(2) << 7)  # stray octet

    if rng.random() < 0.5:
        g6 = [0x40 | _pick(rng, L2_PROTOCOL, 5)]
        if rng.random() < 0.4:
            g6.append(rng.randrange(128))
        body += _maybe_flip(rng, _group(g6), 0.05)
    if rng.random() < 0.5:
        g7 = [0x60 | _pick(rng, L3_PROTOCOL, 5)]
        if rng.random() < 0.4:
            g7.append(rng.randrange(128) | rng.randrange(2) << 7)
            g7[0] &= 0x7F
        else:
            g7[0] |= 0x80
        body += g7
    return _shape(rng, body)


def gen_cause(rng):
    o3 = rng.randrange(4) << 5 | rng.randrange(2) << 4 | rng.randrange(16)
    body = []
    if rng.random() < 0.25:
        rec = rng.choice(list(RECOMMENDATION)) if rng.random() < 0.5 \
            else rng.randrange(128)
        body += [o3, rec | rng.randrange(2) << 7]
    else:
        body.append(o3 | 0x80)
    ndiag = rng.choice([0, 0, 0, 1, 1, 2, 3, 5])
    body.append(rng.randrange(128) | _ext(ndiag == 0 or rng.random() < 0.5))
    body += [rng.randrange(256) for _ in range(ndiag)]
    return _shape(rng, body)


def gen_segment_msg(rng):
    o4 = rng.choice(MT_IDX) if rng.random() < 0.6 else rng.randrange(128)
    if rng.random() < 0.1:
        o4 |= 0x80
    return _shape(rng, [rng.randrange(256), o4])


def gen_call_id(rng):
    n = rng.randint(1, 10) if rng.random() < 0.85 else rng.randint(30, 45)
    if rng.random() < 0.7:
        octets = [rng.randrange(0x20, 0x7F) for _ in range(n)]
    else:
        octets = [rng.randrange(256) for _ in range(n)]
    return _shape(rng, octets)


def gen_call_state(rng):
    return _shape(rng, [rng.randrange(256)])


def gen_chan_id(rng):
    explicit = rng.random() < 0.3
    other = rng.random() < 0.5
    o3 = (_ext(rng.random() < 0.9) | explicit << 6 | other << 5
          | rng.randrange(32))
    body = [o3]
    octet_3_2 = other
    if explicit:
        octet_3_2 = rng.random() < 0.5
        body.append(_ext(not octet_3_2) | rng.randrange(128))
    if octet_3_2:
        body.append(rng.randrange(2) << 7 | rng.randrange(4) << 5
                    | rng.randrange(2) << 4 | _pick(rng, CHANNEL_TYPE, 4))
    nchan = rng.choice([0, 1, 1, 2, 3, 4]) if octet_3_2 or not other \
        else rng.choice([0, 1])
    body += [rng.randrange(256) for _ in range(nchan)]
    return _shape(rng, body)


base.ELEMENT_DECODERS.update({
    0x00: ie_SegmentMsg,
    0x04: ie_BearerCap,
    0x08: ie_Cause,
    0x10: ie_CallId,
    0x14: ie_CallState,
    0x18: ie_ChanId,
    0x7C: ie_BearerCap,
})

base.ELEMENT_GENERATORS.update({
    0x00: gen_segment_msg,
    0x04: gen_bearer_cap,
    0x08: gen_cause,
    0x10: gen_call_id,
    0x14: gen_call_state,
    0x18: gen_chan_id,
    0x7C: gen_bearer_cap,
})
