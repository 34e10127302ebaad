// Coupled viscous-inviscid analysis of a profile.
#include "profile/Grenzschichtanalyse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "profile/Dichtematrix.h"
#include "profile/Grenzschichtschliessung.h"
#include "profile/T_Profil.h"

using namespace grenzschicht;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double GradJeRad = 57.29577951308232;
constexpr int NachlaufKnoten = 32;
constexpr double NachlaufLaenge = 1.0;  // chords
// Wake speeds are taken at panel midpoints; closer to the edge than this the sources of the last
// contour panels, singular at the edge, would dominate them.
constexpr double ErsteNachlaufweite = 0.005;

// Velocity at p of a source of unit strength on the straight segment a-b.
void VQuelle(double ax, double ay, double bx, double by, double px, double py, double& u, double& v)
{
    const TPanelrahmen r(ax, ay, bx, by, px, py);
    const double l = r.L, tx = r.Tx, ty = r.Ty, xl = r.X, yl = r.Y;
    const double r1 = xl * xl + yl * yl, r2 = (xl - l) * (xl - l) + yl * yl;
    const double ul = r1 > 0.0 && r2 > 0.0 ? std::log(r1 / r2) / (4.0 * Pi) : 0.0;
    const double vl = std::atan2(l * yl, yl * yl + xl * (xl - l)) / (2.0 * Pi);
    u = ul * tx - vl * ty;
    v = ul * ty + vl * tx;
}

// The panel method wants a closed trailing edge. An open one (as drawn by the NACA formulas) is
// closed by drawing both sides towards each other, with a weight growing with the square of the
// chord position; a gap of 0.25 % chord moves the sides at mid chord by 0.03 % chord.
TWirbelpanel GeschlossenesPanel(std::vector<double> x, std::vector<double> y)
{
    const int n = static_cast<int>(x.size());
    if (n >= 5) {
        const double gx = x.front() - x.back(), gy = y.front() - y.back();
        const double xe = 0.5 * (x.front() + x.back()), ye = 0.5 * (y.front() + y.back());
        int nase = 0;
        double weiteste = -1.0;
        for (int i = 0; i < n; ++i) {
            const double d = std::hypot(x[i] - xe, y[i] - ye);
            if (d > weiteste) weiteste = d, nase = i;
        }
        if (std::hypot(gx, gy) >= 1e-4 * weiteste && std::hypot(gx, gy) < 0.05 * weiteste)
            for (int i = 0; i < n; ++i) {
                const double t = ((x[i] - x[nase]) * (xe - x[nase]) + (y[i] - y[nase]) * (ye - y[nase])) / (weiteste * weiteste);
                const double w = std::clamp(t, 0.0, 1.0) * std::clamp(t, 0.0, 1.0) * (i <= nase ? -0.5 : 0.5);
                x[i] += w * gx;
                y[i] += w * gy;
            }
    }
    return TWirbelpanel(std::move(x), std::move(y));
}

std::vector<double> KonturX(const TProfil& profil)
{
    std::vector<double> x;
    for (const TKoordinate& p : profil.Punkte()) x.push_back(static_cast<double>(p.X));
    return x;
}

std::vector<double> KonturY(const TProfil& profil)
{
    std::vector<double> y;
    for (const TKoordinate& p : profil.Punkte()) y.push_back(static_cast<double>(p.Z));
    return y;
}

}  // namespace

TGrenzschichtanalyse::TGrenzschichtanalyse(const TProfil& profil, double re, double nKrit)
    : TGrenzschichtanalyse(KonturX(profil), KonturY(profil), re, nKrit)
{
}

TGrenzschichtanalyse::TGrenzschichtanalyse(std::vector<double> x, std::vector<double> y, double re, double nKrit)
    : re_(re), nKrit_(nKrit), panel_(GeschlossenesPanel(std::move(x), std::move(y)))
{
}

void TGrenzschichtanalyse::NachlaufAufbauen(double alfaGrad)
{
    // A straight wake along the free stream from the trailing edge, its panels growing
    // geometrically from the length of the last contour panels.
    const int n = panel_.Anzahl();
    const std::vector<double>& s = panel_.S();
    const double erstes = std::max(0.5 * ((s[1] - s[0]) + (s[n - 1] - s[n - 2])), ErsteNachlaufweite * panel_.Sehne());
    double lo = 1.0, hi = 2.0;
    const auto laenge = [&](double q) { return erstes * (std::pow(q, NachlaufKnoten - 1) - 1.0) / (q - 1.0); };
    const double ziel = NachlaufLaenge * panel_.Sehne();
    if (laenge(1.0 + 1e-9) >= ziel) hi = 1.0 + 1e-9;
    for (int k = 0; k < 100; ++k) {
        const double mitte = 0.5 * (lo + hi);
        (laenge(mitte) > ziel ? hi : lo) = mitte;
    }
    const double q = std::max(0.5 * (lo + hi), 1.0 + 1e-9);
    const double a = alfaGrad / GradJeRad;
    wtx_ = std::cos(a);
    wty_ = std::sin(a);
    wx_.assign(NachlaufKnoten, 0.0);
    wy_.assign(NachlaufKnoten, 0.0);
    ws_.assign(NachlaufKnoten, 0.0);
    double schritt = erstes;
    for (int k = 0; k < NachlaufKnoten; ++k) {
        if (k > 0) {
            ws_[k] = ws_[k - 1] + schritt;
            schritt *= q;
        }
        wx_[k] = panel_.EndleisteX() + ws_[k] * wtx_;
        wy_[k] = panel_.EndleisteY() + ws_[k] * wty_;
    }
    wakeAlfa_ = alfaGrad;
}

