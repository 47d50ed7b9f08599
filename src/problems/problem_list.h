// Finding the problems of an analysed capture.
//
// The data links (LAPD per TEI, X.75 and V.120 per B channel), each way: an
// N(S) that is not the next expected (a gap, or a frame sent again), REJ,
// FRMR, DM, a set-up on a link already set up (a reset), RNR. TEI
// management: a request denied, a TEI removed, a check without an answer in
// the capture. Q.931: a SETUP sent again, a message the call's state does
// not allow, a STATUS with a cause other than "response to status enquiry",
// a call cleared without RELEASE COMPLETE while the capture went on, an
// unknown message type, a message or element that ended early. The AT
// dialogue: an ERROR, a dialling command no SETUP followed. A capture of
// normal calls has none.
#pragma once

#include <vector>

#include "calls/call.h"
#include "decode/analysis.h"
#include "problems/problem.h"

namespace kovpc {

// The analysis of every record (no filter) and its calls; the problems in
// the order of their records.
std::vector<Problem> find_problems(const Analysis& analysis, const CallList& calls);

}  // namespace kovpc
