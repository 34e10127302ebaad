// Linear-strength vortex panel method: one vortex strength per contour node, flow tangency at the
// panel midpoints, the Kutta condition at the trailing edge, solved by a Crout LU decomposition.
#include "profile/PanelVerfahren.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "profile/T_Profil.h"

namespace {

template <class R>
constexpr R PiIn = std::numbers::pi_v<R>;

/// Systems up to this many unknowns keep their matrix memory for the next solve on the thread.
constexpr int MaxBehalteneUnbekannte = 500;

/// Contours up to this many points keep their pair coefficients for the next solve on the thread
/// (the strips' contours have about 63; 200 points keep at most 2.5 MB in Extended).
constexpr int MaxNachgefuehrtePunkte = 200;

// Dense square matrix in rows, of Extended or double.
template <class R>
class TQuadratmatrix {
public:
    /// n x n zeros, reusing the memory the matrix already has.
    void Nullen(int n)
    {
        n_ = n;
        a_.assign(static_cast<std::size_t>(n) * n, R(0));
    }
    void Freigeben() { std::vector<R>().swap(a_); }
    R& operator()(int i, int j) { return a_[static_cast<std::size_t>(i) * n_ + j]; }
    R operator()(int i, int j) const { return a_[static_cast<std::size_t>(i) * n_ + j]; }
    R* Zeile(int i) { return &a_[static_cast<std::size_t>(i) * n_]; }
    const R* Zeile(int i) const { return &a_[static_cast<std::size_t>(i) * n_]; }

private:
    int n_ = 0;
    std::vector<R> a_;
};

// LU decomposition in place by Crout's method with implicit partial pivoting (each row scaled by
// its largest magnitude). A row of zeros gets the scale 1 and a zero pivot becomes 1e-20, so the
// decomposition always completes. The column in work is kept in a contiguous buffer; the order of
// every operation is that of the plain column-by-column algorithm.
template <class R>
void LUZerlegung(TQuadratmatrix<R>& a, int n, std::vector<int>& index)
{
    std::vector<R> skala(n);
    for (int i = 0; i < n; ++i) {
        R groesste = R(0);
        for (int j = 0; j < n; ++j)
            if (std::fabs(a(i, j)) > groesste) groesste = std::fabs(a(i, j));
        skala[i] = groesste == R(0) ? R(1) : R(1) / groesste;
    }
    std::vector<R> spalte(n);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) spalte[i] = a(i, j);
        // Above the diagonal each row needs the rows before it; four rows at a time share the
        // terms all four have, and the last three take the new values of the rows before them in
        // the same order of terms as one by one.
        int o = 0;
        for (; o + 3 < j; o += 4) {
            const R* z0 = a.Zeile(o);
            const R* z1 = a.Zeile(o + 1);
            const R* z2 = a.Zeile(o + 2);
            const R* z3 = a.Zeile(o + 3);
            R s0 = spalte[o], s1 = spalte[o + 1], s2 = spalte[o + 2], s3 = spalte[o + 3];
            for (int k = 0; k < o; ++k) {
                const R c = spalte[k];
                s0 -= z0[k] * c;
                s1 -= z1[k] * c;
                s2 -= z2[k] * c;
                s3 -= z3[k] * c;
            }
            spalte[o] = s0;
            s1 -= z1[o] * s0;
            s2 -= z2[o] * s0;
            s3 -= z3[o] * s0;
            spalte[o + 1] = s1;
            s2 -= z2[o + 1] * s1;
            s3 -= z3[o + 1] * s1;
            spalte[o + 2] = s2;
            s3 -= z3[o + 2] * s2;
            spalte[o + 3] = s3;
        }
        for (; o < j; ++o) {
            const R* zeile = a.Zeile(o);
            R summe = spalte[o];
            for (int k = 0; k < o; ++k) summe -= zeile[k] * spalte[k];
            spalte[o] = summe;
        }
        // The sums of the rows from j on are independent of each other: four at a time keep four
        // subtraction chains in flight instead of one, each in its own order of terms.
        int b = j;
        for (; b + 3 < n; b += 4) {
            const R* z0 = a.Zeile(b);
            const R* z1 = a.Zeile(b + 1);
            const R* z2 = a.Zeile(b + 2);
            const R* z3 = a.Zeile(b + 3);
            R s0 = spalte[b], s1 = spalte[b + 1], s2 = spalte[b + 2], s3 = spalte[b + 3];
            for (int k = 0; k < j; ++k) {
                const R c = spalte[k];
                s0 -= z0[k] * c;
                s1 -= z1[k] * c;
                s2 -= z2[k] * c;
                s3 -= z3[k] * c;
            }
            spalte[b] = s0;
            spalte[b + 1] = s1;
            spalte[b + 2] = s2;
            spalte[b + 3] = s3;
        }
        for (; b < n; ++b) {
            const R* zeile = a.Zeile(b);
            R summe = spalte[b];
            for (int k = 0; k < j; ++k) summe -= zeile[k] * spalte[k];
            spalte[b] = summe;
        }
        R groesste = R(0);
        int pivot = j;
        for (int r = j; r < n; ++r) {
            const R guete = skala[r] * std::fabs(spalte[r]);
            if (guete >= groesste) {
                groesste = guete;
                pivot = r;
            }
        }
        for (int i = 0; i < n; ++i) a(i, j) = spalte[i];
        if (j != pivot) {
            for (int k = 0; k < n; ++k) std::swap(a(pivot, k), a(j, k));
            skala[pivot] = skala[j];
        }
        index[j] = pivot;
        if (a(j, j) == R(0)) a(j, j) = R(1e-20L);
        if (j != n - 1) {
            const R kehrwert = R(1) / a(j, j);
            for (int i = j + 1; i < n; ++i) a(i, j) *= kehrwert;
        }
    }
}

