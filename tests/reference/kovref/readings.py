"""The places where the description of the call list reads two ways, and
kovdump took the other way. The reference follows its own reading unless
one of these names is passed; the comparison uses them to tell a difference
that only such a place explains from a fault.

Each entry: name -> (the reference's reading, the other reading).
"""

FIRST_COMPLETE_OCCURRENCE = "first-complete-occurrence"
EMPTY_NUMBER_IS_NONE = "empty-number-is-none"
ANY_CALL_ON_TEI_127 = "any-call-on-tei-127"

OPEN = {
    FIRST_COMPLETE_OCCURRENCE: (
        "the first occurrence of an element in a message counts; when it is "
        "too short for its value, the message has none",
        "an occurrence too short for its value does not count (a number needs "
        "only octet 3): the first one that has the value counts"),
    EMPTY_NUMBER_IS_NONE: (
        "a called or calling party number element without digits is the "
        "call's first number (empty)",
        "a number without digits is none: a later message's number counts"),
    ANY_CALL_ON_TEI_127: (
        "only a call begun by a SETUP on TEI 127 matches its key on every TEI",
        "every call on TEI 127 does (also one begun by another message when "
        "the SETUP is not in the capture)"),
}
