// Running an element's display under the element's bound.
#pragma once

namespace kovpc {

// Cursor on an element's length octet: runs show() under the element's
// bound, shows an early end it runs into, and leaves the cursor on the
// element's last octet. Returns false when the walk must end: the element
// reached past the end of the record.
bool within_element(void (*show)());

}  // namespace kovpc
