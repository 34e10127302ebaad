// Linear-vorticity panel method with a stream-function boundary condition.
#include "profile/Wirbelpanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "profile/T_Profil.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double GradJeRad = 57.29577951308232;

// u ln r and r^2 ln r vanish as r goes to 0; the logarithm alone is never needed there.
double LnR(double r2) { return r2 > 1e-300 ? 0.5 * std::log(r2) : 0.0; }

}  // namespace

TWirbelpanel::TWirbelpanel(const TProfil& profil)
{
    for (const TKoordinate& p : profil.Punkte()) {
        const double px = static_cast<double>(p.X);
        const double py = static_cast<double>(p.Z);
        if (!x_.empty() && std::hypot(px - x_.back(), py - y_.back()) < 1e-12) continue;
        x_.push_back(px);
        y_.push_back(py);
    }
    Aufbauen();
}

TWirbelpanel::TWirbelpanel(std::vector<double> x, std::vector<double> y) : x_(std::move(x)), y_(std::move(y))
{
    Aufbauen();
}

void TWirbelpanel::Aufbauen()
{
    const int n = Anzahl();
    if (n < 5) return;
    s_.assign(n, 0.0);
    for (int i = 1; i < n; ++i) s_[i] = s_[i - 1] + std::hypot(x_[i] - x_[i - 1], y_[i] - y_[i - 1]);

    // Nose: the node farthest from the trailing edge.
    const double xe = EndleisteX(), ye = EndleisteY();
    int nase = 0;
    double weiteste = -1.0;
    for (int i = 0; i < n; ++i) {
        const double d = std::hypot(x_[i] - xe, y_[i] - ye);
        if (d > weiteste) {
            weiteste = d;
            nase = i;
        }
    }
    xNase_ = x_[nase];
    yNase_ = y_[nase];
    sehne_ = weiteste;
    spitz_ = std::hypot(x_.front() - x_.back(), y_.front() - y_.back()) < 1e-4 * sehne_;

    // Unknowns: the strengths at the n nodes and the stream function of the body, Psi0.
    system_ = TDichtematrix(n + 1);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j + 1 < n; ++j) {
            double a = 0.0, b = 0.0;
            PsiWirbel(j, x_[i], y_[i], a, b);
            system_(i, j) += a;
            system_(i, j + 1) += b;
        }
        system_(i, n) = -1.0;
    }
    // Kutta condition: equal speeds leave upper and lower side at the trailing edge.
    system_(n, 0) = 1.0;
    system_(n, n - 1) = 1.0;
    if (spitz_) {
        // First and last node coincide and would give the same equation twice: instead the
        // speed at the edge is the mean of its straight extrapolations from either side.
        for (int j = 0; j <= n; ++j) system_(n - 1, j) = 0.0;
        system_(n - 1, 0) = 1.0;
        system_(n - 1, 1) = -2.0;
        system_(n - 1, 2) = 1.0;
        system_(n - 1, n - 1) += -1.0;
        system_(n - 1, n - 2) += 2.0;
        system_(n - 1, n - 3) += -1.0;
    }
    if (!system_.Zerlegen()) return;

    std::vector<double> psi0(n), psi90(n);
    for (int i = 0; i < n; ++i) {
        psi0[i] = y_[i];    // free stream along x: psi = y
        psi90[i] = -x_[i];  // free stream along y: psi = -x
    }
    gamma0_ = GammaZusatz(psi0);
    gamma90_ = GammaZusatz(psi90);
    gueltig_ = true;
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(gamma0_[i]) || !std::isfinite(gamma90_[i])) gueltig_ = false;
}

std::vector<double> TWirbelpanel::GammaZusatz(const std::vector<double>& psiZusatz) const
{
    const int n = Anzahl();
    std::vector<double> b(n + 1, 0.0);
    for (int i = 0; i < n; ++i) b[i] = -psiZusatz[i];
    if (spitz_) b[n - 1] = 0.0;
    system_.Loesen(b);
    b.resize(n);
    return b;
}

TPanelrahmen::TPanelrahmen(double ax, double ay, double bx, double by, double px, double py)
{
    const double dx = bx - ax, dy = by - ay;
    L = std::hypot(dx, dy);
    Tx = dx / L;
    Ty = dy / L;
    const double rx = px - ax, ry = py - ay;
    X = rx * Tx + ry * Ty;
    Y = -rx * Ty + ry * Tx;
}

