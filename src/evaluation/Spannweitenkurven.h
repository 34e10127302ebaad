// What the spanwise diagram shows besides the strip values themselves: the strips of a surface's
// plan, the circulation auxiliary curve (a sin^p shape scaled to the computed circulation) and the
// rule that marks a strip as stalled. Computed here, without a window, so that they can be checked.
#pragma once

#include <vector>

#include "common/Extended.h"

class TFLAECHE;
class TProfil;

/// A spanwise strip of the plan: between two consecutive plan sections of a segment, in the order of
/// the result grid's rows.
struct TStreifenschnitt {
    int Segment = 0;
    const TProfil* Links = nullptr;
    const TProfil* Rechts = nullptr;
    /// Span position of the strip's middle: the mean y of its sections' first points.
    Extended Y() const;
};

std::vector<TStreifenschnitt> Streifenschnitte(const TFLAECHE& fl);

struct THilfskurvenpunkt {
    Extended Y = 0.0L;
    Extended Gamma = 0.0L;
};

/// The 51 points of the circulation auxiliary curve of `fl` with its `Zirkulationsvorgabe` p: the
/// shape sin^p over the plan's span, scaled so that its integral over the span equals that of the
/// computed circulation (`integral`), or so that its middle equals the circulation of the strip that
/// holds the middle of the span. Reads slots 0 and 5 of the result grid; empty without strips.
std::vector<THilfskurvenpunkt> HilfskurveBerechnen(const TFLAECHE& fl, bool integral);

/// Whether a strip's ca lies beyond its limits: above a positive ca max or below a negative ca min.
/// A limit of the wrong sign stands for no limit (a profile that has none in that direction).
bool Stroemungsabriss(Extended ca, Extended caMax, Extended caMin);