void TGrenzschichtanalyse::EinflussAufbauen()
{
    const int n = panel_.Anzahl();
    const int nu = stauPanel_ + 1, nl = n - nu, nw = NachlaufKnoten;
    const int gesamt = nu + nl + nw;
    const std::vector<double>& px = panel_.X();
    const std::vector<double>& py = panel_.Y();

    // Source elements: the contour panels 0 .. n-2, then the wake panels between its nodes, each
    // of constant strength.
    const int ep = n - 1, ne = ep + nw - 1;
    std::vector<double> ea(2 * ne), eb(2 * ne), elen(ne);
    for (int j = 0; j < ep; ++j) {
        ea[2 * j] = px[j];
        ea[2 * j + 1] = py[j];
        eb[2 * j] = px[j + 1];
        eb[2 * j + 1] = py[j + 1];
    }
    for (int w = 0; w + 1 < nw; ++w) {
        const int e = ep + w;
        ea[2 * e] = wx_[w];
        ea[2 * e + 1] = wy_[w];
        eb[2 * e] = wx_[w + 1];
        eb[2 * e + 1] = wy_[w + 1];
    }
    for (int e = 0; e < ne; ++e) elen[e] = std::hypot(eb[2 * e] - ea[2 * e], eb[2 * e + 1] - ea[2 * e + 1]);

    // Node of the contour -> station, and the sign that turns the sheet strength into Ue.
    std::vector<int> station(n);
    std::vector<double> vorzeichen(n);
    for (int i = 0; i < n; ++i) {
        station[i] = i <= stauPanel_ ? stauPanel_ - i : nu + (i - stauPanel_ - 1);
        vorzeichen[i] = i <= stauPanel_ ? -1.0 : 1.0;
    }

    // The speed of constant-strength sources is singular at the ends of their panels, so the wake's
    // speeds are taken at the panel midpoints: a wake node gets the speed half a panel upstream.
    // The mean of both neighbouring midpoints would not see a saw-tooth of the mass defect.
    const int nm = nw - 1;
    std::vector<double> mx(nm), my(nm);
    for (int k = 0; k < nm; ++k) {
        mx[k] = 0.5 * (wx_[k] + wx_[k + 1]);
        my[k] = 0.5 * (wy_[k] + wy_[k + 1]);
    }
    const auto knotenwert = [](const std::vector<double>& mitte, int w) { return mitte[w - 1]; };

    // Tangential speed at the wake midpoints per unit sheet strength at each contour node.
    std::vector<std::vector<double>> vw(nm, std::vector<double>(n, 0.0));
    const double h = 1e-6 * panel_.Sehne();
    for (int k = 0; k < nm; ++k)
        for (int j = 0; j + 1 < n; ++j) {
            double a1, b1, a2, b2, a3, b3, a4, b4;
            panel_.PsiWirbel(j, mx[k], my[k] + h, a1, b1);
            panel_.PsiWirbel(j, mx[k], my[k] - h, a2, b2);
            panel_.PsiWirbel(j, mx[k] + h, my[k], a3, b3);
            panel_.PsiWirbel(j, mx[k] - h, my[k], a4, b4);
            const double ua = (a1 - a2) / (2.0 * h), ub = (b1 - b2) / (2.0 * h);
            const double va = -(a3 - a4) / (2.0 * h), vb = -(b3 - b4) / (2.0 * h);
            vw[k][j] += ua * wtx_ + va * wty_;
            vw[k][j + 1] += ub * wtx_ + vb * wty_;
        }

    // Flux of each element per unit mass defect of each station.
    struct TAnteil {
        int element;
        double faktor;
    };
    std::vector<std::vector<TAnteil>> anteile(gesamt);
    for (int j = 0; j < ep; ++j) {
        const int a = station[j], b = station[j + 1];
        if (j == stauPanel_) {
            // Both sides leave the stagnation point on this panel.
            anteile[a].push_back({j, 1.0});
            anteile[b].push_back({j, 1.0});
        } else if (j < stauPanel_) {
            anteile[a].push_back({j, 1.0});  // upper side: node j lies downstream of j+1
            anteile[b].push_back({j, -1.0});
        } else {
            anteile[b].push_back({j, 1.0});
            anteile[a].push_back({j, -1.0});
        }
    }
    // The wake's own flux starts above the defect the contour already emitted.
    const int w0 = nu + nl;
    for (int w = 0; w + 1 < nw; ++w) {
        anteile[w0 + w + 1].push_back({ep + w, 1.0});
        anteile[w0 + w].push_back({ep + w, -1.0});
    }

    // Stream function at the contour nodes and tangential speed at the wake midpoints per unit
    // source strength of each element.
    std::vector<std::vector<double>> psi(ne, std::vector<double>(n));
    std::vector<std::vector<double>> vq(ne, std::vector<double>(nm, 0.0));
    for (int e = 0; e < ne; ++e) {
        for (int i = 0; i < n; ++i) psi[e][i] = TWirbelpanel::PsiQuelle(ea[2 * e], ea[2 * e + 1], eb[2 * e], eb[2 * e + 1], px[i], py[i]);
        for (int k = 0; k < nm; ++k) {
            double u, v;
            VQuelle(ea[2 * e], ea[2 * e + 1], eb[2 * e], eb[2 * e + 1], mx[k], my[k], u, v);
            vq[e][k] = u * wtx_ + v * wty_;
        }
    }

    d_.assign(gesamt, std::vector<double>(gesamt, 0.0));
    std::vector<double> psiZ(n), mitte(nm);
    for (int hStation = 0; hStation < gesamt; ++hStation) {
        if (anteile[hStation].empty()) continue;
        std::fill(psiZ.begin(), psiZ.end(), 0.0);
        std::fill(mitte.begin(), mitte.end(), 0.0);
        for (const TAnteil& t : anteile[hStation]) {
            const double sigma = t.faktor / elen[t.element];
            for (int i = 0; i < n; ++i) psiZ[i] += sigma * psi[t.element][i];
            for (int k = 0; k < nm; ++k) mitte[k] += sigma * vq[t.element][k];
        }
        const std::vector<double> dGamma = panel_.GammaZusatz(psiZ);
        for (int i = 0; i < n; ++i) d_[station[i]][hStation] = vorzeichen[i] * dGamma[i];
        for (int k = 0; k < nm; ++k)
            for (int j = 0; j < n; ++j) mitte[k] += vw[k][j] * dGamma[j];
        for (int w = 1; w < nw; ++w) d_[w0 + w][hStation] = knotenwert(mitte, w);
        d_[station[0]][hStation] = d_[station[1]][hStation];
        d_[station[n - 1]][hStation] = d_[station[n - 2]][hStation];
        d_[w0][hStation] = 0.5 * (d_[station[0]][hStation] + d_[station[n - 1]][hStation]);
    }

    // Inviscid edge speeds at the angle the wake was laid out for.
    const std::vector<double> g = panel_.Gamma(wakeAlfa_);
    ueInviszid_.assign(gesamt, 0.0);
    for (int i = 0; i < n; ++i) ueInviszid_[station[i]] = vorzeichen[i] * g[i];
    // The layer at a trailing-edge node takes the speed of the node before it. The sheet strength
    // at the edge is extrapolated from its neighbours and answers a thicker layer at the edge with
    // a lower speed, the opposite of the flow; with it the coupled equations have no solution.
    ueInviszid_[station[0]] = ueInviszid_[station[1]];
    ueInviszid_[station[n - 1]] = ueInviszid_[station[n - 2]];
    for (int k = 0; k < nm; ++k) {
        double summe = wtx_ * std::cos(wakeAlfa_ / GradJeRad) + wty_ * std::sin(wakeAlfa_ / GradJeRad);
        for (int j = 0; j < n; ++j) summe += vw[k][j] * g[j];
        mitte[k] = summe;
    }
    for (int w = 1; w < nw; ++w) ueInviszid_[w0 + w] = knotenwert(mitte, w);
    ueInviszid_[w0] = 0.5 * (ueInviszid_[station[0]] + ueInviszid_[station[n - 1]]);
}

