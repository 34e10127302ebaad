// The boundary-layer march on a flat plate at zero incidence: Blasius drag when laminar, the
// classical turbulent friction laws when tripped near the leading edge.
#include <gtest/gtest.h>

#include <cmath>

#include "profile/Grenzschicht.h"

using namespace grenzschicht;

namespace {

TMarsch Platte(double re, double xiErzwungen, int stationen = 300)
{
    std::vector<double> xi, ue;
    for (int i = 0; i <= stationen; ++i) {
        const double t = static_cast<double>(i) / stationen;
        xi.push_back(1e-5 + (1.0 - 1e-5) * t * t);
        ue.push_back(1.0);
    }
    return Marschieren(xi, ue, 0.0, re, 9.0, xiErzwungen);
}

}  // namespace

// One side's drag coefficient is 2 theta at the trailing edge: 1.328 / sqrt(Re) for Blasius.
TEST(GrenzschichtPlatte, LaminarDragIsBlasius)
{
    for (double re : {1e4, 1e5, 1e6}) {
        SCOPED_TRACE(re);
        const TMarsch m = Platte(re, 1e9);
        ASSERT_TRUE(m.Konvergiert);
        EXPECT_LT(m.XiUmschlag, 0.0);
        EXPECT_NEAR(2.0 * m.Stationen.back().Theta * std::sqrt(re), 1.328, 0.02 * 1.328);
    }
}

// Tripped turbulent plates: within 8 % of 0.074 Re^-0.2 and within 5 % of Prandtl-Schlichting
// 0.455 / (log10 Re)^2.58; the short laminar run before the trip is included.
TEST(GrenzschichtPlatte, TrippedTurbulentDragFollowsPowerLaws)
{
    struct TFall {
        const char* name;
        double re, trip;
    };
    const TFall faelle[] = {{"re1e6", 1e6, 0.02}, {"re3e6", 3e6, 0.01}, {"re1e7", 1e7, 0.003}};
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TMarsch m = Platte(fall.re, fall.trip);
        ASSERT_TRUE(m.Konvergiert);
        EXPECT_NEAR(m.XiUmschlag, fall.trip, 1e-12);
        const double cw = 2.0 * m.Stationen.back().Theta;
        EXPECT_NEAR(cw / (0.074 * std::pow(fall.re, -0.2)), 1.0, 0.08);
        EXPECT_NEAR(cw / (0.455 / std::pow(std::log10(fall.re), 2.58)), 1.0, 0.05);
        const TStation& ende = m.Stationen.back();
        EXPECT_GT(ende.DeltaStern / ende.Theta, 1.25);
        EXPECT_LT(ende.DeltaStern / ende.Theta, 1.45);
    }
}