// Forward and back substitution with the decomposition of LUZerlegung; b becomes the solution.
template <class R>
void LURuecksubstitution(const TQuadratmatrix<R>& a, int n, const std::vector<int>& index, std::vector<R>& b)
{
    int erste = -1;
    for (int i = 0; i < n; ++i) {
        const int p = index[i];
        R summe = b[p];
        b[p] = b[i];
        if (erste >= 0)
            for (int j = erste; j < i; ++j) summe -= a(i, j) * b[j];
        else if (summe != R(0))
            erste = i;
        b[i] = summe;
    }
    for (int i = n - 1; i >= 0; --i) {
        R summe = b[i];
        for (int j = i + 1; j < n; ++j) summe -= a(i, j) * b[j];
        b[i] = summe / a(i, i);
    }
}

}  // namespace

namespace {

/// Bitwise equality of two contour coordinates (a zero keeps its sign, a NaN is never equal).
template <class R>
bool Gleich(R a, R b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

/// The four influence coefficients of the vortex strengths at the two nodes of panel j on the
/// normal and tangential speed at the midpoint of panel i.
template <class R>
struct TPaarkoeffizienten {
    R Cn1, Cn2, Ct1, Ct2;
};

}  // namespace

// The matrices, the LU decomposition and the contour geometry of one contour in the arithmetic
// of R. Everything but the right-hand side and the surface speeds is independent of the angle.
template <class R>
struct TPanelsystem::TSystem {
    int Anzahl = 0;  // contour points; fewer than 3 leave the system empty
    std::vector<R> xb, zb, x, z, dx, dz, s, theta;
    std::vector<R> sinTheta, cosTheta, sin2Theta, cos2Theta;
    // AN(i, j) = CN1(i, j) + CN2(i, j - 1), AT the same from CT1 and CT2; AN holds its LU
    // decomposition once Aufbauen is done.
    TQuadratmatrix<R> an, at;
    std::vector<int> index;
    // The pair coefficients of the contour last built with `merken`, row by row; empty when there
    // is none. A pair whose two panels have not moved keeps its coefficients.
    std::vector<TPaarkoeffizienten<R>> paare;

