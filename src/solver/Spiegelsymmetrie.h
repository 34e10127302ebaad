// Mirror symmetry of a built lattice about the x-z plane: which horseshoe is the mirror image of
// which, found by exact comparison of every point the assembly reads. A symmetric lattice in a
// symmetric onset has a symmetric solution, so half the unknowns and half the equations suffice.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/Extended.h"
#include "geometry/Flugzustand.h"
#include "model/TPAN.h"
#include "solver/Gleichungssystem.h"

/// The pairing of the horseshoes of a mirror-symmetric lattice (empty when it is not symmetric).
struct TSpiegelung {
    /// Per system column: the column of its mirror image (itself for a horseshoe that the mirror
    /// maps onto itself).
    std::vector<std::int32_t> partner;
    /// Per system column: +1 when the mirror image carries the same circulation (the image runs
    /// against the mirrored direction), -1 when it carries the opposite one (a horseshoe in the
    /// plane of symmetry, whose circulation a symmetric flow makes 0).
    std::vector<std::int8_t> vorzeichen;
    /// Per system column: +1 when the partner's normal is the mirrored normal, -1 when it is its
    /// opposite (the sign that relates the two right-hand sides).
    std::vector<std::int8_t> normalensinn;

    bool Symmetrisch() const { return !partner.empty(); }
};

/// The pairing of the horseshoes of `panelliste` (whose slots `seitenlinien` describes), or an
/// empty one when any control point, panel corner, bound vortex or leg segment has no exact mirror
/// image. The onset is not looked at: AnstroemungSymmetrisch says whether it is symmetric too.
/// With `mitZirkulation` the circulations of every bound, side-line and wake segment must be those
/// of a symmetric flow too.
TSpiegelung Spiegelpartner(std::span<TPAN* const> panelliste, const TSeitenlinien& seitenlinien, bool mitZirkulation = false);

/// Per panel the panel at its mirror image when the lattice and the circulations of all its
/// segments are exactly their own mirror image (then the induced velocity at a mirrored point is
/// the mirrored velocity); empty otherwise.
std::vector<std::int32_t> SymmetrischesWirbelfeld(std::span<TPAN* const> panels);

/// True when the onset is its own mirror image: no sideslip, no roll or yaw rate.
bool AnstroemungSymmetrisch(const T3Vektor& anstroemrichtung, const TDrehung& drehung);