TStation TGrenzschichtanalyse::Station(int g) const
{
    TStation s;
    s.Xi = xi_[g];
    s.Ue = ue_[g];
    if (g == 0 || g == nu_) {
        // The first node of a side may lie arbitrarily close to the stagnation point, where the
        // edge speed vanishes and the discrete equations lose their accuracy. Its layer is taken
        // at least a quarter of the next interval away, on the straight rise of Ue from zero that
        // the next station gives.
        s.Xi = ErsterXi(g);
        s.Ue = ue_[g + 1] * s.Xi / xi_[g + 1];
    }
    s.Theta = th_[g];
    s.DeltaStern = m_[g] / s.Ue;
    s.C = c_[g];
    return s;
}

double TGrenzschichtanalyse::ErsterXi(int g) const { return std::max(xi_[g], 0.25 * xi_[g + 1]); }

namespace {


// Wake start from the two trailing-edge layers: thicknesses add, the shear stress is weighted
// with the momentum thickness.
TResiduen Zusammenfluss(const TStation& oben, const TStation& unten, const TStation& nachlauf)
{
    const double theta = oben.Theta + unten.Theta;
    const double dStern = oben.DeltaStern + unten.DeltaStern;
    const double ctau = (oben.C * oben.C * oben.Theta + unten.C * unten.C * unten.Theta) / theta;
    return {nachlauf.C - std::sqrt(ctau), nachlauf.Theta / theta - 1.0, nachlauf.DeltaStern / dStern - 1.0};
}

}  // namespace

