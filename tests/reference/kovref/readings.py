"""The places where the description of the call list read two ways, and how
each was settled. The reference follows the settled readings (SETTLED); the
comparison would use OPEN to tell a difference that only a place still open
explains from a fault, and none is open now.

Each entry of READINGS: name -> (the first reading, the settled reading).
"""

FIRST_COMPLETE_OCCURRENCE = "first-complete-occurrence"
EMPTY_NUMBER_IS_NONE = "empty-number-is-none"
ANY_CALL_ON_TEI_127 = "any-call-on-tei-127"

READINGS = {
    FIRST_COMPLETE_OCCURRENCE: (
        "the first occurrence of an element in a message counts; when it is "
        "too short for its value, the message has none",
        "an occurrence too short for its value does not count (a number needs "
        "a digit): the first one that has the value counts"),
    EMPTY_NUMBER_IS_NONE: (
        "a called or calling party number element without digits is the "
        "call's first number (empty)",
        "a number without digits is none: a later message's number counts"),
    ANY_CALL_ON_TEI_127: (
        "only a call begun by a SETUP on TEI 127 matches its key on every TEI",
        "every call on TEI 127 does (also one begun by another message when "
        "the SETUP is not in the capture)"),
}

# Settled: a value counts from the first element, and the first message, that
# holds it (a number holds one when it has a digit); every call on TEI 127 is
# offered to every terminal, whatever began it.
SETTLED = frozenset({FIRST_COMPLETE_OCCURRENCE, EMPTY_NUMBER_IS_NONE, ANY_CALL_ON_TEI_127})
OPEN = {}
