"""LAPD frames of the D channel: the headline fields, supervisory,
unnumbered and information frames, TEI management in UI frames."""

from . import layer3

U_NAMES = {
    0x7F: ("SABME", "P="),
    0x1F: ("DM", "F="),
    0x13: ("UI", "P="),
    0x53: ("DISC", "P="),
    0x73: ("UA", "F="),
    0x97: ("FRMR", "F="),
    0xBF: ("XID", "P/F="),
}

TEI_TYPES = {1: "request", 2: "assigned", 3: "denied", 4: "check request",
             5: "check response", 6: "remove", 7: "verify"}


def decode(t, r, rec):
    """Entry: r on address octet 1, the headline begun. Ends the headline
    and writes the frame's further lines."""
    a1 = r.here()
    t.put(40, command_or_response(a1, rec.direction))
    sapi = a1 >> 2
    t.put(42, "SAPI=  TEI=  ")
    t.put_decimal(sapi, 47, 2)
    t.put_decimal(r.next() >> 1, 53, 3)
    control = r.next()
    kind = control & 0x03
    if kind == 1:
        s_frame(t, r, control)
    elif kind == 3:
        u_frame(t, r, rec, control, sapi)
    else:
        i_frame(t, r, rec, control)


def command_or_response(a1, direction):
    """The C/R bit means a command when it is 1 from the network and 0 from
    the terminal."""
    cr = (a1 >> 1) & 0x01
    return "C" if cr == direction else "R"


def s_frame(t, r, control):
    t.put(62, "P/F=0 NR=")
    name = ("RR", "RNR", "REJ", None)[(control & 0x0F) >> 2]
    if name:
        t.put(56, name)
    c2 = r.next()
    if c2 & 0x01:
        t.put(66, "1")
    t.put_decimal(c2 >> 1, 71, 3)
    t.finish(74)


def u_frame(t, r, rec, control, sapi):
    m = control | 0x10
    pf = "1" if control & 0x10 else "0"
    if m in U_NAMES:
        name, label = U_NAMES[m]
        t.put(57, name)
        t.put(63, label)
    t.put(67 if m == 0xBF else 65, pf)
    t.finish(68)
    if m == 0x13:
        if sapi == 0:
            layer3.decode(t, r, rec)
        else:
            tei_management(t, r)


def tei_management(t, r):
    o = r.next()
    t.bit_map(0xFF, o)
    t.put(18, "Layer management entity identifier")
    t.finish(52)

    msb = r.next()
    t.bit_map(0xFF, msb)
    t.put(18, "Reference Number,MSB:")
    t.finish(39)

    lsb = r.next()
    t.bit_map(0xFF, lsb)
    t.put(18, "Reference Number,LSB:")
    t.put_decimal(msb << 8 | lsb, 40, 5)
    t.finish(46)

    o = r.next()
    t.bit_map(0xFF, o)
    t.put(18, "Message Type        : Identity ")
    name = TEI_TYPES.get(o, "unknown")
    t.put(49, name)
    t.finish(49 + len(name))

    o = r.next()
    t.bit_map(0xFE, o)
    t.put(18, "Action indicator    :")
    t.put_decimal(o >> 1, 40, 3)
    t.finish(43)

    t.bit_map(0x01, o)
    t.put(18, "Extension bit       :")
    t.put(40, "final octet" if o & 0x01 else "extension  ")
    t.finish(51)


def i_frame(t, r, rec, c1):
    t.put(56, "I P=  NR=    NS=")
    c2 = r.next()
    t.put(60, "1" if c2 & 0x01 else "0")
    t.put_decimal(c2 >> 1, 65, 3)
    t.put_decimal(c1 >> 1, 72, 3)
    t.finish(75)
    layer3.decode(t, r, rec)