int TGrenzschichtanalyse::Staupanel(const std::vector<double>& g) const
{
    // The stagnation point: the change of sign of the sheet strength nearest to the nose.
    const int n = panel_.Anzahl();
    int nase = 0;
    for (int i = 0; i < n; ++i)
        if (panel_.X()[i] == panel_.NaseX() && panel_.Y()[i] == panel_.NaseY()) nase = i;
    for (int d = 0; d < n; ++d)
        for (int j : {nase - d, nase + d})
            if (j >= 1 && j + 2 < n && g[j] < 0.0 && g[j + 1] >= 0.0) return j;
    return -1;
}

bool TGrenzschichtanalyse::Anfangsloesung(double alfaGrad)
{
    const int n = panel_.Anzahl();
    const std::vector<double> g = panel_.Gamma(alfaGrad);
    const std::vector<double>& s = panel_.S();
    const int stau = Staupanel(g);
    if (stau < 0) return false;
    stauPanel_ = stau;
    sStau_ = s[stau] + (s[stau + 1] - s[stau]) * (-g[stau]) / (g[stau + 1] - g[stau]);
    NachlaufAufbauen(alfaGrad);
    EinflussAufbauen();

    nu_ = stau + 1;
    nl_ = n - nu_;
    nw_ = NachlaufKnoten;
    const int gesamt = nu_ + nl_ + nw_;
    xi_.assign(gesamt, 0.0);
    c_.assign(gesamt, 0.0);
    th_.assign(gesamt, 0.0);
    m_.assign(gesamt, 0.0);
    ue_ = ueInviszid_;
    const double kleinstes = 1e-6 * panel_.Sehne();
    for (int k = 0; k < nu_; ++k) xi_[k] = std::max(sStau_ - s[stau - k], kleinstes);
    for (int k = 0; k < nl_; ++k) xi_[nu_ + k] = std::max(s[stau + 1 + k] - sStau_, kleinstes);

    // Each side marched along the inviscid edge speeds, turbulent at the trailing edge at the
    // latest; where the march fails (separation) the rest is extrapolated as a first guess.
    for (int seite = 0; seite < 2; ++seite) {
        const int start = seite == 0 ? 0 : nu_, anzahl = seite == 0 ? nu_ : nl_;
        std::vector<double> xi(xi_.begin() + start, xi_.begin() + start + anzahl);
        std::vector<double> ue(ue_.begin() + start, ue_.begin() + start + anzahl);
        xi[0] = ErsterXi(start);
        ue[0] = ue[1] * xi[0] / xi[1];
        for (double& u : ue) u = std::max(u, 1e-3);
        TMarsch marsch = Marschieren(xi, ue, 1.0, re_, nKrit_, xi.back());
        // A laminar layer that separates before N reaches its limit cannot be marched on: let it
        // turn turbulent where the march stopped.
        const int erreicht = static_cast<int>(marsch.Stationen.size());
        if (erreicht >= 2 && erreicht < anzahl && marsch.XiUmschlag < 0.0)
            marsch = Marschieren(xi, ue, 1.0, re_, nKrit_, xi[erreicht]);
        if (marsch.Stationen.empty()) return false;
        umschlag_[seite] = -1;
        for (int k = 0; k < anzahl; ++k) {
            const int gk = start + k;
            if (k < static_cast<int>(marsch.Stationen.size())) {
                const TStation& st = marsch.Stationen[k];
                th_[gk] = st.Theta;
                m_[gk] = st.DeltaStern * ue[k];
                if (k == 0) m_[gk] = st.DeltaStern * ue[0];
                c_[gk] = st.C;
                if (marsch.Arten[k] != TArt::Laminar && umschlag_[seite] < 0) umschlag_[seite] = k;
            } else {
                // Beyond a failed march: a turbulent layer of moderate shape that thickens
                // like a flat-plate layer.
                if (umschlag_[seite] < 0) umschlag_[seite] = k;
                th_[gk] = th_[gk - 1] * std::pow(xi[k] / xi[k - 1], 0.8);
                m_[gk] = 1.8 * th_[gk] * ue[k];
                c_[gk] = 0.03;
            }
        }
        if (umschlag_[seite] < 0) {
            umschlag_[seite] = anzahl - 1;
            c_[start + anzahl - 1] = 0.03;
        } else if (umschlag_[seite] < 1)
            umschlag_[seite] = 1;
        for (int k = 0; k < anzahl; ++k) ue_[start + k] = ue[k];
    }

    // The wake marched from the merged trailing-edge layers.
    const int w0 = nu_ + nl_;
    for (int w = 0; w < nw_; ++w) xi_[w0 + w] = ws_[w];
    ue_[w0] = std::max(ue_[w0], 1e-3);
    {
        const TStation oben = Station(nu_ - 1), unten = Station(w0 - 1);
        th_[w0] = oben.Theta + unten.Theta;
        m_[w0] = (oben.DeltaStern + unten.DeltaStern) * ue_[w0];
        c_[w0] = std::sqrt((oben.C * oben.C * oben.Theta + unten.C * unten.C * unten.Theta) / th_[w0]);
    }
    for (int w = 1; w < nw_; ++w) {
        const int gk = w0 + w;
        ue_[gk] = std::max(ue_[gk], 1e-3);
        const TStation vorher = Station(gk - 1);
        TStation neu = vorher;
        neu.Xi = xi_[gk];
        neu.Ue = ue_[gk];
        if (!StationLoesen(neu, [&](const TStation& t) { return Residuen(TArt::Nachlauf, vorher, t, re_); }, HkMinNachlauf))
            neu = vorher, neu.Xi = xi_[gk], neu.Ue = ue_[gk];
        th_[gk] = neu.Theta;
        m_[gk] = neu.DeltaStern * neu.Ue;
        c_[gk] = neu.C;
    }
    UeAktualisieren();
    return true;
}

