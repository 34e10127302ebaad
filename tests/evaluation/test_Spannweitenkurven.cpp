// The spanwise diagram's circulation auxiliary curve and stall mark, computed on an elliptic wing
// whose result grid holds an elliptic circulation.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "evaluation/Spannweitenkurven.h"
#include "model/T_FLAECHE.h"
#include "model/T_FLUGZEUG.h"
#include "Testflugzeuge.h"

namespace {

constexpr Extended Spannweite = 2.0L;
constexpr Extended GammaMitte = 0.3L;

Extended Elliptisch(Extended y) { return GammaMitte * std::sqrt(std::max(0.0L, 1.0L - 4.0L * y * y / (Spannweite * Spannweite))); }

/// Each strip's circulation as the elliptic distribution gives it at the strip's middle.
TFLAECHE& MitElliptischerZirkulation(TSZENE& szene, Extended vorgabe)
{
    TFLAECHE& fl = *szene.Flugzeug->Flaechen.Get(0);
    fl.Zirkulationsvorgabe = vorgabe;
    const std::vector<TStreifenschnitt> streifen = Streifenschnitte(fl);
    for (std::size_t k = 0; k < streifen.size(); ++k) {
        fl.ErgebnisSetzen(int(k), SlotGamma)->Wert = Elliptisch(streifen[k].Y());
        fl.ErgebnisSetzen(int(k), SlotStreifenbreite)->Wert =
            std::fabs(streifen[k].Rechts->Punkt(0)->Y - streifen[k].Links->Punkt(0)->Y);
    }
    return fl;
}

}  // namespace

TEST(Hilfskurve, WithTheIntegralAndPowerOneItIsTheEllipseOfTheSameLift)
{
    auto szene = testflugzeuge::Ellipsenfluegel(Spannweite, 0.2L, 2, 24);
    TFLAECHE& fl = MitElliptischerZirkulation(*szene, 1.0L);
    ASSERT_EQ(Streifenschnitte(fl).size(), 48u);

    const std::vector<THilfskurvenpunkt> kurve = HilfskurveBerechnen(fl, true);
    ASSERT_EQ(kurve.size(), 51u);
    EXPECT_NEAR(double(kurve.front().Y), -1.0, 1e-12);
    EXPECT_NEAR(double(kurve.back().Y), 1.0, 1e-12);
    // The strips' midpoint sum and the curve's trapezoids both fall short of the true area by a
    // little, so the scale lands within a percent of the distribution that made the strips.
    for (const THilfskurvenpunkt& p : kurve) EXPECT_NEAR(double(p.Gamma), double(Elliptisch(p.Y)), 0.01 * double(GammaMitte));
    EXPECT_NEAR(double(kurve[25].Gamma), double(GammaMitte), 0.005 * double(GammaMitte));
}

TEST(Hilfskurve, WithoutTheIntegralItsMiddleIsTheMiddleStripsCirculation)
{
    auto szene = testflugzeuge::Ellipsenfluegel(Spannweite, 0.2L, 2, 6);
    TFLAECHE& fl = MitElliptischerZirkulation(*szene, 2.0L);
    // The span's middle y = 0 is the shared end of the two middle strips, mirror images of each other.
    const Extended mitte = fl.Ergebnisraster.Get(5, SlotGamma)->Wert;
    ASSERT_NEAR(double(fl.Ergebnisraster.Get(6, SlotGamma)->Wert), double(mitte), 1e-15);

    const std::vector<THilfskurvenpunkt> kurve = HilfskurveBerechnen(fl, false);
    ASSERT_EQ(kurve.size(), 51u);
    EXPECT_NEAR(double(kurve[25].Y), 0.0, 1e-15);
    EXPECT_NEAR(double(kurve[25].Gamma), double(mitte), 1e-15);
    // The shape is sin^2 of the span angle, zero at the tips.
    EXPECT_NEAR(double(kurve.front().Gamma), 0.0, 1e-15);
    EXPECT_NEAR(double(kurve[10].Gamma), double(mitte * std::pow(std::sin(std::numbers::pi_v<Extended> * 0.8L), 2.0L)), 1e-15);
}

TEST(Hilfskurve, NoStripsGiveNoCurve)
{
    TFLAECHE fl(TFlaechenArt::Fluegel);
    EXPECT_TRUE(HilfskurveBerechnen(fl, true).empty());
}

TEST(Stroemungsabriss, BeyondALimitOfItsOwnSignOnly)
{
    struct TFall {
        Extended Ca, CaMax, CaMin;
        bool Abriss;
    } faelle[] = {
        {1.2L, 1.0L, -0.5L, true},    // above ca max
        {1.0L, 1.0L, -0.5L, false},   // on the limit
        {0.9L, 1.0L, -0.5L, false},
        {1.2L, 0.0L, -0.5L, false},   // a ca max of 0 is no limit
        {1.2L, -0.1L, -0.5L, false},  // nor a negative one
        {-0.8L, 1.0L, -0.5L, true},   // below ca min
        {-0.8L, 1.0L, 0.1L, false},   // a positive ca min is no limit
        {-0.8L, 1.0L, 0.0L, false},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(Stroemungsabriss(f.Ca, f.CaMax, f.CaMin), f.Abriss) << double(f.Ca) << " " << double(f.CaMax) << " " << double(f.CaMin);
}
