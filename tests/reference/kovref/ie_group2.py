"""Reference decoders of the facility, progress, network-specific facility,
notification, display, date/time, keypad, signal, party number and
subaddress, transit network, restart, high layer compatibility and
user-user elements, with random contents for each.

Each decoder keeps the element's remaining count as an 8-bit value the way
the element is laid out; reads it makes without looking at the count step
onto the element bound and end early. Runs counted by a length are cut to
the octets that exist and shown as usual before the early end.
"""

from .base import (D2H, ELEMENT_DECODERS, ELEMENT_GENERATORS,
                   format_coding_std, format_extension, format_spare,
                   printable)
from .ie_facility import ie_Facility, value_line


def _dec(count, n=1):
    return (count - n) & 0xFF


def _bracketed(t, col, chars):
    """The characters in brackets from col; the line ends after the "]"."""
    t.put(col, "[")
    end = t.put(col + 1, "".join(printable(c) for c in chars))
    t.finish(t.put(end, "]"))


# --- progress indicator, network-specific facilities, notification ----------

LOCATION_TEXT = {
    0x0: "user",
    0x1: "private network serving local user",
    0x2: "public network serving local user",
    0x4: "public network serving remote user",
    0x5: "private network serving remote user",
    0x7: "international network",
    0xA: "network beyond interworking point",
}

PROGRESS_TEXT = {
    1: "Call is not end-to-end ISDN ",
    2: "Destination address is non-ISDN",
    3: "Origination address is non-ISDN",
    4: "Call has returned to the ISDN",
    8: "In-band info. or pattern available",
}


def ie_ProgInd(t, r, ident, direction):
    count = r.here()
    val = r.next()
    t.put(4, "3")
    format_extension(t, val)
    format_coding_std(t, 0x60, val)
    format_spare(t, 0x10, val)
    value_line(t, 0x0F, val, "Location            :",
               LOCATION_TEXT.get(val & 0x0F, "Unknown"))
    count = _dec(count)
    if count == 0:
        return
    t.put(4, "4")
    val = r.next()
    format_extension(t, val)
    value_line(t, 0x7F, val, "Progress description:",
               PROGRESS_TEXT.get(val & 0x7F, "?"))
    r.skip(_dec(count))


NET_ID_TYPE_TEXT = {0: "user specified", 2: "national network identification",
                    3: "international network identi."}
NET_ID_PLAN_TEXT = {0: "unknown", 1: "carrier identification code",
                    3: "data network identification code"}


def ie_network_facilities(t, r, ident, direction):
    count = r.here()
    if count == 0:
        return
    netlen = r.next()
    count = _dec(count)
    if count == 0:
        return
    if netlen != 0:
        val = r.next()
        t.put(4, "3.1")
        format_extension(t, val)
        value_line(t, 0x70, val, "Type of Net. Id.    :",
                   NET_ID_TYPE_TEXT.get((val >> 4) & 7, "?"))
        value_line(t, 0x0F, val, "Network identi. plan:",
                   NET_ID_PLAN_TEXT.get(val & 0x0F, "reserved"))
        count = _dec(count)
        if count == 0:
            return
        netlen -= 1
        if netlen != 0:
            # counted by the identification's own length, not the element's
            want = min(netlen, 19)
            chars = r.take(want)
            t.put(4, "3.2")
            t.bit_map(0, 0)
            t.put(18, "Network identi.     :")
            _bracketed(t, 40, chars)
            if len(chars) < want:
                r.ran_out()
            netlen -= want
            count = _dec(count, want)
        # the characters beyond the 19th are passed over with both counts
        r.skip(netlen)
        count = _dec(count, netlen)
        if count == 0:
            return
    val = r.next()
    t.put(4, "4")
    t.bit_map(0xFF, val)
    t.put(18, "Net. spec. facility :")
    t.put_decimal(val, 40, 3)
    t.finish(43)
    r.skip(_dec(count))


NOTIFICATION_TEXT = {0: "user suspended", 1: "user resumed",
                     2: "bearer service change"}


