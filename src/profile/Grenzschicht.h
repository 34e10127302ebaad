// The integral boundary-layer equations between two stations: momentum, kinetic energy (shape
// factor) and, for laminar layers, the growth of the amplification exponent N or, for turbulent
// layers and the wake, Green's lag equation for the shear stress. Also the self-similar first
// station and the interval in which the layer turns turbulent, and a march of the equations along
// given edge speeds (direct mode).
//
// Lengths are in chord units, speeds over the free-stream speed; `re` is the chord Reynolds number,
// so that Re_theta = re Ue theta.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace grenzschicht {

enum class TArt { Laminar, Turbulent, Nachlauf };

/// State at one station. C is the amplification exponent N in a laminar layer and the square
/// root of the shear stress coefficient C_tau in a turbulent layer or the wake.
struct TStation {
    double Xi = 0.0;
    double Ue = 1.0;
    double Theta = 0.0;
    double DeltaStern = 0.0;
    double C = 0.0;
};

/// The closure values at one station.
struct TSekundaer {
    double Hk = 0.0, HStern = 0.0, ReTheta = 0.0, Cf = 0.0, Cd = 0.0;
    double Us = 0.0, SGleichgewicht = 0.0, Delta = 0.0, Rate = 0.0;
};

TSekundaer Sekundaer(TArt art, const TStation& s, double re);

using TResiduen = std::array<double, 3>;

/// Residuals of the interval from s1 to s2 (both of kind `art`): lag or amplification, momentum,
/// shape factor. Zero when the two stations satisfy the discretised equations.
TResiduen Residuen(TArt art, const TStation& s1, const TStation& s2, double re);

/// Residuals of the first station of a layer whose edge speed grows like xi^m (m = 1 at a
/// stagnation point, 0 on a flat plate): the layer is self-similar there and N = 0.
TResiduen Aehnlichkeitsresiduen(const TStation& s, double m, double re);

/// Transition inside the interval s1 (laminar) to s2 (turbulent). The transition point is where N
/// reaches nKrit, or xiErzwungen if that comes first (a trip; pass a large value for none).
/// Returns the sum of the laminar and turbulent residuals of the two parts and the transition
/// position.
TResiduen Umschlagresiduen(const TStation& s1, const TStation& s2, double re, double nKrit, double xiErzwungen,
                           double& xiUmschlag);

/// N at s2 if the layer stayed laminar from s1 on.
double NLaminarBei(const TStation& s1, const TStation& s2, double re);

/// Newton iteration on theta, delta* and C of station `s` until `residuen` vanish (difference
/// Jacobian); the shape factor is kept at or above hkMin. False when it does not converge.
bool StationLoesen(TStation& s, const std::function<TResiduen(const TStation&)>& residuen, double hkMin);

/// Result of a march along given edge speeds.
struct TMarsch {
    std::vector<TStation> Stationen;
    std::vector<TArt> Arten;
    double XiUmschlag = -1.0;  ///< -1 when the layer stays laminar
    bool Konvergiert = false;
};

/// Marches the layer along the stations xi (increasing, xi[0] > 0) with edge speeds ue, starting
/// self-similar with exponent m0. The layer turns turbulent where N reaches nKrit or at
/// xiErzwungen.
TMarsch Marschieren(const std::vector<double>& xi, const std::vector<double>& ue, double m0, double re,
                    double nKrit, double xiErzwungen);

}  // namespace grenzschicht