void TGrenzschichtanalyse::UeAktualisieren()
{
    const int gesamt = static_cast<int>(m_.size());
    for (int g = 0; g < gesamt; ++g) {
        double summe = ueInviszid_[g];
        const std::vector<double>& zeile = d_[g];
        for (int h = 0; h < gesamt; ++h) summe += zeile[h] * m_[h];
        ue_[g] = std::max(summe, 1e-6);
    }
}

bool TGrenzschichtanalyse::Newton(double /*alfaGrad*/, int& iterationen)
{
    const int gesamt = nu_ + nl_ + nw_;
    const int w0 = nu_ + nl_;
    const int nz = 3 * gesamt;

    // The stations whose state enters the equations of station g, and those equations.
    const auto beteiligte = [&](int g, int* liste) -> int {
        if (g == 0 || g == nu_) {
            liste[0] = g;
            return 1;
        }
        if (g == w0) {
            liste[0] = nu_ - 1;
            liste[1] = w0 - 1;
            liste[2] = w0;
            return 3;
        }
        liste[0] = g - 1;
        liste[1] = g;
        return 2;
    };
    const auto residuen = [&](int g, const TStation* st) -> TResiduen {
        if (g == 0 || g == nu_) return Aehnlichkeitsresiduen(st[0], 1.0, re_);
        if (g == w0) return Zusammenfluss(st[0], st[1], st[2]);
        if (g > w0) return Residuen(TArt::Nachlauf, st[0], st[1], re_);
        const int seite = g < nu_ ? 0 : 1;
        const int k = g - (seite == 0 ? 0 : nu_);
        const int letzte = (seite == 0 ? nu_ : nl_) - 1;
        if (k < umschlag_[seite]) return Residuen(TArt::Laminar, st[0], st[1], re_);
        if (k > umschlag_[seite]) return Residuen(TArt::Turbulent, st[0], st[1], re_);
        double xiU = 0.0;
        const double erzwungen = k == letzte ? st[1].Xi : 1e300;
        return Umschlagresiduen(st[0], st[1], re_, nKrit_, erzwungen, xiU);
    };

    TDichtematrix j(nz);
    std::vector<double> r(nz);
    for (iterationen = 1; iterationen <= 40; ++iterationen) {
        j = TDichtematrix(nz);
        double groessterRest = 0.0;
        for (int g = 0; g < gesamt; ++g) {
            int liste[3];
            const int anzahl = beteiligte(g, liste);
            TStation st[3];
            for (int q = 0; q < anzahl; ++q) st[q] = Station(liste[q]);
            const TResiduen r0 = residuen(g, st);
            for (int i = 0; i < 3; ++i) {
                r[3 * g + i] = -r0[i];
                groessterRest = std::max(groessterRest, std::fabs(r0[i]));
            }
            for (int q = 0; q < anzahl; ++q) {
                const int h = liste[q];
                for (int v = 0; v < 4; ++v) {
                    TStation gestoert[3] = {st[0], st[1], st[2]};
                    TStation& p = gestoert[q];
                    double schritt = 0.0;
                    switch (v) {
                    case 0:
                        schritt = 1e-7 * std::max(std::fabs(c_[h]), 1e-2);
                        p.C += schritt;
                        break;
                    case 1:
                        schritt = 1e-7 * th_[h];
                        p.Theta += schritt;
                        break;
                    case 2:
                        schritt = 1e-7 * std::max(m_[h], 1e-12);
                        p.DeltaStern = (m_[h] + schritt) / p.Ue;
                        break;
                    default:
                        schritt = 1e-7 * p.Ue;
                        p.Ue += schritt;
                        p.DeltaStern = m_[h] / p.Ue;
                        break;
                    }
                    // The first station's edge speed follows the second's.
                    const bool erste = h == 0 || h == nu_;
                    const int quelle = erste ? h + 1 : h;
                    const double kette = erste ? ErsterXi(h) / xi_[h + 1] : 1.0;
                    const TResiduen r1 = residuen(g, gestoert);
                    for (int i = 0; i < 3; ++i) {
                        const double ableitung = (r1[i] - r0[i]) / schritt;
                        if (ableitung == 0.0) continue;
                        if (v < 3)
                            j(3 * g + i, 3 * h + v) += ableitung;
                        else
                            for (int k = 0; k < gesamt; ++k) j(3 * g + i, 3 * k + 2) += ableitung * kette * d_[quelle][k];
                    }
                }
            }
        }
        if (!std::isfinite(groessterRest)) return false;
        if (!j.Zerlegen()) return false;
        j.Loesen(r);

        // Shorten the step where a thickness or a shear stress would change by more than half.
        double faktor = 1.0;
        for (int g = 0; g < gesamt; ++g) {
            const bool laminar = g < w0 && ((g < nu_ && g < umschlag_[0]) || (g >= nu_ && g - nu_ < umschlag_[1]));
            const double dc = r[3 * g], dth = r[3 * g + 1], dm = r[3 * g + 2];
            if (std::fabs(dth) > 0.5 * th_[g]) faktor = std::min(faktor, 0.5 * th_[g] / std::fabs(dth));
            if (std::fabs(dm) > 0.5 * m_[g]) faktor = std::min(faktor, 0.5 * m_[g] / std::fabs(dm));
            if (laminar) {
                if (std::fabs(dc) > 2.0) faktor = std::min(faktor, 2.0 / std::fabs(dc));
            } else if (std::fabs(dc) > 0.5 * c_[g])
                faktor = std::min(faktor, 0.5 * c_[g] / std::fabs(dc));
        }
        if (!std::isfinite(faktor)) return false;
        // Backtracking: a step that raises the sum of squared residuals is halved.
        const auto restQuadrate = [&]() {
            double summe = 0.0;
            for (int g = 0; g < gesamt; ++g) {
                int liste[3];
                const int anzahl = beteiligte(g, liste);
                TStation st[3];
                for (int q = 0; q < anzahl; ++q) st[q] = Station(liste[q]);
                const TResiduen rr = residuen(g, st);
                summe += rr[0] * rr[0] + rr[1] * rr[1] + rr[2] * rr[2];
            }
            return summe;
        };
        const double vorherQuadrate = restQuadrate();
        const std::vector<double> c0 = c_, th0 = th_, m0 = m_;
        double aenderung = 0.0;
        for (int versuch = 0; versuch < 6; ++versuch) {
            c_ = c0;
            th_ = th0;
            m_ = m0;
            aenderung = 0.0;
            for (int g = 0; g < gesamt; ++g) {
                const double dc = faktor * r[3 * g], dth = faktor * r[3 * g + 1], dm = faktor * r[3 * g + 2];
                aenderung = std::max({aenderung, std::fabs(dth) / th_[g], std::fabs(dm) / m_[g],
                                      std::fabs(dc) / std::max(std::fabs(c_[g]), 1.0)});
                c_[g] += dc;
                th_[g] += dth;
                m_[g] += dm;
            }
            UeAktualisieren();
            for (int g = 0; g < gesamt; ++g) {
                const bool laminar = g < w0 && ((g < nu_ && g < umschlag_[0]) || (g >= nu_ && g - nu_ < umschlag_[1]));
                const double hMin = laminar ? HkMinLaminar : g >= w0 ? HkMinNachlauf : HkMinTurbulent;
                m_[g] = std::max(m_[g], hMin * th_[g] * ue_[g]);
                if (!laminar) c_[g] = std::max(c_[g], 1e-4);
                else c_[g] = std::max(c_[g], 0.0);
            }
            UeAktualisieren();
            const double nachher = restQuadrate();
            if (std::isfinite(nachher) && (nachher <= vorherQuadrate || vorherQuadrate < 1e-20)) break;
            faktor *= 0.5;
        }

        // Move the transition point by one station where N says so.
        bool verschoben = false;
        for (int seite = 0; seite < 2; ++seite) {
            const int start = seite == 0 ? 0 : nu_, anzahl = seite == 0 ? nu_ : nl_;
            int& k = umschlag_[seite];
            const TStation vorher = Station(start + k - 1);
            if (k >= 2 && vorher.C >= nKrit_) {
                c_[start + k - 1] = c_[start + k];
                --k;
                verschoben = true;
            } else if (k < anzahl - 1 && NLaminarBei(vorher, Station(start + k), re_) < nKrit_) {
                c_[start + k] = NLaminarBei(vorher, Station(start + k), re_);
                ++k;
                verschoben = true;
            }
        }
        if (!verschoben && faktor == 1.0 && aenderung < 1e-6) return true;
    }
    return false;
}