def ie_NotiInd(t, r, ident, direction):
    count = r.here()
    val = r.next()
    t.put(4, "3")
    format_extension(t, val)
    value_line(t, 0x7F, val, "Notification descrip:",
               NOTIFICATION_TEXT.get(val & 0x7F, "reserved"))
    r.skip(_dec(count))


# --- display, date/time, keypad, signal -------------------------------------

def ie_Disp(t, r, ident, direction):
    count = r.here()
    chars = r.take(count)
    t.put(4, "3")
    t.bit_map(0, 0)
    t.put(18, "Display             :")
    pos = 0
    for c in chars:
        t.put(40 + pos, printable(c))
        pos += 1
        if pos == 20:
            t.finish(60)
            t.put(18, "Display  (cnt'd)    :")
            pos = 0
    t.finish(60)
    if len(chars) < count:
        r.ran_out()


DATE_TIME_LABELS = ["Year                :", "Month               :",
                    "Day                 :", "Hour                :",
                    "Minute              :", "Second              :"]
DATE_TIME_OTHER = " ??                 :"


def ie_DateTime(t, r, ident, direction):
    count = r.here()
    octets = r.take(count)
    for index, val in enumerate(octets):
        t.put_decimal(index + 3, 4, 2)
        t.bit_map(0xFF, val)
        t.put(18, DATE_TIME_LABELS[index] if index < 6 else DATE_TIME_OTHER)
        t.put_decimal(val, 40, 3)
        t.finish(43)
    if len(octets) < count:
        r.ran_out()


def ie_KeyPad(t, r, ident, direction):
    count = r.here()
    chars = r.take(count)
    t.bit_map(0, 0)
    t.put(18, "Keypad facility     :")
    t.put(40, "[")
    pos = 1
    for c in chars:
        t.put(40 + pos, printable(c))
        pos += 1
        if pos == 21:
            t.put(61, "]")
            t.finish(62)
            t.bit_map(0, 0)
            t.put(18, "Keypad (cnt'd)      :")
            t.put(40, "[")
            pos = 1
    t.put(40 + pos, "]")
    t.finish(41 + pos)
    if len(chars) < count:
        r.ran_out()


SIGNAL_TEXT = {
    0x00: "dial tone on",
    0x01: "ring back tone on",
    0x02: "intercept tone on",
    0x03: "network congestion tone on",
    0x04: "busy tone on",
    0x05: "confirm tone on",
    0x06: "answer tone on",
    0x07: "call waiting tone on",
    0x08: "off-hook warning tone on",
    0x3F: "tones off",
    0x4F: "alerting off",
}
SIGNAL_TEXT.update({0x40 + i: "alerting on-pattern %d" % i for i in range(8)})


def ie_Signal(t, r, ident, direction):
    count = r.here()
    if count != 1:
        r.skip(count)
        return
    val = r.next()
    t.put(4, "3")
    value_line(t, 0xFF, val, "Signal Value        :",
               SIGNAL_TEXT.get(val, "reserved"))


# --- party numbers and subaddresses, transit network, restart ---------------

NUMBER_TYPE_TEXT = ["unknown", "international number", "national number",
                    "network specific number", "subscriber number",
                    "reserved", "abbreviated number",
                    "reserved for extension"]
NUMBERING_PLAN_TEXT = {
    0x0: "unknown",
    0x1: "ISDN/Telephony numbering plan",
    0x3: "data numbering plan",
    0x4: "telex numbering plan",
    0x8: "national standard numbering plan",
    0x9: "private numbering plan",
    0xF: "reserved for extension",
}
PRESENTATION_TEXT = ["presentation allowed", "presentation restricted",
                     "number n/a due to interworking", "reserved"]
SCREENING_TEXT = ["user provided, not screened",
                  "user provided, verified and passed",
                  "user provided, verified and failed", "network provided"]

CALLING_PARTY_NUMBER = 0x6C


def _digits_line(t, r, count, label):
    """Up to 19 characters in brackets; returns the count left."""
    want = min(count, 19)
    chars = r.take(want)
    t.bit_map(0, 0)
    t.put(18, label)
    _bracketed(t, 40, chars)
    if len(chars) < want:
        r.ran_out()
    return _dec(count, want)


