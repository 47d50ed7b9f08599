"""Reference decoder of the Facility element (0x1C): protocol profile, the
component header and the fixed field order of the four component kinds.

The decoder keeps its own count of the element's octets and returns as soon
as it reaches 0; only the reads it makes without looking at the count
(octet 3 of an empty element, invoke identifier value octets) can run into
the element bound.
"""

from .base import D2H, format_extension, format_spare


def value_line(t, mask, val, label, text):
    t.bit_map(mask, val)
    t.put(18, label)
    t.finish(t.put(40, text))


# --- line kinds of the component fields -------------------------------------

CLASS_TEXT = ["universal", "reserved", "context-specific", "reserved"]


def proc_class(t, val):
    value_line(t, 0xC0, val, "Class               :", CLASS_TEXT[val >> 6])


def proc_form(t, val):
    value_line(t, 0x20, val, "Form                :",
               "constructor" if val & 0x20 else "primitive")


def proc_len_form(t, val):
    value_line(t, 0x80, val, "Length format       :",
               "reserved" if val & 0x80 else "length is on octet unit")


def tag_group(t, val, label):
    proc_class(t, val)
    proc_form(t, val)
    t.bit_map(0x1F, val)
    t.put(18, label)
    t.finish(39)


def length_group(t, val, text):
    """The length format line and the length line; `text` is the label with
    the blanks and "bytes" after it. Returns the length (bits 7-1)."""
    proc_len_form(t, val)
    n = val & 0x7F
    t.bit_map(0x7F, val)
    t.put(18, text)
    t.put_decimal(n, 40, 3)
    if n < 2:
        t.put(18 + len(text) - 1, " ")
    t.finish(50)
    return n


def octet_value_line(t, val, label):
    t.bit_map(0xFF, val)
    t.put(18, label)
    t.put_decimal(val, 40, 3)
    t.finish(43)


def hex_run(t, octets, first_label, cont_label):
    """Octets as "0xHH " five to a line; the last line ends at 76 even when
    empty (so a multiple of five ends with an empty continuation line)."""
    t.bit_map(0, 0)
    t.put(18, first_label)
    pos = 0
    for octet in octets:
        t.put(40 + 5 * pos, "0x" + D2H[octet >> 4] + D2H[octet & 0x0F] + " ")
        pos += 1
        if pos == 5:
            t.finish(65)
            t.bit_map(0, 0)
            t.put(18, cont_label)
            pos = 0
    t.finish(76)


# --- the component decoders --------------------------------------------------

def invoke_tag(t, r, count):
    """The invoke identifier. Returns 0 when the element ends after its tag
    or length octet, else the octets it read (length + 2)."""
    val = r.next()
    t.put(4, "6")
    tag_group(t, val, "Invoke identifier tag")
    count = (count - 1) & 0xFF
    if count == 0:
        return 0
    val = r.next()
    t.put(4, "6.1")
    n = length_group(t, val, "Length of invoke id.:     bytes")
    count = (count - 1) & 0xFF
    if count == 0:
        return 0
    # The value octets are counted by the identifier's own length, not by
    # what the element has left.
    octets = r.take(n)
    t.put(4, "6.2")
    hex_run(t, octets, "Invoke identifier   :", "Invoke ident. cnt'd :")
    if len(octets) < n:
        r.ran_out()
    return n + 2


class _Done(Exception):
    """The element's count reached 0: the component ends here."""


class _Counter:
    def __init__(self, r, count):
        self.r = r
        self.count = count

    def step(self):
        return self.r.next()

    def used(self):
        """One octet read and shown; stop when none is left."""
        self.count = (self.count - 1) & 0xFF
        if self.count == 0:
            raise _Done()

    def skip_rest(self):
        self.r.skip(self.count)


def facility_invoke(t, r, count):
    got = invoke_tag(t, r, count)
    if got == 0:
        return
    c = _Counter(r, (count - got) & 0xFF)
    if c.count == 0:
        return
    try:
        tag_group(t, c.step(), "Operation value tag :")
        c.used()
        length_group(t, c.step(), "Operation value Len.:    bytes")
        c.used()
        octet_value_line(t, c.step(), "Operation value     :")
        c.used()
        tag_group(t, c.step(), "Sequence tag        :")
        c.used()
        seq_len = length_group(t, c.step(), "Sequence tag length :    bytes")
        c.used()
        if c.count != seq_len:
            c.skip_rest()
            return
        tag_group(t, c.step(), "Service tag         :")
        c.used()
        length_group(t, c.step(), "Length of service   :    bytes")
        c.used()
        octet_value_line(t, c.step(), "Service value       :")
        c.used()
        tag_group(t, c.step(), "Preferrd tag         ")
        c.used()
        length_group(t, c.step(), "Length of preferred :    bytes")
        c.used()
        octet_value_line(t, c.step(), "Preferred value     :")
        c.used()
        c.skip_rest()
    except _Done:
        pass


def facility_return_result(t, r, count):
    got = invoke_tag(t, r, count)
    if got == 0:
        return
    r.skip((count - got) & 0xFF)


def facility_return_error(t, r, count):
    got = invoke_tag(t, r, count)
    if got == 0:
        return
    c = _Counter(r, (count - got) & 0xFF)
    if c.count == 0:
        return
    try:
        val = c.step()
        t.put(4, "6.3")
        tag_group(t, val, "Error tag value      ")
        c.used()
        length_group(t, c.step(), "Length of err. value:    bytes")
        c.used()
        octet_value_line(t, c.step(), "Error value         :")
        c.used()
        c.skip_rest()
    except _Done:
        pass


def facility_reject(t, r, count):
    # Shown like a return result: the invoke identifier, the problem skipped.
    facility_return_result(t, r, count)


COMPONENTS = {
    1: facility_invoke,
    2: facility_return_result,
    3: facility_return_error,
    4: facility_reject,
}

COMPONENT_TAG_TEXT = {1: "invoke", 2: "return result", 3: "return error",
                      4: "reject"}


def ie_Facility(t, r, ident, direction):
    c = _Counter(r, r.here())
    try:
        # Octet 3 is read before the count is looked at.
        val = c.step()
        t.put(4, "3")
        format_extension(t, val)
        format_spare(t, 0x60, val)
        value_line(t, 0x1F, val, "Service discriminat.:",
                   "supplementary service application"
                   if val & 0x1F == 0x11 else "reserved")
        c.used()

        val = c.step()
        t.put(4, "4")
        t.bit_map(0xC0, val)
        t.put(18, "Class               :")
        if val & 0xC0 == 0x80:
            t.put(40, "context specific")
            t.finish(57)
        else:
            t.finish(t.put(40, "reserved"))
        value_line(t, 0x20, val, "Form                :",
                   "constructor" if val & 0x20 else "reserved")
        kind = val & 0x1F
        if kind not in COMPONENT_TAG_TEXT:
            kind = 0
        value_line(t, 0x1F, val, "Component tag       :",
                   COMPONENT_TAG_TEXT.get(kind, "reserved"))
        c.used()

        val = c.step()
        proc_len_form(t, val)
        t.bit_map(0x7F, val)
        t.put(18, "Length of component :")
        t.put_decimal(val & 0x7F, 40, 3)
        t.finish(43)
        c.used()
    except _Done:
        return
    if kind == 0:
        c.skip_rest()
    else:
        COMPONENTS[kind](t, r, c.count)