    /// Builds and decomposes the system of `punkte`. With `merken` the pair coefficients are kept,
    /// and only the pairs with a panel that moved since the contour last built so are computed
    /// anew; the system is bit for bit the one a fresh build gives.
    void Aufbauen(const std::vector<TKoordinate>& punkte, bool merken);
    void Loesen(TProfil& profil, Extended alfa) const;
    void Freigeben()
    {
        an.Freigeben();
        at.Freigeben();
        std::vector<TPaarkoeffizienten<R>>().swap(paare);
    }

private:
    TPaarkoeffizienten<R> Paar(int i, int j) const;
};

template <class R>
TPaarkoeffizienten<R> TPanelsystem::TSystem<R>::Paar(int i, int j) const
{
    if (i == j) return {-R(1), R(1), PiIn<R> / R(2), PiIn<R> / R(2)};
    const R ddx = x[i] - xb[j];
    const R ddz = z[i] - zb[j];
    const R sj = s[j];
    const R aa = -ddx * cosTheta[j] - ddz * sinTheta[j];
    const R bb = ddx * ddx + ddz * ddz;
    const R cc = sinTheta[i] * cosTheta[j] - cosTheta[i] * sinTheta[j];  // sin(theta_i - theta_j)
    const R dd = cosTheta[i] * cosTheta[j] + sinTheta[i] * sinTheta[j];  // cos(theta_i - theta_j)
    const R ee = ddx * sinTheta[j] - ddz * cosTheta[j];
    const R ff = std::log(R(1) + sj * (sj + R(2) * aa) / bb);
    const R gg = std::atan2(ee * sj, bb + aa * sj);
    const R sinI2J = sinTheta[i] * cos2Theta[j] - cosTheta[i] * sin2Theta[j];  // sin(theta_i - 2 theta_j)
    const R cosI2J = cosTheta[i] * cos2Theta[j] + sinTheta[i] * sin2Theta[j];  // cos(theta_i - 2 theta_j)
    const R pp = ddx * sinI2J + ddz * cosI2J;
    const R qq = ddx * cosI2J - ddz * sinI2J;
    TPaarkoeffizienten<R> k;
    k.Cn2 = dd + R(0.5L) * qq * ff / sj - (aa * cc + dd * ee) * gg / sj;
    k.Cn1 = R(0.5L) * dd * ff + cc * gg - k.Cn2;
    k.Ct2 = cc + R(0.5L) * pp * ff / sj + (aa * dd - cc * ee) * gg / sj;
    k.Ct1 = R(0.5L) * cc * ff - dd * gg - k.Ct2;
    return k;
}

template <class R>
void TPanelsystem::TSystem<R>::Aufbauen(const std::vector<TKoordinate>& punkte, bool merken)
{
    const int vorher = Anzahl;
    Anzahl = static_cast<int>(punkte.size());
    if (Anzahl < 3) {
        paare.clear();
        return;
    }
    const int m = Anzahl - 1;  // panels
    const bool nachfuehren = merken && vorher == Anzahl && paare.size() == static_cast<std::size_t>(m) * m;

    // Nodes run from the lower trailing edge round the nose to the upper trailing edge. A node
    // that differs from the last contour's marks both its panels as moved.
    std::vector<char> bewegt(m, nachfuehren ? 0 : 1);
    xb.resize(Anzahl);
    zb.resize(Anzahl);
    for (int i = 0; i < Anzahl; ++i) {
        const R xn = static_cast<R>(punkte[Anzahl - 1 - i].X);
        const R zn = static_cast<R>(punkte[Anzahl - 1 - i].Z);
        if (nachfuehren && !(Gleich(xn, xb[i]) && Gleich(zn, zb[i]))) {
            if (i > 0) bewegt[i - 1] = 1;
            if (i < m) bewegt[i] = 1;
        }
        xb[i] = xn;
        zb[i] = zn;
    }
    x.resize(m);
    z.resize(m);
    dx.resize(m);
    dz.resize(m);
    s.resize(m);
    theta.resize(m);
    // Sines and cosines of the panel angles and their doubles; the angle differences of the
    // coefficients are expanded with the addition theorems, which keeps transcendental calls out
    // of the double loop.
    sinTheta.resize(m);
    cosTheta.resize(m);
    sin2Theta.resize(m);
    cos2Theta.resize(m);
    for (int i = 0; i < m; ++i) {
        x[i] = R(0.5L) * (xb[i] + xb[i + 1]);
        z[i] = R(0.5L) * (zb[i] + zb[i + 1]);
        dx[i] = xb[i + 1] - xb[i];
        dz[i] = zb[i + 1] - zb[i];
        s[i] = std::sqrt(dx[i] * dx[i] + dz[i] * dz[i]);
        theta[i] = std::atan2(dz[i], dx[i]);
        sinTheta[i] = std::sin(theta[i]);
        cosTheta[i] = std::cos(theta[i]);
        sin2Theta[i] = std::sin(R(2) * theta[i]);
        cos2Theta[i] = std::cos(R(2) * theta[i]);
    }

    an.Nullen(m + 1);
    at.Nullen(m + 1);
    // Row i of AN and AT from the pairs of panel i: entry j is CN1(i, j) added to the zeroed entry
    // after CN2(i, j - 1) was added to it, each sum exactly as accumulating pair by pair into
    // the zeroed matrix forms it, but carried in a register instead of through memory.
    const auto zeileEintragen = [&](int i, const auto& paar) {
        R* zn = an.Zeile(i);
        R* zt = at.Zeile(i);
        R nachN = R(0), nachT = R(0);
        for (int j = 0; j < m; ++j) {
            const TPaarkoeffizienten<R> k = paar(j);
            zn[j] = nachN + k.Cn1;
            zt[j] = nachT + k.Ct1;
            nachN = R(0) + k.Cn2;
            nachT = R(0) + k.Ct2;
        }
        zn[m] = nachN;
        zt[m] = nachT;
    };
    if (merken) {
        paare.resize(static_cast<std::size_t>(m) * m);
        for (int i = 0; i < m; ++i) {
            TPaarkoeffizienten<R>* zeile = &paare[static_cast<std::size_t>(i) * m];
            if (bewegt[i]) {
                for (int j = 0; j < m; ++j) zeile[j] = Paar(i, j);
            } else {
                for (int j = 0; j < m; ++j)
                    if (bewegt[j]) zeile[j] = Paar(i, j);
            }
            zeileEintragen(i, [zeile](int j) { return zeile[j]; });
        }
    } else {
        paare.clear();
        for (int i = 0; i < m; ++i) zeileEintragen(i, [this, i](int j) { return Paar(i, j); });
    }
    // Kutta condition: equal and opposite strengths at the two trailing-edge nodes.
    an(m, 0) = R(1);
    an(m, m) = R(1);

    index.resize(m + 1);
    LUZerlegung(an, m + 1, index);
}

template <class R>
void TPanelsystem::TSystem<R>::Loesen(TProfil& profil, Extended alfa) const
{
    if (Anzahl < 3) return;
    const int m = Anzahl - 1;
    const R a = static_cast<R>(alfa / GradProRad);
    std::vector<R> rechts(m + 1);
    for (int i = 0; i < m; ++i) rechts[i] = std::sin(theta[i] - a);
    rechts[m] = R(0);
    LURuecksubstitution(an, m + 1, index, rechts);
    const std::vector<R>& gamma = rechts;

    profil.Panels2D.clear();
    profil.Panels2D.reserve(m);
    for (int i = 0; i < m; ++i) {
        R v = std::cos(theta[i] - a);
        const R* zeile = at.Zeile(i);
        for (int j = 0; j <= m; ++j) v += zeile[j] * gamma[j];
        TVP panel;
        panel.XMitte = x[i];
        panel.ZMitte = z[i];
        panel.DX = dx[i];
        panel.DZ = dz[i];
        panel.Laenge = s[i];
        panel.V = v;
        panel.Cp = static_cast<Extended>(R(1) - v * v);
        panel.Art = 1;
        profil.Panels2D.push_back(panel);
    }
}

namespace {

/// One solve on a contour that is used once. The system stays with the thread: a strip analysis
/// solves three contours in a row, which share their displacement-thickened shape and differ where
/// the flow separates, so the pairs of panels that did not move keep their coefficients (the
/// logarithms and arc tangents are most of the work; near stall the separated side is most of the
/// contour, and the example sailplane's strips keep about a tenth of their pairs), and faulting in
/// fresh pages for every solve would cost about a third of the time. Large systems give their
/// memory back.
template <class R>
void PanelVerfahrenIn(TProfil& profil, Extended alfa)
{
    thread_local TPanelsystem::TSystem<R> system;
    system.Aufbauen(profil.Punkte(), profil.Anzahl() <= MaxNachgefuehrtePunkte);
    system.Loesen(profil, alfa);
    if (system.Anzahl > MaxBehalteneUnbekannte) system.Freigeben();
}

}  // namespace

TPanelsystem::TPanelsystem(const TProfil& profil, TPanelarithmetik arithmetik)
{
    if (arithmetik == TPanelarithmetik::Double) {
        double_ = std::make_unique<TSystem<double>>();
        double_->Aufbauen(profil.Punkte(), false);
    } else {
        erweitert_ = std::make_unique<TSystem<Extended>>();
        erweitert_->Aufbauen(profil.Punkte(), false);
    }
}

TPanelsystem::~TPanelsystem() = default;

void TPanelsystem::Loesen(TProfil& profil, Extended alfa) const
{
    if (double_)
        double_->Loesen(profil, alfa);
    else
        erweitert_->Loesen(profil, alfa);
}

void PanelVerfahren(TProfil& profil, Extended alfa, TPanelarithmetik arithmetik)
{
    if (arithmetik == TPanelarithmetik::Double)
        PanelVerfahrenIn<double>(profil, alfa);
    else
        PanelVerfahrenIn<Extended>(profil, alfa);
}

TPanelKraefte PanelKraefte(const TProfil& profil, Extended alfa)
{
    Extended fx = 0.0L, fz = 0.0L;
    TPanelKraefte k;
    for (const TVP& p : profil.Panels2D) {
        if (p.Art != 1 && p.Art != 2) continue;
        fx += p.Cp * p.DZ;
        fz -= p.Cp * p.DX;
        k.MNase += (p.XMitte * p.DX + p.ZMitte * p.DZ) * p.Cp;
        k.M25 += ((p.XMitte - 0.25L) * p.DX + p.ZMitte * p.DZ) * p.Cp;
    }
    const Extended a = alfa / GradProRad;
    k.Ca = std::cos(a) * fz - std::sin(a) * fx;
    k.Cwp = std::cos(a) * fx + std::sin(a) * fz;
    return k;
}