def ie_party_number(t, r, ident, direction):
    count = r.here()
    val = r.next()
    t.put(4, "3")
    format_extension(t, val)
    value_line(t, 0x70, val, "Type of number      :",
               NUMBER_TYPE_TEXT[(val >> 4) & 7])
    value_line(t, 0x0F, val, "Numbering plan iden.:",
               NUMBERING_PLAN_TEXT.get(val & 0x0F, "reserved"))
    # no stop here: an octet 3 that announces no 3a always has a digits line
    count = _dec(count)
    if not val & 0x80:
        t.put(4, "3a")
        val = r.next()
        format_extension(t, val)
        value_line(t, 0x60, val, "Presentation indic. :",
                   PRESENTATION_TEXT[(val >> 5) & 3])
        format_spare(t, 0x1C, val)
        value_line(t, 0x03, val, "Screeing indicator  :",
                   SCREENING_TEXT[val & 3])
        count = _dec(count)
        if count == 0:
            return
    label = ("Calling Number Type :" if ident == CALLING_PARTY_NUMBER
             else "Called Number Type  :")
    count = _digits_line(t, r, count, label)
    r.skip(count)


SUBADDRESS_TYPE_TEXT = {0: "NSAP (X.213/ISO 8348 AD2)", 2: "user specified"}


def ie_party_subaddress(t, r, ident, direction):
    count = r.here()
    val = r.next()
    format_extension(t, val)
    t.put(18, "Type of subaddress  :")
    t.finish(t.put(40, SUBADDRESS_TYPE_TEXT.get((val >> 4) & 7,
                              "reserved")))
    value_line(t, 0x08, val, "Odd/Even indicator  :",
               "odd number or address signals" if val & 0x08
               else "even number or address signals")
    format_spare(t, 0x07, val)
    count = _dec(count)
    if count == 0:
        return
    count = _digits_line(t, r, count, "Subaddress info.    :")
    r.skip(count)


TRANSIT_NET_TYPE_TEXT = {0: "user specified",
                         2: "national network identification",
                         3: "international network identification"}


def ie_TranNetSel(t, r, ident, direction):
    count = r.here()
    val = r.next()
    t.put(4, "3")
    format_extension(t, val)
    value_line(t, 0x70, val, "Type of Network Id  :",
               TRANSIT_NET_TYPE_TEXT.get((val >> 4) & 7, "reserved"))
    value_line(t, 0x0F, val, "Network ident. plan :",
               NET_ID_PLAN_TEXT.get(val & 0x0F, "reserved"))
    count = _dec(count)
    if count == 0:
        return
    want = min(count, 20)
    chars = r.take(want)
    t.bit_map(0, 0)
    t.put(18, "Network identificat.:")
    t.finish(t.put(40, "".join(printable(c) for c in chars)))
    if len(chars) < want:
        r.ran_out()
    r.skip(_dec(count, want))


RESTART_CLASS_TEXT = {0: "indicated channels", 6: "single interface",
                      7: "all interfaces"}


def ie_RestartInd(t, r, ident, direction):
    count = r.here()
    val = r.next()
    t.put(4, "3")
    format_extension(t, val)
    format_spare(t, 0x78, val)
    value_line(t, 0x07, val, "Class               :",
               RESTART_CLASS_TEXT.get(val & 7, "reserved"))
    r.skip(_dec(count))


# --- high layer compatibility, user-user ------------------------------------

HLC_CHAR_TEXT = {
    0x01: "Telephony",
    0x04: "Facsimile group",
    0x21: "Group 4 class 1",
    0x24: "0x24",
    0x28: "0x28",
    0x31: "Teltex",
    0x32: "Videotex",
    0x35: "Telex",
    0x38: "Message handling system",
    0x41: "OSI application",
    0x5E: "Reserved for maintenance",
    0x5F: "Reserved for management",
}
HLC_EXT_CHAR_TEXT = dict(HLC_CHAR_TEXT)
HLC_EXT_CHAR_TEXT[0x5E] = "Not available for assignment"
HLC_EXT_CHAR_TEXT[0x5F] = "Not available for assignment"


