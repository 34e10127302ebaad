// Closure relations of the integral boundary layer.
#include "profile/Grenzschichtschliessung.h"

#include <algorithm>
#include <cmath>

namespace grenzschicht {

double HSternLaminar(double hk)
{
    hk = std::max(hk, HkMinLaminar);
    if (hk < 4.0) return 1.515 + 0.076 * (4.0 - hk) * (4.0 - hk) / hk;
    return 1.515 + 0.040 * (hk - 4.0) * (hk - 4.0) / hk;
}

double CfLaminar(double hk, double reTheta)
{
    hk = std::max(hk, HkMinLaminar);
    double reCf2 = 0.0;  // Re_theta Cf / 2
    if (hk < 7.4)
        reCf2 = -0.067 + 0.01977 * (7.4 - hk) * (7.4 - hk) / (hk - 1.0);
    else {
        const double f = 1.0 - 1.4 / (hk - 6.0);
        reCf2 = -0.067 + 0.022 * f * f;
    }
    return 2.0 * reCf2 / reTheta;
}

double CdLaminar(double hk, double reTheta)
{
    hk = std::max(hk, HkMinLaminar);
    double f = 0.0;  // 2 CD / H* Re_theta
    if (hk < 4.0)
        f = 0.207 + 0.00205 * std::pow(4.0 - hk, 5.5);
    else {
        const double d = (hk - 4.0) * (hk - 4.0);
        f = 0.207 - 0.003 * d / (1.0 + 0.02 * d);
    }
    return 0.5 * f * HSternLaminar(hk) / reTheta;
}

double HSternTurbulent(double hk, double reTheta)
{
    hk = std::max(hk, HkMinNachlauf);
    reTheta = std::max(reTheta, 200.0);
    const double h0 = reTheta > 400.0 ? 3.0 + 400.0 / reTheta : 4.0;
    const double basis = 1.505 + 4.0 / reTheta;
    if (hk < h0) return basis + (0.165 - 1.6 / std::sqrt(reTheta)) * std::pow(h0 - hk, 1.6) / hk;
    const double lnRe = std::log(reTheta);
    const double d = hk - h0 + 4.0 / lnRe;
    return basis + (hk - h0) * (hk - h0) * (0.04 / hk + 0.007 * lnRe / (d * d));
}

double CfTurbulent(double hk, double reTheta)
{
    hk = std::max(hk, HkMinNachlauf);
    const double lg = std::log10(std::max(reTheta, 100.0));
    return 0.3 * std::exp(-1.33 * hk) / std::pow(lg, 1.74 + 0.31 * hk) + 0.00011 * (std::tanh(4.0 - hk / 0.875) - 1.0);
}

double UsTurbulent(double hk, double hStern, double h, bool nachlauf)
{
    hk = std::max(hk, HkMinNachlauf);
    double us = 0.5 * hStern * (1.0 - 4.0 / 3.0 * (hk - 1.0) / h);
    if (nachlauf) us = std::min(us, 0.99995);
    return std::min(us, 0.98);
}

double CtauGleichgewicht(double hk, double hStern, double h, double us, bool nachlauf)
{
    hk = std::max(hk, HkMinNachlauf);
    // The wake relaxes to a lower shear stress than a wall layer of the same shape.
    const double faktor = nachlauf ? 0.9 * 0.9 : 1.0;
    return faktor * hStern * 0.015 / (1.0 - us) * (hk - 1.0) * (hk - 1.0) * (hk - 1.0) / (hk * hk * h);
}

double CdTurbulent(double cf, double us, double ctau, bool nachlauf)
{
    if (nachlauf) return 2.0 * ctau * (1.0 - us);
    return 0.5 * cf * us + ctau * (1.0 - us);
}

double HZweiStern(double hk, double mach) { return (0.064 / (hk - 0.8) + 0.251) * mach * mach; }

double Dicke(double theta, double deltaStern)
{
    const double hk = std::max(deltaStern / theta, HkMinNachlauf);
    return theta * (3.15 + 1.72 / (hk - 1.0)) + deltaStern;
}

double AnfachungProReTheta(double hk)
{
    const double a = 2.4 * hk - 3.7 + 2.5 * std::tanh(1.5 * hk - 4.65);
    return 0.01 * std::sqrt(a * a + 0.25);
}

double ReThetaKritisch(double hk)
{
    hk = std::max(hk, HkMinLaminar + 0.03);
    const double k = 1.0 / (hk - 1.0);
    const double lg = (1.415 * k - 0.489) * std::tanh(20.0 * k - 12.9) + 3.295 * k + 0.44;
    return std::pow(10.0, lg);
}

double Anfachungsrate(double hk, double theta, double reTheta)
{
    hk = std::max(hk, HkMinLaminar + 0.03);
    if (!(reTheta > 0.0) || !(theta > 0.0)) return 0.0;
    // A cubic blend over +-0.04 in log10 Re_theta around the critical value.
    const double abstand = std::log10(reTheta) - std::log10(ReThetaKritisch(hk));
    constexpr double Breite = 0.04;
    if (abstand <= -Breite) return 0.0;
    double gewicht = 1.0;
    if (abstand < Breite) {
        const double t = (abstand + Breite) / (2.0 * Breite);
        gewicht = t * t * (3.0 - 2.0 * t);
    }
    // (m + 1) l / 2 with the Falkner-Skan pressure-gradient parameter m and l = Re_theta Cf/2-like
    // shape function; written as one sum, since l passes through zero near Hk = 2.15.
    const double l = (6.54 * hk - 14.07) / (hk * hk);
    const double ml = 0.058 * (hk - 4.0) * (hk - 4.0) / (hk - 1.0) - 0.068;
    return gewicht * AnfachungProReTheta(hk) * 0.5 * (ml + l) / theta;
}

double CtauUmschlag(double hk, double ctauGleichgewicht)
{
    hk = std::max(hk, HkMinNachlauf);
    return std::min(1.8 * std::exp(-3.3 / (hk - 1.0)), 1.0) * ctauGleichgewicht;
}

}  // namespace grenzschicht
