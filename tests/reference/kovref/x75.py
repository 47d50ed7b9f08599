"""X.75 single link procedure frames of the B channels."""

from .base import D2H

U_NAMES = {0x2F: ("SABM", "P"), 0x43: ("DISC", "P"), 0x0F: ("DM", "F"),
           0x63: ("UA", "F"), 0x87: ("FRMR", "F")}
S_NAMES = {0x01: "RR", 0x05: "RNR", 0x09: "REJ"}


def decode(t, r, rec):
    """Entry: r on the address octet, the headline begun."""
    address = r.here()
    t.put(40, "ADDRESS=")
    t.put_decimal(address, 48, 1)
    control = r.next()
    kind = control & 0x03
    bit = "1" if control & 0x10 else "0"
    if kind == 1:
        t.put(56, "P/F:" + bit)
        t.put(50, S_NAMES.get(control & 0x0F, "S??"))
        t.put(62, "NR=")
        t.put_decimal(control >> 5, 65, 1)
        t.finish(66)
    elif kind == 3:
        m = control & 0xEF
        if m in U_NAMES:
            name, letter = U_NAMES[m]
            t.put(50, name)
            t.put(56, letter + ":" + bit)
        else:
            t.put(50, "U??")
        t.finish(59)
    else:
        t.put(50, "INFO")
        t.put(56, "P:" + bit)
        t.put(62, "NR=  NS=")
        t.put_decimal(control >> 5, 65, 1)
        t.put_decimal((control & 0x0F) >> 1, 70, 1)
        t.finish(73)
        info_line(t, r, len(r.data) - 2)


def info_line(t, r, n):
    """Up to 10 octets after the cursor in hexadecimal, with their count."""
    if n <= 0:
        return
    n = min(n, 10)
    t.put_decimal(n, 13, 3)
    t.put(16, "bytes info:")
    if n == 1:
        t.put(20, " ")
    octets = r.take(n)
    for k, o in enumerate(octets):
        t.put(28 + 5 * k, "0x" + D2H[o >> 4] + D2H[o & 0x0F] + " ")
    if len(octets) < n:
        r.ran_out()
    t.finish(77)