def ie_HLC(t, r, ident, direction):
    count = r.here()
    val = r.next()
    t.put(4, "3")
    format_extension(t, val)
    format_coding_std(t, 0x60, val)
    value_line(t, 0x1C, val, "Interpretation      :",
               "First HLC id. to be used" if val & 0x1C == 0x10
               else "reserved")
    value_line(t, 0x03, val, "Presentation method :",
               "High layer protocol profile" if val & 0x03 == 0x01
               else "reserved")
    count = _dec(count)
    if count == 0:
        return
    val = r.next()
    format_extension(t, val)
    value_line(t, 0x7F, val, "High layer char. id.:",
               HLC_CHAR_TEXT.get(val & 0x7F, "Reserved"))
    count = _dec(count)
    if count == 0:
        return
    if val & 0x80:
        r.skip(count)
        return
    val = r.next()
    format_extension(t, val)
    value_line(t, 0x7F, val, "Extended HLC ident. :",
               HLC_EXT_CHAR_TEXT.get(val & 0x7F, "Reserved"))
    r.skip(_dec(count))


UU_PD_TEXT = {
    0x00: "User-specific protocol",
    0x01: "OSI high layer protocol",
    0x02: "X.244",
    0x03: "reserved for system management",
    0x04: "IA5 characters",
    0x07: "CCITT V.120 rate adaption",
    0x08: "Q.931 user-network call control msg",
}


def uu_pd_text(val):
    if val in UU_PD_TEXT:
        return UU_PD_TEXT[val]
    if 0x40 <= val <= 0x47:
        return "national use"
    if 0x48 <= val <= 0x4F:
        return "reserved for ETSI use"
    if 0x10 <= val <= 0xFE:
        return "reserved for other layer 3 protocol"
    return "reserved"


def ie_UU(t, r, ident, direction):
    count = r.here()
    val = r.next()
    t.put(4, "3")
    value_line(t, 0xFF, val, "Prtcl discriminator :", uu_pd_text(val))
    count = _dec(count)
    if count == 0:
        return
    octets = r.take(count)
    for start in range(0, len(octets), 5):
        row = octets[start:start + 5]
        t.bit_map(0, 0)
        t.put(18, "User info. (cnt'd)  :")
        for i, octet in enumerate(row):
            t.put(40 + 5 * i,
                  "0x" + D2H[octet >> 4] + D2H[octet & 0x0F] + " ")
        t.finish(65 if len(row) == 5 else 76)
    if len(octets) < count:
        r.ran_out()


DECODERS = {
    0x1C: ie_Facility,
    0x1E: ie_ProgInd,
    0x20: ie_network_facilities,
    0x27: ie_NotiInd,
    0x28: ie_Disp,
    0x29: ie_DateTime,
    0x2C: ie_KeyPad,
    0x34: ie_Signal,
    0x6C: ie_party_number,
    0x6D: ie_party_subaddress,
    0x70: ie_party_number,
    0x71: ie_party_subaddress,
    0x78: ie_TranNetSel,
    0x79: ie_RestartInd,
    0x7D: ie_HLC,
    0x7E: ie_UU,
}


# --- random contents ---------------------------------------------------------

def _pick(rng, assigned, universe):
    """Half the time an assigned code, else any value of the field."""
    if assigned and rng.random() < 0.5:
        return rng.choice(list(assigned))
    return rng.randrange(universe)


def _octets(rng, n):
    return [rng.randrange(256) for _ in range(n)]


def _text(rng, n):
    """IA5 text, now and then with control codes and 8-bit octets."""
    if rng.random() < 0.15:
        pool = [0x00, 0x0A, 0x0D, 0x1B, 0x09, 0x7F, 0x80, 0xFF, 0x1F]
        return [rng.choice(pool) if rng.random() < 0.3
                else rng.randrange(0x20, 0x7F) for _ in range(n)]
    return [rng.randrange(0x20, 0x7F) for _ in range(n)]


