"""V.120 frames of the B channels: the headline fields, the frame kinds and
the terminal adaptation header with its control-state octet."""

from .x75 import info_line

U_TEXTS = {
    0x7F: "SABME P=  ",
    0x1F: "DM    F=  ",
    0x13: "UI    P=  ",
    0x53: "DISC  P=  ",
    0x73: "UA    F=  ",
    0x97: "FRMR  F=  ",
    0xBF: "XID   P/F=",
}

ERROR_CONTROL = {
    0x00: "No error detected             ",
    0x04: "Stop bit error                ",
    0x08: "Parity bit error              ",
    0x0C: "Both Stop and Parity bit error",
}


def decode(t, r, rec):
    """Entry: r on address octet 1, the headline begun."""
    a1 = r.here()
    t.put(40, "C/R=   LLI=")
    t.put(44, "R" if a1 & 0x02 else "C")
    a2 = r.next()
    t.put_decimal((a1 >> 2) * 128 + (a2 >> 1), 51, 4)
    control = r.next()
    kind = control & 0x03
    length = len(r.data)
    if kind == 1:
        t.put(61, "P/F=0 NR=0")
        name = ("RR", "RNR", "REJ", None)[(control & 0x0F) >> 2]
        if name:
            t.put(55, name)
        c2 = r.next()
        if c2 & 0x01:
            t.put(65, "1")
        t.put_decimal(c2 >> 1, 70, 3)
        t.finish(73)
        if length > 4:
            r.next()
            header(t, r)
    elif kind == 3:
        m = control | 0x10
        t.put(55, U_TEXTS.get(m, "?V120 type"))
        t.put(66 if m == 0xBF else 64, "1" if control & 0x10 else "0")
        t.finish(67)
        if length > 3:
            r.next()
            header(t, r)
    else:
        t.put(55, "INFO  P=  NR=   NS=")
        t.put_decimal(control >> 1, 74, 3)
        c2 = r.next()
        t.put(63, "1" if c2 & 0x01 else "0")
        t.put_decimal(c2 >> 1, 68, 3)
        t.finish(77)
        r.next()
        used = header(t, r)
        info_line(t, r, length - 4 - used)


def field(t, label, value, end):
    t.put(8, label)
    t.put(28, value)
    t.finish(end)


def header(t, r):
    """Entry: r on the header octet. Returns the octets decoded (1 or 2),
    r on the last of them."""
    h = r.here()
    t.put(16, "[ Header Octet ]")
    t.finish(33)
    field(t, "Segmentation bit  :", "Required      " if h & 0x03 == 0x03 else "Not Applicable", 42)
    field(t, "Error Control bit :", ERROR_CONTROL[h & 0x0C], 58)
    field(t, "BR-break bit      :", "Break    " if h & 0x40 else "not Break", 37)
    field(t, "Extension bit     :", "not continued  " if h & 0x80 else "to be continued", 43)
    if h & 0x80:
        return 1
    t.put(16, "[ Control state Octet ]")
    t.finish(39)
    cs = r.next()
    field(t, "RR bit            :", "receive ready" if cs & 0x10 else "receive not ready", 45)
    field(t, "SR bit            :", "send ready" if cs & 0x20 else "send not ready", 42)
    field(t, "DR bit            :", "activated" if cs & 0x40 else "not active", 38)
    field(t, "Extension bit     :", "not continued" if cs & 0x80 else "continued", 41)
    return 2
