"""The analysis pass: the headline of every indexed record, the hand-over
to the record's decoder, the DTE-DCE characters, and the text as it is
saved."""

from . import lapd, v120, x75
from .base import EndsEarly, Reader, Text
from .capture import Filter, cvt_time, index

CR, LF = 0x0D, 0x0A

# type -> (protocol label, channel digit, direction labels for bit 0 and 1,
#          direction column, decoder)
KINDS = {
    0: ("LAPD", None, ("D  TE ", "D  NT "), 33, lapd.decode),
    1: ("AT CMD", None, ("DTE ->", "<- DCE"), 33, None),
    2: ("X.75 SLP B", "1", ("DCE:", "DTE:"), 36, x75.decode),
    3: ("X.75 SLP B", "2", ("DCE:", "DTE:"), 36, x75.decode),
    4: ("V.120    B", "1", ("Tx", "Rx"), 36, v120.decode),
    5: ("V.120    B", "2", ("Tx", "Rx"), 36, v120.decode),
}


def time_text(time):
    """The headline's time: hours in full (two digits at least), then
    minutes, seconds and hundredths, each two digits after a ":"."""
    hour, minute, sec, cs = cvt_time(time)
    return "%02d:%02d:%02d:%02d" % (hour, minute, sec, cs)


def record_text(rec):
    """The saved text of one record (bytes) and its count of early ends."""
    t = Text()
    if rec.rtype not in KINDS:
        return b"", 0
    t.put(0, time_text(rec.time))
    t.put_decimal(rec.length, 14, 4)
    t.put(18, "bytes")
    label, digit, directions, dir_col, decoder = KINDS[rec.rtype]
    t.put(24, label)
    if digit:
        t.put(34, digit)
    direction = directions[rec.direction]
    t.put(dir_col, direction)
    headline_end = dir_col + len(direction)

    if decoder is None:
        t.finish(39)
        t.out += dte_dce(rec)
        return bytes(t.out), 0

    r = Reader(rec.payload)
    try:
        decoder(t, r, rec)
    except EndsEarly as e:
        if not t.out:
            t.ends_early(e.text, headline_end)
        else:
            t.ends_early(e.text)
    return bytes(t.out), t.early_ends


def dte_dce(rec):
    """The characters as recorded (an ESC shown as "^["), CR LF after them
    unless they end in LF, as the text stream saves them: every LF that does
    not follow a CR gets one. The CR LF that opens an answer of the DCE is
    not shown; any other first characters of the DCE's are."""
    chars = bytearray(rec.payload)
    if rec.direction and chars[:2] == bytes([CR, LF]):
        del chars[:2]
    # An ESC would read as a record mark: it is kept as the characters "^[".
    chars = bytearray(chars.replace(b"\x1b", b"^["))
    if chars and chars[-1] != LF:
        chars += b"\r\n"
    out = bytearray()
    for i, b in enumerate(chars):
        if b == LF and not (i > 0 and chars[i - 1] == CR):
            out += b"\r\n"
        else:
            out.append(b)
    return bytes(out)


def analyse(image, prtcl="all", ch="all"):
    """[(record, text bytes, early ends)] for the records of a capture image
    that pass the filter."""
    flt = prtcl if isinstance(prtcl, Filter) else Filter(prtcl, ch)
    result = []
    for rec in index(image, flt):
        text, early = record_text(rec)
        result.append((rec, text, early))
    return result


def saved_text(image, prtcl="all", ch="all"):
    return b"".join(text for _, text, _ in analyse(image, prtcl, ch))