def _damage(rng, contents):
    """About one in ten: cut short (down to empty) or with octets after
    those the decoder reads."""
    roll = rng.random()
    if roll < 0.05:
        return contents[:rng.randrange(len(contents) + 1)]
    if roll < 0.10:
        return contents + _octets(rng, rng.randrange(1, 6))
    return contents


def _ext(rng, val, last):
    """Bit 8 mostly as the octet's place says, sometimes not."""
    bit = 0x80 if last else 0
    if rng.random() < 0.1:
        bit ^= 0x80
    return val & 0x7F | bit


def _tag(rng, usual):
    return usual if rng.random() < 0.6 else rng.randrange(256)


def _len_octet(rng, n):
    """A length octet for n: bit 8 now and then set (reserved length format,
    the length still taken from bits 7-1)."""
    return n | (0x80 if rng.random() < 0.15 else 0)


def _invoke_id(rng):
    n = rng.randrange(13)
    return ([_tag(rng, 0x02), _len_octet(rng, n)]
            + [rng.randrange(256) for _ in range(n)])


def _one_value(rng, usual_tag):
    """A tag, a length and one or more value octets (only the first shown;
    the length mostly 1, sometimes another value)."""
    n = 1 if rng.random() < 0.7 else rng.randrange(4)
    vals = [rng.randrange(256) for _ in range(max(n, 1))]
    return [_tag(rng, usual_tag), _len_octet(rng, n)] + vals


def _extra(rng):
    return [rng.randrange(256) for _ in range(rng.choice((0, 0, 0, 1, 2, 5)))]


def gen_facility(rng):
    profile = 0x91 if rng.random() < 0.7 else rng.randrange(256)
    roll = rng.random()
    if roll < 0.8:
        kind = rng.randrange(1, 5)
        ctag = 0xA0 | kind if rng.random() < 0.75 else (
            rng.randrange(256) & 0xE0 | kind)
    else:
        # every other tag number (reserved kinds), any class and form
        ctag = rng.randrange(256)
        kind = ctag & 0x1F
    body = []
    if kind in (1, 2, 3, 4):
        body += _invoke_id(rng)
    if kind == 1:
        body += _one_value(rng, 0x02)
        rest = []
        if rng.random() < 0.85:
            rest += _one_value(rng, 0x0A)
            rest += _one_value(rng, 0x0A)
        rest += _extra(rng)
        seq_len = len(rest) if rng.random() < 0.6 else rng.randrange(16)
        body += [_tag(rng, 0x30), _len_octet(rng, seq_len & 0x7F)] + rest
    elif kind == 3:
        body += _one_value(rng, 0x02) + _extra(rng)
    else:
        body += [rng.randrange(256) for _ in range(rng.randrange(8))]
    clen = len(body) if rng.random() < 0.7 else rng.randrange(64)
    contents = [profile, ctag, _len_octet(rng, clen & 0x7F)] + body
    # now and then cut anywhere, down to empty
    if rng.random() < 0.15:
        contents = contents[:rng.randrange(len(contents) + 1)]
    return bytes(contents)


def gen_progress(rng):
    octet3 = (rng.randrange(256) & 0xF0 if rng.random() < 0.3
              else 0x80 | rng.randrange(4) << 5) | _pick(
                  rng, LOCATION_TEXT, 16)
    octet4 = _ext(rng, _pick(rng, PROGRESS_TEXT, 128), True)
    contents = [octet3] if rng.random() < 0.1 else [octet3, octet4]
    return bytes(_damage(rng, contents))


def gen_network_facilities(rng):
    roll = rng.random()
    if roll < 0.2:
        contents = [0x00, rng.randrange(256)]  # no network identification
    else:
        chars = _text(rng, rng.choice((0, 1, 2, 4, 18, 19, 20, 25)))
        netlen = len(chars) + 1
        if rng.random() < 0.1:
            netlen = rng.randrange(256)  # disagrees with what follows
        octet31 = _ext(rng, (rng.randrange(8) << 4) | _pick(
            rng, NET_ID_PLAN_TEXT, 16), True)
        contents = [netlen, octet31] + chars + [rng.randrange(256)]
    return bytes(_damage(rng, contents))