std::vector<double> TWirbelpanel::Gamma(double alfaGrad) const
{
    const double a = alfaGrad / GradJeRad;
    std::vector<double> g(Anzahl());
    for (int i = 0; i < Anzahl(); ++i) g[i] = std::cos(a) * gamma0_[i] + std::sin(a) * gamma90_[i];
    return g;
}

void TWirbelpanel::PsiWirbel(int j, double px, double py, double& psiA, double& psiB) const
{
    const TPanelrahmen r(x_[j], y_[j], x_[j + 1], y_[j + 1], px, py);
    const double l = r.L, xl = r.X, yl = r.Y;
    const double u1 = -xl, u2 = l - xl;
    const double r1 = u1 * u1 + yl * yl, r2 = u2 * u2 + yl * yl;
    const double ln1 = LnR(r1), ln2 = LnR(r2);
    const double winkel = std::atan2((u2 - u1) * yl, yl * yl + u1 * u2);
    const double i0 = (u2 * ln2 - u2) - (u1 * ln1 - u1) + yl * winkel;
    const double i1 = (0.5 * r2 * ln2 - 0.25 * u2 * u2) - (0.5 * r1 * ln1 - 0.25 * u1 * u1) + xl * i0;
    psiA = -(i0 - i1 / l) / (2.0 * Pi);
    psiB = -(i1 / l) / (2.0 * Pi);
}

double TWirbelpanel::PsiQuelle(double ax, double ay, double bx, double by, double px, double py)
{
    // The branch cut of each source element runs from it along the right-hand normal of the
    // segment, that is out of the body for a contour in node order, so that no node of the body
    // sees a jump.
    const TPanelrahmen r(ax, ay, bx, by, px, py);
    const double l = r.L, xl = r.X, yl = r.Y;
    const auto k = [yl](double w) { return w * std::atan2(w, yl) - yl * LnR(w * w + yl * yl); };
    return -(k(xl) - k(xl - l)) / (2.0 * Pi);
}

void TWirbelpanel::Geschwindigkeit(const std::vector<double>& gamma, double alfaGrad, double px, double py,
                                   double& u, double& v) const
{
    const double h = 1e-6 * sehne_;
    const auto psi = [&](double qx, double qy) {
        double summe = 0.0;
        for (int j = 0; j + 1 < Anzahl(); ++j) {
            double a = 0.0, b = 0.0;
            PsiWirbel(j, qx, qy, a, b);
            summe += a * gamma[j] + b * gamma[j + 1];
        }
        return summe;
    };
    const double a = alfaGrad / GradJeRad;
    u = std::cos(a) + (psi(px, py + h) - psi(px, py - h)) / (2.0 * h);
    v = std::sin(a) - (psi(px + h, py) - psi(px - h, py)) / (2.0 * h);
}

TWirbelpanelBeiwerte TWirbelpanel::Beiwerte(const std::vector<double>& ue, double alfaGrad) const
{
    double fx = 0.0, fy = 0.0, m = 0.0;
    const double xRef = xNase_ + 0.25 * (EndleisteX() - xNase_);
    const double yRef = yNase_ + 0.25 * (EndleisteY() - yNase_);
    for (int j = 0; j + 1 < Anzahl(); ++j) {
        const double cp = 1.0 - 0.5 * (ue[j] * ue[j] + ue[j + 1] * ue[j + 1]);
        const double dx = x_[j + 1] - x_[j], dy = y_[j + 1] - y_[j];
        // Outward normal times length is (dy, -dx) for the contour order.
        const double kx = -cp * dy, ky = cp * dx;
        const double mx = 0.5 * (x_[j] + x_[j + 1]) - xRef, my = 0.5 * (y_[j] + y_[j + 1]) - yRef;
        fx += kx;
        fy += ky;
        m -= mx * ky - my * kx;
    }
    const double a = alfaGrad / GradJeRad;
    TWirbelpanelBeiwerte w;
    w.Ca = (fy * std::cos(a) - fx * std::sin(a)) / sehne_;
    w.Cwp = (fx * std::cos(a) + fy * std::sin(a)) / sehne_;
    w.Cm = m / (sehne_ * sehne_);
    return w;
}
