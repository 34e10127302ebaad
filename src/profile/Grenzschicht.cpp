// Discretised integral boundary-layer equations and the direct march.
#include "profile/Grenzschicht.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "profile/Grenzschichtschliessung.h"

namespace grenzschicht {

namespace {

// Green's lag constant and the constants of the G-beta equilibrium locus.
constexpr double Kc = 5.6;
constexpr double GA = 6.7;

}  // namespace

// Derives the closure values from theta, delta* and C at one station; Us, SGleichgewicht and Delta
// stay zero for a laminar layer, which returns early.
TSekundaer Sekundaer(TArt art, const TStation& s, double re)
{
    TSekundaer k;
    const double hmin = art == TArt::Laminar ? HkMinLaminar : art == TArt::Turbulent ? HkMinTurbulent : HkMinNachlauf;
    const double h = s.DeltaStern / s.Theta;
    // The closures never see a shape factor below the floor of the layer's kind, while Residuen
    // uses the raw ratio for H.
    k.Hk = std::max(h, hmin);
    k.ReTheta = std::max(re * s.Ue * s.Theta, 1e-3);
    if (art == TArt::Laminar) {
        k.HStern = HSternLaminar(k.Hk);
        k.Cf = CfLaminar(k.Hk, k.ReTheta);
        k.Cd = CdLaminar(k.Hk, k.ReTheta);
        k.Rate = Anfachungsrate(k.Hk, s.Theta, k.ReTheta);
        return k;
    }
    const bool nachlauf = art == TArt::Nachlauf;
    k.HStern = HSternTurbulent(k.Hk, k.ReTheta);
    k.Cf = nachlauf ? 0.0 : CfTurbulent(k.Hk, k.ReTheta);
    k.Us = UsTurbulent(k.Hk, k.HStern, k.Hk, nachlauf);
    k.SGleichgewicht = std::sqrt(CtauGleichgewicht(k.Hk, k.HStern, k.Hk, k.Us, nachlauf));
    k.Cd = CdTurbulent(k.Cf, k.Us, s.C * s.C, nachlauf);
    // The laminar stress still acts where the turbulent one is small (low Re_theta).
    if (!nachlauf) k.Cd = std::max(k.Cd, CdLaminar(std::min(k.Hk, 4.0), k.ReTheta));
    k.Delta = Dicke(s.Theta, s.DeltaStern);
    return k;
}

// Both stations' closures are averaged, and the derivatives become log differences of theta, Ue
// and H* over the interval.
TResiduen Residuen(TArt art, const TStation& s1, const TStation& s2, double re)
{
    const TSekundaer a = Sekundaer(art, s1, re);
    const TSekundaer b = Sekundaer(art, s2, re);
    const double dxi = s2.Xi - s1.Xi;
    const double lnUe = std::log(s2.Ue / s1.Ue);
    const double theta = 0.5 * (s1.Theta + s2.Theta);
    const double h = 0.5 * (s1.DeltaStern / s1.Theta + s2.DeltaStern / s2.Theta);
    const double cf = 0.5 * (a.Cf + b.Cf);
    const double hStern = 0.5 * (a.HStern + b.HStern);
    const double cd = 0.5 * (a.Cd + b.Cd);
    // The wake is two layers side by side: its momentum and displacement thicknesses are the sums
    // of both, and so is its dissipation.
    TResiduen r{};
    // N grows by the trapezoidal integral of the amplification rate; e.g. rates 100 and 140 over
    // dxi = 0.01 add 1.2.
    if (art == TArt::Laminar)
        r[0] = s2.C - s1.C - dxi * 0.5 * (a.Rate + b.Rate);
    else {
        const double s = 0.5 * (s1.C + s2.C);
        const double delta = 0.5 * (a.Delta + b.Delta);
        const double hk = 0.5 * (a.Hk + b.Hk);
        const double sEq = 0.5 * (a.SGleichgewicht + b.SGleichgewicht);
        const double dStern = 0.5 * (s1.DeltaStern + s2.DeltaStern);
        // Value of the G-beta locus at the mean Hk; e.g. Hk = 1.4 gives 0.4 / 9.38, about 0.043.
        const double gleichgewicht = (hk - 1.0) / (GA * hk);
        // Kc pulls C toward its equilibrium root; the second term adds the skin-friction and
        // pressure-gradient parts through cf and lnUe.
        const double quelle = Kc * (sEq - s) * dxi +
                              2.0 * delta * (4.0 / (3.0 * dStern) * (0.5 * cf - gleichgewicht * gleichgewicht) * dxi - lnUe);
        // Zero when 2 delta (C2 - C1) / s equals the lag source; the whole difference is divided
        // by the mean delta.
        r[0] = (2.0 * delta * (s2.C - s1.C) / s - quelle) / delta;
    }
    r[1] = std::log(s2.Theta / s1.Theta) + (2.0 + h) * lnUe - dxi / theta * 0.5 * cf;
    // Kinetic-energy equation: ln(H*2/H*1) + (1 - H) ln(Ue2/Ue1) balances dxi/theta times 2 Cd/H*
    // - Cf/2.
    r[2] = std::log(b.HStern / a.HStern) + (1.0 - h) * lnUe + dxi / theta * (0.5 * cf - 2.0 * cd / hStern);
    return r;
}

// With Ue ~ xi^m, d ln Ue / d ln xi = m, and a self-similar theta grows like xi^((1 - m)/2),
// giving the (1 - m)/2 term; H* is constant, so its log change drops out.
TResiduen Aehnlichkeitsresiduen(const TStation& s, double m, double re)
{
    const TSekundaer k = Sekundaer(TArt::Laminar, s, re);
    const double h = s.DeltaStern / s.Theta;
    const double xiDurchTheta = s.Xi / s.Theta;
    TResiduen r{};
    r[0] = s.C;
    r[1] = 0.5 * (1.0 - m) + (2.0 + h) * m - xiDurchTheta * 0.5 * k.Cf;
    r[2] = (1.0 - h) * m + xiDurchTheta * (0.5 * k.Cf - 2.0 * k.Cd / k.HStern);
    return r;
}

double NLaminarBei(const TStation& s1, const TStation& s2, double re)
{
    const TSekundaer a = Sekundaer(TArt::Laminar, s1, re);
    // Behind the transition point s2 holds a turbulent layer, whose small shape factor would
    // understate the growth: the rate there takes the laminar shape factor of s1.
    TStation l = s2;
    // Gives l the shape ratio of s1 at s2's theta; e.g. s1 with H = 2.6 and theta 2e-4 at s2 give
    // delta* 5.2e-4.
    l.DeltaStern = s2.Theta * s1.DeltaStern / s1.Theta;
    const TSekundaer b = Sekundaer(TArt::Laminar, l, re);
    return s1.C + (s2.Xi - s1.Xi) * 0.5 * (a.Rate + b.Rate);
}

// Splits the interval at fraction w into a laminar part s1 to t and a turbulent part t to s2, with
// N taken as linear over the interval.
TResiduen Umschlagresiduen(const TStation& s1, const TStation& s2, double re, double nKrit, double xiErzwungen,
                           double& xiUmschlag)
{
    const double dxi = s2.Xi - s1.Xi;
    const double n2 = NLaminarBei(s1, s2, re);
    double w = 1.0;
    // e.g. N of 7 at s1, 11 at s2 and nKrit 9 give w = 0.5; when N does not grow, w stays 1 and
    // transition falls at s2.
    if (n2 > s1.C) w = std::clamp((nKrit - s1.C) / (n2 - s1.C), 0.0, 1.0);
    if (xiErzwungen < s1.Xi + w * dxi) w = std::clamp((xiErzwungen - s1.Xi) / dxi, 0.0, 1.0);
    xiUmschlag = s1.Xi + w * dxi;

    TStation t;
    t.Xi = xiUmschlag;
    t.Ue = s1.Ue + w * (s2.Ue - s1.Ue);
    t.Theta = s1.Theta + w * (s2.Theta - s1.Theta);
    t.DeltaStern = s1.DeltaStern + w * (s2.DeltaStern - s1.DeltaStern);
    // N at t is nKrit by the choice of w; the laminar amplification residual is discarded below.
    t.C = nKrit;
    TResiduen laminar{}, turbulent{};
    if (w > 0.0) laminar = Residuen(TArt::Laminar, s1, t, re);
    const TSekundaer k = Sekundaer(TArt::Turbulent, t, re);
    // Once the laminar part is evaluated, t restarts turbulent with the initial shear-stress root
    // taken from its equilibrium value.
    t.C = std::sqrt(CtauUmschlag(k.Hk, k.SGleichgewicht * k.SGleichgewicht));
    // With w = 1 the turbulent part is empty, contributing no momentum or shape residual; its
    // first residual just pins s2's C to t's.
    if (w < 1.0) turbulent = Residuen(TArt::Turbulent, t, s2, re);
    else turbulent[0] = s2.C - t.C;
    return {turbulent[0], laminar[1] + turbulent[1], laminar[2] + turbulent[2]};
}

// Steps that would change a thickness by more than half are shortened.
bool StationLoesen(TStation& s, const std::function<TResiduen(const TStation&)>& residuen, double hkMin)
{
    // At most 60 iterations, each building a forward-difference Jacobian from three extra residual
    // calls with steps of 1e-7 relative to theta, delta* and C.
    for (int iteration = 0; iteration < 60; ++iteration) {
        const TResiduen r0 = residuen(s);
        double j[3][3];
        const double schritt[3] = {1e-7 * s.Theta, 1e-7 * s.DeltaStern, 1e-7 * std::max(std::fabs(s.C), 1e-3)};
        for (int k = 0; k < 3; ++k) {
            TStation t = s;
            (k == 0 ? t.Theta : k == 1 ? t.DeltaStern : t.C) += schritt[k];
            const TResiduen r1 = residuen(t);
            for (int i = 0; i < 3; ++i) j[i][k] = (r1[i] - r0[i]) / schritt[k];
        }
        // Cramer's rule for the 3x3 system J d = -r.
        const auto det3 = [](const double m[3][3]) {
            return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                   m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        };
        const double det = det3(j);
        if (!std::isfinite(det) || det == 0.0) return false;
        double d[3];
        for (int k = 0; k < 3; ++k) {
            double m[3][3];
            for (int i = 0; i < 3; ++i)
                for (int l = 0; l < 3; ++l) m[i][l] = l == k ? -r0[i] : j[i][l];
            d[k] = det3(m) / det;
        }
        // e.g. d[0] = -0.8 theta gives faktor 0.625; the step in C sets no limit.
        double faktor = 1.0;
        const double relTheta = std::fabs(d[0]) / s.Theta, relDelta = std::fabs(d[1]) / s.DeltaStern;
        if (relTheta > 0.5) faktor = std::min(faktor, 0.5 / relTheta);
        if (relDelta > 0.5) faktor = std::min(faktor, 0.5 / relDelta);
        s.Theta += faktor * d[0];
        s.DeltaStern += faktor * d[1];
        s.C += faktor * d[2];
        s.DeltaStern = std::max(s.DeltaStern, hkMin * s.Theta);
        // A negative C is reset to 1e-4 only for hkMin above HkMinLaminar; otherwise C may go
        // negative.
        if (s.C < 0.0 && hkMin > HkMinLaminar) s.C = 1e-4;
        // Converged only on an unshortened step with all changes under 1e-11, relative for theta
        // and delta* and absolute for C with |C| below 1.
        if (faktor == 1.0 && relTheta < 1e-11 && relDelta < 1e-11 && std::fabs(d[2]) < 1e-11 * std::max(1.0, std::fabs(s.C)))
            return std::isfinite(s.Theta) && std::isfinite(s.DeltaStern) && std::isfinite(s.C);
    }
    return false;
}

// Returns the stations reached so far, with Stationen and Arten growing together; Konvergiert is
// set only when every station was solved.
TMarsch Marschieren(const std::vector<double>& xi, const std::vector<double>& ue, double m0, double re,
                    double nKrit, double xiErzwungen)
{
    TMarsch ergebnis;
    const int n = static_cast<int>(xi.size());
    if (n < 2) return ergebnis;
    TStation s;
    s.Xi = xi[0];
    s.Ue = ue[0];
    // Start from the Blasius thickness and let the similarity equations settle it.
    s.Theta = 0.664 * std::sqrt(xi[0] / (re * ue[0]));
    s.DeltaStern = 2.59 * s.Theta;
    s.C = 0.0;
    if (!StationLoesen(s, [&](const TStation& t) { return Aehnlichkeitsresiduen(t, m0, re); }, HkMinLaminar))
        return ergebnis;
    ergebnis.Stationen.push_back(s);
    ergebnis.Arten.push_back(TArt::Laminar);
    TArt art = TArt::Laminar;
    for (int i = 1; i < n; ++i) {
        // A copy, so the lambdas, which capture it by reference, see a fixed upstream state while
        // neu is iterated from it as the guess.
        const TStation vorher = ergebnis.Stationen.back();
        TStation neu = vorher;
        neu.Xi = xi[i];
        neu.Ue = ue[i];
        bool ok = false;
        if (art == TArt::Laminar) {
            ok = StationLoesen(neu, [&](const TStation& t) { return Residuen(TArt::Laminar, vorher, t, re); }, HkMinLaminar);
            if (ok && (neu.C >= nKrit || neu.Xi >= xiErzwungen)) {
                // The layer turns turbulent inside this interval: solve it again as a transition
                // interval, from the laminar solution and the shear stress at its start.
                TStation turb = neu;
                const TSekundaer k = Sekundaer(TArt::Turbulent, neu, re);
                // Starting shear-stress root from the equilibrium value at the laminar solution.
                turb.C = std::sqrt(CtauUmschlag(k.Hk, k.SGleichgewicht * k.SGleichgewicht));
                double xiU = 0.0;
                ok = StationLoesen(turb,
                                   [&](const TStation& t) { return Umschlagresiduen(vorher, t, re, nKrit, xiErzwungen, xiU); },
                                   HkMinTurbulent);
                // StationLoesen last evaluates perturbed states, so this call sets xiU from the
                // final turb; XiUmschlag is recorded even when that solve failed.
                Umschlagresiduen(vorher, turb, re, nKrit, xiErzwungen, xiU);
                ergebnis.XiUmschlag = xiU;
                neu = turb;
                art = TArt::Turbulent;
            }
        } else
            ok = StationLoesen(neu, [&](const TStation& t) { return Residuen(art, vorher, t, re); }, HkMinTurbulent);
        if (!ok) return ergebnis;
        ergebnis.Stationen.push_back(neu);
        ergebnis.Arten.push_back(art);
    }
    ergebnis.Konvergiert = true;
    return ergebnis;
}

}  // namespace grenzschicht