def gen_notification(rng):
    val = _ext(rng, _pick(rng, NOTIFICATION_TEXT, 128), True)
    return bytes(_damage(rng, [val]))


def gen_display(rng):
    n = rng.choice((0, 1, 5, 19, 20, 21, 25, 39, 40, 41, 60,
                    rng.randrange(82)))
    return bytes(_damage(rng, _text(rng, n)))


def gen_date_time(rng):
    n = rng.choice((5, 6, 7, 7, rng.randrange(12)))
    limits = [100, 13, 32, 24, 60, 60]
    octets = [rng.randrange(limits[i]) if i < 6 and rng.random() < 0.8
              else rng.randrange(256) for i in range(n)]
    return bytes(_damage(rng, octets))


def gen_keypad(rng):
    n = rng.choice((0, 1, 3, 19, 20, 21, 40, rng.randrange(50)))
    return bytes(_damage(rng, _text(rng, n)))


def gen_signal(rng):
    if rng.random() < 0.8:
        return bytes([_pick(rng, SIGNAL_TEXT, 256)])
    return bytes(_octets(rng, rng.choice((0, 2, 3))))


def gen_party_number(rng):
    octet3 = rng.randrange(256)
    contents = [octet3]
    if not octet3 & 0x80:
        contents.append(_ext(rng, rng.randrange(128), True))
    n = rng.choice((0, 1, 4, 12, 18, 19, 20, 25, rng.randrange(31)))
    digits = [rng.randrange(0x30, 0x3A) for _ in range(n)]
    if rng.random() < 0.2:
        digits = _text(rng, n)
    return bytes(_damage(rng, contents + digits))


def gen_subaddress(rng):
    octet3 = rng.randrange(256)
    n = rng.choice((0, 1, 4, 18, 19, 20, rng.randrange(24)))
    info = _octets(rng, n) if rng.random() < 0.3 else _text(rng, n)
    return bytes(_damage(rng, [octet3] + info))


def gen_transit(rng):
    octet3 = _ext(rng, rng.randrange(128), True)
    n = rng.choice((0, 1, 4, 19, 20, 21, rng.randrange(26)))
    return bytes(_damage(rng, [octet3] + _text(rng, n)))


def gen_restart(rng):
    val = rng.randrange(256) if rng.random() < 0.3 else 0x80 | rng.randrange(8)
    return bytes(_damage(rng, [val]))


def gen_hlc(rng):
    octet3 = 0x91 if rng.random() < 0.4 else rng.randrange(256)
    with_4a = rng.random() < 0.4
    octet4 = _ext(rng, _pick(rng, HLC_CHAR_TEXT, 128), not with_4a)
    contents = [octet3, octet4]
    if with_4a:
        contents.append(_ext(rng, _pick(rng, HLC_EXT_CHAR_TEXT, 128), True))
    if rng.random() < 0.15:
        contents.append(rng.randrange(256))  # an octet past 4 or 4a
    if rng.random() < 0.1:
        contents = contents[:1]
    return bytes(_damage(rng, contents))


def gen_user_user(rng):
    pd = rng.choice((rng.randrange(256), rng.randrange(9), 0x04, 0x08))
    n = rng.choice((0, 1, 3, 4, 5, 6, 10, 11, rng.randrange(40),
                    rng.randrange(130)))
    return bytes(_damage(rng, [pd] + _octets(rng, n)))


GENERATORS = {
    0x1C: gen_facility,
    0x1E: gen_progress,
    0x20: gen_network_facilities,
    0x27: gen_notification,
    0x28: gen_display,
    0x29: gen_date_time,
    0x2C: gen_keypad,
    0x34: gen_signal,
    0x6C: gen_party_number,
    0x6D: gen_subaddress,
    0x70: gen_party_number,
    0x71: gen_subaddress,
    0x78: gen_transit,
    0x79: gen_restart,
    0x7D: gen_hlc,
    0x7E: gen_user_user,
}

ELEMENT_DECODERS.update(DECODERS)
ELEMENT_GENERATORS.update(GENERATORS)