void TGrenzschichtanalyse::SeitenFuellen()
{
    const int w0 = nu_ + nl_;
    for (TSeite& s : seiten_) s = TSeite{};
    for (int g = 0; g < nu_ + nl_ + nw_; ++g) {
        const int seite = g < nu_ ? 0 : g < w0 ? 1 : 2;
        TSeite& s = seiten_[seite];
        s.Stationen.push_back(Station(g));
        s.Knoten.push_back(seite == 0 ? stauPanel_ - g : seite == 1 ? stauPanel_ + 1 + (g - nu_) : -1);
    }
    for (int seite = 0; seite < 2; ++seite) {
        TSeite& s = seiten_[seite];
        s.Umschlag = umschlag_[seite];
        const int k = umschlag_[seite];
        double xiU = s.Stationen[k].Xi;
        const bool letzte = k == static_cast<int>(s.Stationen.size()) - 1;
        Umschlagresiduen(s.Stationen[k - 1], s.Stationen[k], re_, nKrit_, letzte ? s.Stationen[k].Xi : 1e300, xiU);
        s.XiUmschlag = xiU;
    }
}

double TGrenzschichtanalyse::ThetaNachlaufende() const
{
    const TStation& s = seiten_[2].Stationen.back();
    return s.Theta;
}

TGrenzschichtpunkt TGrenzschichtanalyse::Auswerten(double alfaGrad) const
{
    TGrenzschichtpunkt p;
    p.Alfa = alfaGrad;
    const int n = panel_.Anzahl();
    std::vector<double> ue(n);
    for (int i = 0; i < n; ++i) ue[i] = i <= stauPanel_ ? ue_[stauPanel_ - i] : ue_[nu_ + (i - stauPanel_ - 1)];
    const TWirbelpanelBeiwerte b = panel_.Beiwerte(ue, alfaGrad);
    p.Ca = b.Ca;
    p.Cm = b.Cm;
    // Squire-Young: the momentum thickness far downstream, where the wake has reached the free
    // stream speed, from the one at the end of the wake.
    const TStation ende = seiten_[2].Stationen.back();
    const double h = ende.DeltaStern / ende.Theta;
    p.Cw = 2.0 * ende.Theta * std::pow(ende.Ue, 0.5 * (h + 5.0)) / panel_.Sehne();
    // The pressure part is what the skin friction leaves of the total: integrating the surface
    // pressure would subtract two large numbers of the size of the discretisation error.
    const double a = alfaGrad / GradJeRad;
    double reibung = 0.0;
    for (int seite = 0; seite < 2; ++seite) {
        const TSeite& s = seiten_[seite];
        const int umschlag = s.Umschlag;
        double vorher = 0.0;
        for (size_t k = 0; k < s.Stationen.size(); ++k) {
            const TStation& st = s.Stationen[k];
            const TArt art = static_cast<int>(k) < umschlag ? TArt::Laminar : TArt::Turbulent;
            const double tau = Sekundaer(art, st, re_).Cf * st.Ue * st.Ue;
            if (k > 0) {
                const int i0 = s.Knoten[k - 1], i1 = s.Knoten[k];
                const double dx = panel_.X()[i1] - panel_.X()[i0], dy = panel_.Y()[i1] - panel_.Y()[i0];
                reibung += 0.5 * (vorher + tau) * (dx * std::cos(a) + dy * std::sin(a));
            }
            vorher = tau;
        }
    }
    p.Cwp = p.Cw - reibung / panel_.Sehne();
    for (int seite = 0; seite < 2; ++seite) {
        const TSeite& s = seiten_[seite];
        double x = panel_.EndleisteX();
        const double xiU = s.XiUmschlag;
        for (size_t k = 1; k < s.Stationen.size(); ++k)
            if (s.Stationen[k].Xi >= xiU) {
                const double w = (xiU - s.Stationen[k - 1].Xi) / (s.Stationen[k].Xi - s.Stationen[k - 1].Xi);
                x = panel_.X()[s.Knoten[k - 1]] + w * (panel_.X()[s.Knoten[k]] - panel_.X()[s.Knoten[k - 1]]);
                break;
            }
        const double xc = (x - panel_.NaseX()) / (panel_.EndleisteX() - panel_.NaseX());
        (seite == 0 ? p.XUmschlagOben : p.XUmschlagUnten) = xc;
    }
    return p;
}

