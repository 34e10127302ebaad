// The boundary-layer closures and the amplification envelope against classical similarity
// solutions and the flat-plate transition of low-turbulence tunnels.
#include <gtest/gtest.h>

#include <cmath>

#include "profile/Grenzschicht.h"
#include "profile/Grenzschichtschliessung.h"

using namespace grenzschicht;

// The Blasius profile: H = 2.591, H* = 1.5726, Cf Re_theta = 0.4411, 2 CD Re_theta / H* = 0.2204.
TEST(GrenzschichtSchliessung, LaminarClosuresReproduceBlasius)
{
    const double hk = 2.591, reTheta = 1000.0;
    EXPECT_NEAR(HSternLaminar(hk), 1.5726, 0.002);
    EXPECT_NEAR(CfLaminar(hk, reTheta) * reTheta, 0.4411, 0.002);
    EXPECT_NEAR(2.0 * CdLaminar(hk, reTheta) / HSternLaminar(hk) * reTheta, 0.2204, 0.001);
}

// A self-similar layer satisfies momentum and energy with these closures only at its own shape
// factor: the flat plate at the Blasius H, the stagnation point at the Hiemenz H = 2.216 with
// theta = 0.2923 sqrt(nu / a) for Ue = a x.
TEST(GrenzschichtSchliessung, SimilarityStationsGiveBlasiusAndHiemenz)
{
    struct TFall {
        const char* name;
        double m, hExakt, thetaExakt;  // theta * sqrt(Re Ue / xi)
    };
    const TFall faelle[] = {{"flat_plate", 0.0, 2.591, 0.664}, {"stagnation", 1.0, 2.216, 0.2923}};
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const double re = 1e6, a = 3.0, x = 1e-3;
        const double ue = fall.m == 0.0 ? 1.0 : a * x;
        const TMarsch m = Marschieren({x, 1.01 * x}, {ue, fall.m == 0.0 ? 1.0 : a * 1.01 * x}, fall.m, re, 9.0, 1e9);
        ASSERT_TRUE(m.Konvergiert);
        const TStation& s = m.Stationen.front();
        EXPECT_NEAR(s.DeltaStern / s.Theta, fall.hExakt, 0.02 * fall.hExakt);
        EXPECT_NEAR(s.Theta * std::sqrt(re * ue / x), fall.thetaExakt, 0.01 * fall.thetaExakt);
        EXPECT_EQ(s.C, 0.0);
    }
}

TEST(GrenzschichtSchliessung, TurbulentClosuresNearEquilibriumFlatPlate)
{
    // A flat-plate turbulent layer at Re_theta = 1e4 has H near 1.3 and Cf near 0.0026
    // (Ludwieg-Tillmann: 0.246 10^(-0.678 H) Re_theta^(-0.268)).
    const double h = 1.3, re = 1e4;
    const double ludwiegTillmann = 0.246 * std::pow(10.0, -0.678 * h) * std::pow(re, -0.268);
    EXPECT_NEAR(CfTurbulent(h, re) / ludwiegTillmann, 1.0, 0.1);
    EXPECT_GT(HSternTurbulent(h, re), 1.7);
    EXPECT_LT(HSternTurbulent(h, re), 1.85);
    // Separated profiles carry little skin friction.
    EXPECT_LT(CfTurbulent(3.5, re), 2e-4);
}

TEST(GrenzschichtSchliessung, AmplificationGrowsEarlierAndFasterInAdversePressureGradient)
{
    // Blasius: disturbances start to grow near Re_theta 200 to 250.
    EXPECT_GT(ReThetaKritisch(2.59), 180.0);
    EXPECT_LT(ReThetaKritisch(2.59), 260.0);
    for (double hk : {2.8, 3.2, 4.0}) {
        SCOPED_TRACE(hk);
        EXPECT_LT(ReThetaKritisch(hk), ReThetaKritisch(2.59));
        EXPECT_GT(AnfachungProReTheta(hk), AnfachungProReTheta(2.59));
    }
    EXPECT_EQ(Anfachungsrate(2.59, 1e-4, 100.0), 0.0);
    EXPECT_GT(Anfachungsrate(2.59, 1e-4, 400.0), 0.0);
}

// With N_krit = 9 a flat plate turns turbulent near Re_x = 3e6, as in the low-turbulence tunnel
// experiments the method was calibrated on (2.8e6 by Schubauer and Skramstad).
TEST(GrenzschichtSchliessung, FlatPlateTransitionAtNineNearThreeMillion)
{
    for (double re : {4e6, 1e7}) {
        SCOPED_TRACE(re);
        std::vector<double> xi, ue;
        for (int i = 0; i <= 300; ++i) {
            const double t = i / 300.0;
            xi.push_back(1e-5 + (1.0 - 1e-5) * t * t);
            ue.push_back(1.0);
        }
        const TMarsch m = Marschieren(xi, ue, 0.0, re, 9.0, 1e9);
        ASSERT_TRUE(m.Konvergiert);
        EXPECT_GT(m.XiUmschlag * re, 2.5e6);
        EXPECT_LT(m.XiUmschlag * re, 3.3e6);
    }
}
