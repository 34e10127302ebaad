// The linear-vorticity panel method of the viscous analysis against exact potential flow.
#include <gtest/gtest.h>

#include <cmath>

#include "AeroTestprofile.h"
#include "Naca.h"
#include "profile/Wirbelpanel.h"

namespace {

struct TKTFall {
    const char* name;
    Extended xc, yc, tauGrad;
    int panels;
    double toleranz;     // relative to the exact lift
    double cwToleranz;  // the pressure drag that discretisation leaves in potential flow
};

constexpr TKTFall KTFaelle[] = {
    {"t12_camber_60", -0.08L, 0.05L, 10.0L, 60, 3e-3, 5e-3},
    {"t12_camber_160", -0.08L, 0.05L, 10.0L, 160, 5e-4, 1e-3},
    {"t7_camber_160", -0.05L, 0.03L, 5.0L, 160, 5e-4, 1e-3},
};

}  // namespace

TEST(GrenzschichtWirbelpanel, KarmanTrefftzLiftFromPressureAndCirculation)
{
    for (const TKTFall& fall : KTFaelle) {
        SCOPED_TRACE(fall.name);
        const aero_test::TKarmanTrefftz kt = aero_test::KarmanTrefftz(fall.xc, fall.yc, fall.tauGrad * aero_test::Pi / 180.0L, fall.panels);
        const TWirbelpanel w(kt.Profil);
        ASSERT_TRUE(w.Gueltig());
        EXPECT_TRUE(w.SpitzeEndleiste());
        for (double alfa : {-4.0, 0.0, 4.0, 8.0}) {
            SCOPED_TRACE(alfa);
            const std::vector<double> g = w.Gamma(alfa);
            const double exakt = static_cast<double>(kt.Ca(alfa));
            const TWirbelpanelBeiwerte b = w.Beiwerte(g, alfa);
            EXPECT_LT(std::fabs(b.Ca - exakt), fall.toleranz * std::fabs(exakt));
            // Kutta-Joukowski from the sheet's circulation (the sheet runs against the flow on top).
            double zirkulation = 0.0;
            for (int j = 0; j + 1 < w.Anzahl(); ++j) zirkulation += 0.5 * (g[j] + g[j + 1]) * (w.S()[j + 1] - w.S()[j]);
            EXPECT_LT(std::fabs(-2.0 * zirkulation / w.Sehne() - exakt), fall.toleranz * std::fabs(exakt));
            EXPECT_LT(std::fabs(b.Cwp), fall.cwToleranz);
            // Equal speeds leave the trailing edge on both sides.
            EXPECT_NEAR(g.front(), -g.back(), 1e-12);
        }
    }
}

TEST(GrenzschichtWirbelpanel, SymmetricSectionLiftSlopeAndQuarterChordMoment)
{
    const TProfil naca0012 = NacaProfil("0012", 80);
    const TWirbelpanel w(naca0012);
    ASSERT_TRUE(w.Gueltig());
    const TWirbelpanelBeiwerte null = w.Beiwerte(w.Gamma(0.0), 0.0);
    EXPECT_NEAR(null.Ca, 0.0, 1e-10);
    EXPECT_NEAR(null.Cm, 0.0, 1e-10);
    const TWirbelpanelBeiwerte vier = w.Beiwerte(w.Gamma(4.0), 4.0);
    const TWirbelpanelBeiwerte minusVier = w.Beiwerte(w.Gamma(-4.0), -4.0);
    EXPECT_NEAR(vier.Ca, -minusVier.Ca, 1e-10);
    // Thickness raises the potential-flow lift slope over 2 pi, by about 0.77 t/c.
    const double anstieg = vier.Ca / (4.0 / 57.29577951308232);
    const double erwartet = 2.0 * 3.141592653589793 * (1.0 + 0.77 * 0.12);
    EXPECT_NEAR(anstieg / erwartet, 1.0, 0.02);
    // The aerodynamic centre of a symmetric section lies close to the quarter chord.
    EXPECT_LT(std::fabs(vier.Cm / vier.Ca), 0.02);
}

TEST(GrenzschichtWirbelpanel, DegenerateContourIsNotSolved)
{
    const TWirbelpanel w({1.0, 0.5, 0.0}, {0.0, 0.1, 0.0});
    EXPECT_FALSE(w.Gueltig());
}

// On a closed trailing edge the two edge nodes coincide; the speed there comes from the
// neighbours on both sides. A symmetric section at zero incidence once left it undetermined.
TEST(GrenzschichtWirbelpanel, ClosedTrailingEdgeSpeedFollowsItsNeighbours)
{
    const TProfil naca0012 = NacaProfil("0012", 80, true);
    const TWirbelpanel w(naca0012);
    ASSERT_TRUE(w.Gueltig());
    ASSERT_TRUE(w.SpitzeEndleiste());
    for (double alfa : {0.0, 4.0}) {
        SCOPED_TRACE(alfa);
        const std::vector<double> g = w.Gamma(alfa);
        const int n = w.Anzahl();
        const double oben = 2.0 * g[1] - g[2], unten = 2.0 * g[n - 2] - g[n - 3];
        EXPECT_NEAR(g[0], 0.5 * (oben - unten), 1e-9);
        EXPECT_LT(std::fabs(g[0]), std::fabs(g[3]));
    }
}
