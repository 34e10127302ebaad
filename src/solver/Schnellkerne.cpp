// Vectorised Biot-Savart kernels in double. The loops carry no calls and no branches the compiler
// cannot turn into selects; this file alone is compiled with -fno-math-errno (the square roots stay
// in the vector units) and -fno-trapping-math (floating-point exceptions are masked anyway, so a
// division may be computed and then not selected). The formulas and constants are those of the
// Extended kernels.
#include "solver/Schnellkerne.h"

#include <cmath>

/// The kernels come in versions for AVX-512, for AVX2 and for any x86-64 processor, the best the
/// processor at hand runs chosen at the first call. Every lane computes its segment alone, no
/// version contracts a multiplication and an addition (-ffp-contract=off for this file) and the
/// sums run in fixed lanes, so all versions give the same bits. Other processors and compilers
/// take the one generic version.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VELION_KERNVERSIONEN 1
#define VELION_AVX512 __attribute__((target("avx512f,avx512dq,prefer-vector-width=512")))
#define VELION_AVX2 __attribute__((target("avx2")))
#else
#define VELION_KERNVERSIONEN 0
#endif

namespace {

/// The collinearity bound and the shortened 4 pi of the velocity routine, as the Extended path has them.
constexpr double KollinearGrenzeD = 0.99999999999;
constexpr double VierPiGeschwindigkeitD = 12.56637061;

}  // namespace

TPunktD PunktD(const T3Vektor& v)
{
    return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
}

void TSegmentfeld::Leeren()
{
    for (std::vector<double>* v : {&ax_, &ay_, &az_, &bx_, &by_, &bz_, &ex_, &ey_, &ez_, &g_}) v->clear();
}

void TSegmentfeld::Reservieren(std::size_t n)
{
    for (std::vector<double>* v : {&ax_, &ay_, &az_, &bx_, &by_, &bz_, &ex_, &ey_, &ez_, &g_}) v->reserve(n);
}

void TSegmentfeld::Anhaengen(const TWirbel& w)
{
    const TPunktD a = PunktD(w.Anfang);
    const TPunktD b = PunktD(w.Ende);
    const TPunktD e = PunktD(w.Richtung);
    ax_.push_back(a.x);
    ay_.push_back(a.y);
    az_.push_back(a.z);
    bx_.push_back(b.x);
    by_.push_back(b.y);
    bz_.push_back(b.z);
    ex_.push_back(e.x);
    ey_.push_back(e.y);
    ez_.push_back(e.z);
    g_.push_back(static_cast<double>(w.Zirkulation));
}

void TSegmentfeld::NormalkerneRumpf(const TSegmentfeld& f, const TPunktD& P, const TPunktD& n, double* __restrict k)
{
    const std::size_t anzahl = f.Anzahl();
    const double* __restrict ax = f.ax_.data();
    const double* __restrict ay = f.ay_.data();
    const double* __restrict az = f.az_.data();
    const double* __restrict bx = f.bx_.data();
    const double* __restrict by = f.by_.data();
    const double* __restrict bz = f.bz_.data();
    const double* __restrict ex = f.ex_.data();
    const double* __restrict ey = f.ey_.data();
    const double* __restrict ez = f.ez_.data();
    for (std::size_t s = 0; s < anzahl; ++s) {
        const double r1x = P.x - ax[s], r1y = P.y - ay[s], r1z = P.z - az[s];
        const double er1 = ex[s] * r1x + ey[s] * r1y + ez[s] * r1z;
        const double betragR1 = std::sqrt(r1x * r1x + r1y * r1y + r1z * r1z);
        const double r2x = P.x - bx[s], r2y = P.y - by[s], r2z = P.z - bz[s];
        const double er2 = ex[s] * r2x + ey[s] * r2y + ez[s] * r2z;
        const double betragR2 = std::sqrt(r2x * r2x + r2y * r2y + r2z * r2z);
        // d: the perpendicular from the segment's line to P; (e x d) . n (c1 - c2) / h², with
        // c1 - c2 = (er1 |r2| - er2 |r1|) / (|r1| |r2|): one division instead of three, the one
        // unit of the processor that is slow.
        const double dx = r1x - er1 * ex[s], dy = r1y - er1 * ey[s], dz = r1z - er1 * ez[s];
        const double h2 = dx * dx + dy * dy + dz * dz;
        const double spat = (ey[s] * dz - ez[s] * dy) * n.x + (ez[s] * dx - ex[s] * dz) * n.y + (ex[s] * dy - ey[s] * dx) * n.z;
        const double wert = spat * (er1 * betragR2 - er2 * betragR1) / (betragR1 * betragR2 * h2);
        // |c1| <= bound; also 0 for P on the start point, where c1 = 0/0.
        k[s] = betragR1 > 0.0 && std::fabs(er1) <= KollinearGrenzeD * betragR1 ? wert : 0.0;
    }
}

