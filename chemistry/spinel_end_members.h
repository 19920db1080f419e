#pragma once

#include "chemistry/cation_values.h"
#include "chemistry/end_member_values.h"

// The nineteen spinel end-members from the cation proportions p.f.u.: each raw value is the
// product of its divalent and its trivalent or tetravalent cation, and the nineteen are scaled
// to sum to 8 (eight formula units per unit cell). Si, Ca, Na and K form no end-member.
//
// `end_members` must be a fresh container. When no end-member pair is present the raw sum is
// 0.0 and all nineteen values are NaN; NaN cations give NaN end-members.
void calculate_end_members(const cation_values &cations, end_member_values &end_members);