bool TGrenzschichtanalyse::Weiterfuehren(double alfaGrad)
{
    // The stations of the last solution carried over node by node to the new stagnation point;
    // nodes that change sides take the state of the first station of their new side.
    const std::vector<double> g = panel_.Gamma(alfaGrad);
    const int n = panel_.Anzahl();
    const int stau = Staupanel(g);
    if (stau < 0) return false;
    const int stauAlt = stauPanel_, nuAlt = nu_;
    const std::vector<double> cAlt = c_, thAlt = th_, mAlt = m_;
    const int umschlagAlt[2] = {umschlag_[0], umschlag_[1]};
    stauPanel_ = stau;
    nu_ = stau + 1;
    nl_ = n - nu_;
    const int gesamt = nu_ + nl_ + nw_;
    const std::vector<double>& s = panel_.S();
    sStau_ = s[stau] + (s[stau + 1] - s[stau]) * (-g[stau]) / (g[stau + 1] - g[stau]);
    NachlaufAufbauen(alfaGrad);
    EinflussAufbauen();
    xi_.assign(gesamt, 0.0);
    c_.assign(gesamt, 0.0);
    th_.assign(gesamt, 0.0);
    m_.assign(gesamt, 0.0);
    ue_.assign(gesamt, 0.0);
    const auto alteStation = [&](int knoten) {
        if (knoten <= stauAlt) return knoten <= stau ? stauAlt - knoten : 0;
        return knoten > stau ? nuAlt + (knoten - stauAlt - 1) : nuAlt;
    };
    const double kleinstes = 1e-6 * panel_.Sehne();
    for (int k = 0; k < gesamt; ++k) {
        int alt = k;
        if (k < nu_) {
            alt = alteStation(stau - k);
            xi_[k] = std::max(sStau_ - s[stau - k], kleinstes);
        } else if (k < nu_ + nl_) {
            alt = alteStation(stau + 1 + (k - nu_));
            xi_[k] = std::max(s[stau + 1 + (k - nu_)] - sStau_, kleinstes);
        } else {
            alt = static_cast<int>(cAlt.size()) - (gesamt - k);
            xi_[k] = ws_[k - nu_ - nl_];
        }
        c_[k] = cAlt[alt];
        th_[k] = thAlt[alt];
        m_[k] = mAlt[alt];
    }
    // The transition stays at its node.
    umschlag_[0] = std::clamp(stau - (stauAlt - umschlagAlt[0]), 1, nu_ - 1);
    umschlag_[1] = std::clamp((stauAlt + 1 + umschlagAlt[1]) - (stau + 1), 1, nl_ - 1);
    for (int seite = 0; seite < 2; ++seite) {
        const int start = seite == 0 ? 0 : nu_, anzahl = seite == 0 ? nu_ : nl_;
        for (int k = 0; k < anzahl; ++k) {
            const bool laminar = k < umschlag_[seite];
            double& c = c_[start + k];
            if (laminar && c < 0.2 && k > 0 && c_[start + k - 1] > c) c = c_[start + k - 1];
            if (!laminar && c > 0.2) c = 0.03;
        }
    }
    UeAktualisieren();
    return true;
}

TGrenzschichtpunkt TGrenzschichtanalyse::Rechnen(double alfaGrad)
{
    TGrenzschichtpunkt p;
    p.Alfa = alfaGrad;
    if (!panel_.Gueltig()) return p;
    // A converged solution of a neighbouring angle is the better start; without one, or when the
    // iteration from it fails, the layers are marched along the inviscid speeds.
    int iterationen = 0;
    bool ok = false;
    if (loesungVorhanden_ && Weiterfuehren(alfaGrad)) ok = Newton(alfaGrad, iterationen);
    if (!ok) {
        int weitere = 0;
        ok = Anfangsloesung(alfaGrad) && Newton(alfaGrad, weitere);
        iterationen += weitere;
    }
    p.Iterationen = iterationen;
    if (!ok) {
        loesungVorhanden_ = false;
        return p;
    }
    loesungVorhanden_ = true;
    SeitenFuellen();
    p = Auswerten(alfaGrad);
    p.Iterationen = iterationen;
    p.Konvergiert = true;
    return p;
}