TPunktD TSegmentfeld::GeschwindigkeitRumpf(const TSegmentfeld& feld, const TPunktD& P)
{
    const std::size_t anzahl = feld.Anzahl();
    const double* __restrict ax = feld.ax_.data();
    const double* __restrict ay = feld.ay_.data();
    const double* __restrict az = feld.az_.data();
    const double* __restrict bx = feld.bx_.data();
    const double* __restrict by = feld.by_.data();
    const double* __restrict bz = feld.bz_.data();
    const double* __restrict ex = feld.ex_.data();
    const double* __restrict ey = feld.ey_.data();
    const double* __restrict ez = feld.ez_.data();
    const double* __restrict g = feld.g_.data();
    // The contributions of a block of segments go to a buffer first, so that the kernel loop has no
    // sum running through it; the sums then run in Spuren interleaved lanes, each in segment order.
    constexpr std::size_t Block = 256;
    constexpr std::size_t Spuren = 8;
    alignas(64) double wx[Block], wy[Block], wz[Block];
    double sx[Spuren] = {}, sy[Spuren] = {}, sz[Spuren] = {};
    for (std::size_t anfang = 0; anfang < anzahl; anfang += Block) {
        const std::size_t m = anzahl - anfang < Block ? anzahl - anfang : Block;
        for (std::size_t i = 0; i < m; ++i) {
            const std::size_t s = anfang + i;
            const double r1x = P.x - ax[s], r1y = P.y - ay[s], r1z = P.z - az[s];
            const double er1 = ex[s] * r1x + ey[s] * r1y + ez[s] * r1z;
            const double betragR1 = std::sqrt(r1x * r1x + r1y * r1y + r1z * r1z);
            const double r2x = P.x - bx[s], r2y = P.y - by[s], r2z = P.z - bz[s];
            const double betragR2 = std::sqrt(r2x * r2x + r2y * r2y + r2z * r2z);
            const double er2 = ex[s] * r2x + ey[s] * r2y + ez[s] * r2z;
            // c1 - c2 over one division, as in the normal kernels; P on the end point: c2 = 0, as
            // the Extended routine takes it.
            const bool amEnde = betragR2 == 0.0;
            const double zaehler = amEnde ? er1 : er1 * betragR2 - er2 * betragR1;
            const double nenner = amEnde ? betragR1 : betragR1 * betragR2;
            const double dx = r1x - er1 * ex[s], dy = r1y - er1 * ey[s], dz = r1z - er1 * ez[s];
            const double h2 = dx * dx + dy * dy + dz * dz;
            // e x d is finite everywhere, so a factor of 0 on the segment's line gives the zero vector.
            const double f0 = g[s] * zaehler / (nenner * h2 * VierPiGeschwindigkeitD);
            const double f = betragR1 > 0.0 && std::fabs(er1) <= KollinearGrenzeD * betragR1 ? f0 : 0.0;
            wx[i] = f * (ey[s] * dz - ez[s] * dy);
            wy[i] = f * (ez[s] * dx - ex[s] * dz);
            wz[i] = f * (ex[s] * dy - ey[s] * dx);
        }
        for (std::size_t i = m; i % Spuren != 0; ++i) wx[i] = wy[i] = wz[i] = 0.0;
        for (std::size_t i = 0; i < m; i += Spuren)
            for (std::size_t l = 0; l < Spuren; ++l) {
                sx[l] += wx[i + l];
                sy[l] += wy[i + l];
                sz[l] += wz[i + l];
            }
    }
    TPunktD v;
    for (std::size_t l = 0; l < Spuren; ++l) {
        v.x += sx[l];
        v.y += sy[l];
        v.z += sz[l];
    }
    return v;
}

