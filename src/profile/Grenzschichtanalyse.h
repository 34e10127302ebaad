// The viscous 2D analysis of a profile: the linear-vorticity panel method coupled to integral
// boundary layers on both sides and in the wake. The displacement of the layers enters the
// potential flow as sources of the strength d(Ue delta*)/ds; the edge speeds then depend on every
// mass defect Ue delta*, and the layer equations of all stations together with that dependence are
// solved by one Newton iteration. Transition by the e^N envelope method; the drag from the
// momentum thickness at the end of the wake (Squire-Young).
#pragma once

#include <memory>
#include <vector>

#include "profile/Grenzschicht.h"
#include "profile/Wirbelpanel.h"

class TProfil;

/// One point of a viscous polar.
struct TGrenzschichtpunkt {
    double Alfa = 0.0;
    bool Konvergiert = false;
    double Ca = 0.0;
    double Cw = 0.0;   ///< total drag (Squire-Young at the end of the wake)
    double Cwp = 0.0;  ///< pressure part: surface pressure integrated with the viscous edge speeds
    double Cm = 0.0;   ///< about the quarter chord
    double XUmschlagOben = 1.0;   ///< transition, x/c; 1 when the side stays laminar to the edge
    double XUmschlagUnten = 1.0;
    int Iterationen = 0;
};

class TGrenzschichtanalyse {
public:
    /// Prepares the panel method on the contour; Gueltig() is false for a contour the panel method
    /// cannot solve.
    TGrenzschichtanalyse(const TProfil& profil, double re, double nKrit = 9.0);
    TGrenzschichtanalyse(std::vector<double> x, std::vector<double> y, double re, double nKrit = 9.0);

    bool Gueltig() const { return panel_.Gueltig(); }
    const TWirbelpanel& Panel() const { return panel_; }

    /// Solves one angle of attack [deg]. Starts from the last converged solution when there is one
    /// for the same stagnation panel, else from a march along the inviscid edge speeds.
    TGrenzschichtpunkt Rechnen(double alfaGrad);

    /// Momentum thickness and Ue at the end of the wake of the last solution (for the momentum balance).
    double ThetaNachlaufende() const;
    /// Edge speeds and stations of the last solution, for inspection.
    struct TSeite {
        std::vector<int> Knoten;  ///< panel node of each station (wake: -1)
        std::vector<grenzschicht::TStation> Stationen;
        int Umschlag = -1;        ///< first turbulent station; -1 laminar to the end
        double XiUmschlag = -1.0;
    };
    const TSeite& Oben() const { return seiten_[0]; }
    const TSeite& Unten() const { return seiten_[1]; }
    const TSeite& Nachlauf() const { return seiten_[2]; }

private:
    void NachlaufAufbauen(double alfaGrad);
    void EinflussAufbauen();
    /// The panel before the stagnation point of sheet strength `g`; -1 when there is none.
    int Staupanel(const std::vector<double>& g) const;
    bool Anfangsloesung(double alfaGrad);
    bool Weiterfuehren(double alfaGrad);
    bool Newton(double alfaGrad, int& iterationen);
    void UeAktualisieren();
    TGrenzschichtpunkt Auswerten(double alfaGrad) const;

    double re_, nKrit_;
    TWirbelpanel panel_;
    // Wake nodes (straight, along the free stream) and their direction.
    std::vector<double> wx_, wy_, ws_;
    double wtx_ = 1.0, wty_ = 0.0;
    double wakeAlfa_ = 1e300;
    int stauPanel_ = -1;
    double sStau_ = 0.0;
    bool loesungVorhanden_ = false;
    std::vector<double> ueInviszid_;         // per unknown station (upper, lower, wake)
    std::vector<std::vector<double>> d_;     // dUe(station) / dm(station)
    TSeite seiten_[3];

    // The state of every station: upper side from the stagnation point, lower side, wake.
    int nu_ = 0, nl_ = 0, nw_ = 0;
    std::vector<double> xi_, c_, th_, m_, ue_;
    int umschlag_[2] = {-1, -1};  // first turbulent station of each side (index within the side)
    grenzschicht::TStation Station(int g) const;
    double ErsterXi(int g) const;
    void SeitenFuellen();
};
