// The 2D linear-strength vortex panel method on the closed profile contour (in the formulation of
// Kuethe and Chow) and the pressure forces and moments that its surface speeds yield.
#pragma once

#include <memory>

#include "common/Extended.h"

class TProfil;

/// Pressure lift and drag and the moment sums of the pressure about the nose and 25 % chord.
struct TPanelKraefte {
    Extended Ca = 0.0L;
    Extended Cwp = 0.0L;
    Extended MNase = 0.0L;
    Extended M25 = 0.0L;
};

/// The most points the panel method takes from a profile file. It solves a dense system of the
/// point count in long double, so its time grows with the cube of the count: a system of 2001 points
/// takes about 11 s on a two-core machine, one of 10,000 points would take twenty minutes (every
/// angle of one contour is then solved from it, see TPanelsystem).
/// Airfoil files for model aircraft have a few hundred points.
inline constexpr int PanelverfahrenHoechstpunkte = 2001;

/// The arithmetic the panel method computes in: Extended throughout, or double (about a quarter of
/// the time; its results agree with the Extended ones to about 1e-13 on smooth contours).
enum class TPanelarithmetik { Erweitert, Double };

/// Solves the panel method for angle of attack `alfa` [deg] and replaces the profile's Panels2D by
/// one panel per contour segment, from the lower trailing edge round the nose to the upper one.
/// Does nothing for fewer than 3 points.
void PanelVerfahren(TProfil& profil, Extended alfa, TPanelarithmetik arithmetik = TPanelarithmetik::Erweitert);

/// The panel method's system of one contour, built and LU-decomposed once: its matrix depends on
/// the contour only, so each angle of attack costs a substitution and the surface speeds. Every
/// solve gives bit for bit what PanelVerfahren gives on the same contour and angle.
class TPanelsystem {
public:
    /// The system of the profile's current points (empty for fewer than 3 points).
    TPanelsystem(const TProfil& profil, TPanelarithmetik arithmetik);
    ~TPanelsystem();
    TPanelsystem(const TPanelsystem&) = delete;
    TPanelsystem& operator=(const TPanelsystem&) = delete;

    /// Replaces the Panels2D of `profil` (whose points the system was built from) by the solution
    /// at angle of attack `alfa` [deg]; does nothing for fewer than 3 points.
    void Loesen(TProfil& profil, Extended alfa) const;

    template <class R>
    struct TSystem;

private:
    std::unique_ptr<TSystem<double>> double_;
    std::unique_ptr<TSystem<Extended>> erweitert_;
};

/// Forces and moments of the profile's Panels2D at angle of attack `alfa` [deg].
TPanelKraefte PanelKraefte(const TProfil& profil, Extended alfa);
