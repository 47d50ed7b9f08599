"""Q.931 messages: the two header lines, the walk over the elements, the
single-octet elements, the identifier and length lines of an element and the
display of an element without a decoder."""

from .base import (D2H, IE_NAMES, ELEMENT_DECODERS, MT_IDX, MT_NAMES,
                   RECORD_ENDS, EndsEarly, index_of)


def decode(t, r, rec):
    """Entry: r on the last octet of the LAPD header, the line blank."""
    l3len = r.left()
    count = l3len - 4 if l3len >= 4 else 0
    t.put_decimal(count, 14, 3)
    t.put(17, "bytes Layer 3 Message")
    if count == 1:
        t.put(21, " ")
    t.finish(38)

    pd = r.next()
    crlen = r.next()
    call_reference(t, r, crlen)
    pd_col = 36 if crlen == 2 else 34
    if pd == 0x08:
        t.put(pd_col, "Q.931")
    else:
        t.put_decimal(pd, pd_col, 3)
    mt = r.next()
    i = index_of(MT_IDX, len(MT_IDX), mt)
    if i != 0xFF:
        t.put(42, MT_NAMES[i])
    else:
        t.put(42, "MT=")
        t.put_decimal(mt, 45, 3)
    t.finish(53)

    element_walk(t, r, rec.direction)


def call_reference(t, r, crlen):
    """The call reference field and the "PD=" before the discriminator.
    Entry: r on the length octet; exit: r on the field's last octet. A
    two-octet value takes up to five columns: the discriminator moves two to
    the right to make room."""
    if crlen == 2:
        t.put(11, "Orig->  CallRef=      PD=    ?")
        r1 = r.next()
        r2 = r.next()
        if r1 & 0x80:
            t.put(11, "Dest->")
        t.put_decimal((r1 & 0x7F) << 8 | r2, 27, 5)
        return
    t.put(11, "Orig->  CallRef=    PD=    ?")
    if crlen == 1:
        cref = r.next()
        if cref & 0x80:
            t.put(11, "Dest->")
        t.put_decimal(cref & 0x7F, 27, 3)
    elif crlen == 0:
        t.put(11, "Dummy               ")
    else:
        t.put(27, "CR??")
        # Not shown, but stepped over: the message type follows them.
        for _ in range(crlen):
            r.next()


def element_walk(t, r, direction):
    """Every element up to the end of the message. Entry: r on the message
    type."""
    end = r.limit
    while r.pos + 1 < end:
        ident = r.next()
        if ident & 0x80:
            single_octet_ie(t, ident)
            continue
        if r.pos + 1 >= end:
            # No length octet: nothing of the element can be shown, not
            # even the identifier line of one with a name.
            t.ends_early(RECORD_ENDS)
            return
        length_at = r.pos + 1
        length = r.data[length_at]
        try:
            if ident in IE_NAMES:
                identifier_line(t, ident)
                r.next()
                length_line(t, length)
                with r.bound(length + 1):
                    decoder = ELEMENT_DECODERS.get(ident)
                    if decoder is not None:
                        decoder(t, r, ident, direction)
            else:
                r.next()
                with r.bound(length + 1):
                    format_unknown_ie(t, r, ident)
        except EndsEarly as e:
            t.ends_early(e.text)
        else:
            if length_at + length > end - 1:
                # The element reaches past the record: the message is cut,
                # even where its decoder did not need the missing octets.
                t.ends_early(RECORD_ENDS)
        last = length_at + length
        if last >= end - 1:
            return
        r.pos = last


def identifier_line(t, ident):
    t.put(4, "1")
    t.bit_map(0xFF, ident)
    t.put(18, "INFORMATION ELEMENT :")
    t.put(40, IE_NAMES[ident].ljust(27))
    t.finish(67)


def length_line(t, length):
    t.put(4, "2")
    t.bit_map(0xFF, length)
    t.put(18, "IE length           :")
    t.put_decimal(length, 40, 3)
    t.put(43, "bytes")
    if length == 1:
        t.put(47, " ")
    t.finish(48)


def single_octet_ie(t, val):
    t.put(4, "s")
    t.put(18, "INFORMATION ELEMENT :")
    kind = val & 0xF0
    if kind == 0x80:
        t.bit_map(0xFF, val)
        t.put(40, "Reserved")
        t.finish(48)
    elif kind == 0x90:
        t.bit_map(0x70, val)
        t.put(40, "Code shift")
        t.finish(50)
        t.bit_map(0x08, val)
        t.put(18, "Lock/Non-Lock Shift :")
        non_locking = bool(val & 0x08)
        if non_locking:
            t.put(40, "non-locking code shift")
            t.finish(62)
        else:
            t.put(40, "locking code shift")
            t.finish(58)
        t.bit_map(0x07, val)
        t.put(18, "Temporary codeset id:" if non_locking else "New codeset ident.  :")
        t.put_decimal(val & 0x07, 40, 1)
        t.finish(42)
    elif kind == 0xB0:
        t.bit_map(0xF0, val)
        t.put(40, "Congestion level")
        t.finish(56)
        t.bit_map(0x0F, val)
        t.put(18, "Congest level value :")
        t.put_decimal(val & 0x0F, 40, 2)
        t.finish(43)
    else:
        t.flush()


def format_unknown_ie(t, r, ident):
    """Entry: r on the length octet, under the element bound."""
    length = r.here()
    t.bit_map(0xFF, ident)
    t.put(18, "IE not implemented  : IE=-x--  Length=")
    t.put(43, "0x" + D2H[ident >> 4] + D2H[ident & 0x0F])
    t.put_decimal(length, 56, 3)
    t.finish(59)
    octets = r.take(length)
    for row in range(0, len(octets), 5):
        part = octets[row:row + 5]
        t.bit_map(0, 0)
        t.put(18, "Unknown IE content  :")
        for k, o in enumerate(part):
            t.put(40 + 5 * k, "0x" + D2H[o >> 4] + D2H[o & 0x0F] + " ")
        t.finish(65 if len(part) == 5 else 76)
    if len(octets) < length:
        r.ran_out()
