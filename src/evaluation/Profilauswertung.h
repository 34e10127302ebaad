// The airfoils' share of the aerodynamics: for every spanwise strip its section profile with flap,
// its geometric and effective angle of attack and the 2D strip analysis (stall angles, lift limits,
// profile drag, laminar bubbles) with the stall warnings; then viscous, interference and fuselage
// drag, the moment correction for the viscous drag and the performance values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/Extended.h"
#include "common/Vektor.h"
#include "profile/PanelVerfahren.h"

class TSZENE;
class TFLAECHE;
class THost;
class TProfil;
class TPAN;

/// Points of the resampled end profiles of a strip.
inline constexpr int StreifenprofilPunkte = 63;

/// A section profile as the strips of a surface use it: resampled to StreifenprofilPunkte points
/// (slightly smoothed) with the nose point (0, 0) inserted. The 2D analysis of a profile file runs
/// on it too, so that it shows what the aircraft computes with.
std::unique_ptr<TProfil> Endprofil(const TProfil& profil);

/// End profiles kept from one profile evaluation to the next (the design computations of a polar
/// series, the runs of an editing session): a profile whose points, title, file name and
/// characteristic values (all Endprofil reads) are the same as those of a profile met before gets
/// the end profile made then, whatever object it is. Not for use on several threads at once.
class TEndprofilvorrat {
public:
    TEndprofilvorrat();
    ~TEndprofilvorrat();
    TEndprofilvorrat(const TEndprofilvorrat&) = delete;
    TEndprofilvorrat& operator=(const TEndprofilvorrat&) = delete;

    /// The end profiles of `quellen`, in their order. Made by Endprofil for a profile not met
    /// before; entries no source asks for are dropped once the store holds many.
    std::vector<const TProfil*> Endprofile(const std::vector<const TProfil*>& quellen);

    /// Profiles held.
    std::size_t Anzahl() const { return eintraege_.size(); }

private:
    struct TEintrag;
    std::vector<std::unique_ptr<TEintrag>> eintraege_;
};

/// The section data of one strip.
struct TStreifenprofil {
    std::unique_ptr<TProfil> Profil;   ///< blend of the strip's two end profiles at its station
    Extended Klappentiefe = 0.0L;      ///< flap chord at the strip's station [%]
    Extended Klappenausschlag = 0.0L;  ///< flap deflection of the segment [°], before Klappeninverse
    T3Vektor Normale;                  ///< unit normal of the strip's undeflected camber-line quadrilateral
};

/// The section data of the strip whose leading-edge panel is `erstes`.
TStreifenprofil StreifenProfil(const TFLAECHE& flaeche, const TPAN& erstes);

/// A strip whose deflected flap found no hinge crossing on its profile: it was analysed with the
/// flap undeflected, which the user must be told.
struct TKlappenwarnung {
    int Flaeche = 0;
    int Streifen = 0;
};

/// The warning of such a strip as one line ("Fläche 0, Streifen 12: ...").
std::string Klappenwarnungstext(const TKlappenwarnung& warnung);

/// One line for a status bar: "Warnung: " with the first of `anzahl` warnings and "(+n)" for the
/// others; empty when there is none.
std::string Warnungszeile(const std::string& erste, std::size_t anzahl);

/// The whole profile evaluation after the last run of a design computation, the strips analysed on
/// `threads` worker threads (1: on the calling thread); the results do not depend on the thread
/// count. Returns false when a stop request ended it (no strip slot is written then; the profile
/// results are not valid). `klappenwarnungen`, when given, receives the strips whose flap found no
/// hinge crossing, in strip order. The strips' panel method computes in `arithmetik`.
/// With `vorrat` the end profiles come from it (bit for bit those Endprofil would make).
bool ProfilAuswertung(TSZENE& szene, THost& host, bool blasenwiderstand, int threads,
                      std::vector<TKlappenwarnung>* klappenwarnungen = nullptr,
                      TPanelarithmetik arithmetik = TPanelarithmetik::Erweitert, TEndprofilvorrat* vorrat = nullptr);