namespace {

/// The versions of the two kernels, each compiled for its instruction set from the same body.
void NormalkerneAllgemein(const TSegmentfeld& f, const TPunktD& P, const TPunktD& n, double* k)
{
    TSegmentfeld::NormalkerneRumpf(f, P, n, k);
}
TPunktD GeschwindigkeitAllgemein(const TSegmentfeld& f, const TPunktD& P) { return TSegmentfeld::GeschwindigkeitRumpf(f, P); }
#if VELION_KERNVERSIONEN
VELION_AVX2 void NormalkerneAVX2(const TSegmentfeld& f, const TPunktD& P, const TPunktD& n, double* k)
{
    TSegmentfeld::NormalkerneRumpf(f, P, n, k);
}
VELION_AVX2 TPunktD GeschwindigkeitAVX2(const TSegmentfeld& f, const TPunktD& P) { return TSegmentfeld::GeschwindigkeitRumpf(f, P); }
VELION_AVX512 void NormalkerneAVX512(const TSegmentfeld& f, const TPunktD& P, const TPunktD& n, double* k)
{
    TSegmentfeld::NormalkerneRumpf(f, P, n, k);
}
VELION_AVX512 TPunktD GeschwindigkeitAVX512(const TSegmentfeld& f, const TPunktD& P)
{
    return TSegmentfeld::GeschwindigkeitRumpf(f, P);
}
#endif

TKernversion BesteKernversion()
{
    for (const TKernversion v : {TKernversion::AVX512, TKernversion::AVX2})
        if (KernversionVerfuegbar(v)) return v;
    return TKernversion::Allgemein;
}

}  // namespace

bool KernversionVerfuegbar(TKernversion v)
{
    switch (v) {
    case TKernversion::Allgemein: return true;
#if VELION_KERNVERSIONEN
    case TKernversion::AVX2: return __builtin_cpu_supports("avx2") != 0;
    case TKernversion::AVX512: return __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512dq") != 0;
#else
    case TKernversion::AVX2:
    case TKernversion::AVX512: return false;
#endif
    }
    return false;
}

TKernversion Kernversion()
{
    static const TKernversion beste = BesteKernversion();
    return beste;
}

void TSegmentfeld::Normalkerne(const TPunktD& P, const TPunktD& n, double* k, TKernversion v) const
{
    switch (v) {
#if VELION_KERNVERSIONEN
    case TKernversion::AVX512: NormalkerneAVX512(*this, P, n, k); return;
    case TKernversion::AVX2: NormalkerneAVX2(*this, P, n, k); return;
#endif
    default: NormalkerneAllgemein(*this, P, n, k); return;
    }
}

TPunktD TSegmentfeld::Geschwindigkeit(const TPunktD& P, TKernversion v) const
{
    switch (v) {
#if VELION_KERNVERSIONEN
    case TKernversion::AVX512: return GeschwindigkeitAVX512(*this, P);
    case TKernversion::AVX2: return GeschwindigkeitAVX2(*this, P);
#endif
    default: return GeschwindigkeitAllgemein(*this, P);
    }
}
