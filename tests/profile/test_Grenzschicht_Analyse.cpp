// The coupled viscous-inviscid analysis of a profile: a symmetric section at zero incidence against
// the published range, symmetry in angle, the lift that viscosity takes, and angles that do not
// converge reported as such (also through velion-cli).
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "Naca.h"
#include "cli/CliAufruf.h"
#include "profile/Grenzschichtanalyse.h"
#include "profile/Wirbelpanel.h"

// NACA 0012 at Re 1e6 and zero incidence, free transition (N 9): a wide bracket around the drag
// and the transition position that measurements and e^N analyses report for this case.
TEST(GrenzschichtAnalyse, Naca0012AtZeroIncidence)
{
    const TProfil naca0012 = NacaProfil("0012", 80);
    TGrenzschichtanalyse analyse(naca0012, 1e6, 9.0);
    ASSERT_TRUE(analyse.Gueltig());
    const TGrenzschichtpunkt p = analyse.Rechnen(0.0);
    ASSERT_TRUE(p.Konvergiert);
    // The stagnation point splits a panel, so the two sides are not exact mirror images.
    EXPECT_NEAR(p.Ca, 0.0, 1e-4);
    EXPECT_NEAR(p.Cm, 0.0, 1e-4);
    EXPECT_GT(p.Cw, 0.0050);
    EXPECT_LT(p.Cw, 0.0065);
    EXPECT_GT(p.XUmschlagOben, 0.55);
    EXPECT_LT(p.XUmschlagOben, 0.72);
    EXPECT_NEAR(p.XUmschlagOben, p.XUmschlagUnten, 0.005);
    // Most of the drag of a thin section at zero lift is skin friction.
    EXPECT_GT(p.Cwp, 0.1 * p.Cw);
    EXPECT_LT(p.Cwp, 0.3 * p.Cw);
}

// Swept in small steps from zero, each angle starting from the last converged one: the polar of a
// symmetric section is odd in lift and even in drag, the transition points trade sides, and the
// lift stays below that of potential flow.
TEST(GrenzschichtAnalyse, SymmetricSweepIsOddInLiftAndBelowPotentialFlow)
{
    const TProfil naca0012 = NacaProfil("0012", 80);
    TGrenzschichtanalyse hoch(naca0012, 1e6, 9.0), tief(naca0012, 1e6, 9.0);
    TGrenzschichtpunkt plus, minus;
    for (double alfa : {0.0, 0.5, 1.0, 1.5, 2.0}) {
        SCOPED_TRACE(alfa);
        plus = hoch.Rechnen(alfa);
        minus = tief.Rechnen(-alfa);
        ASSERT_TRUE(plus.Konvergiert);
        ASSERT_TRUE(minus.Konvergiert);
        EXPECT_NEAR(plus.Ca, -minus.Ca, 1e-3);
        EXPECT_NEAR(plus.Cw, minus.Cw, 2e-5);
        EXPECT_NEAR(plus.XUmschlagOben, minus.XUmschlagUnten, 0.01);
    }
    // At 2 degrees the transition has moved forward on top and back below.
    EXPECT_LT(plus.XUmschlagOben, 0.5);
    EXPECT_GT(plus.XUmschlagUnten, 0.75);
    EXPECT_GT(plus.Cw, 0.0060);
    const TWirbelpanel potential(naca0012);
    const double caPotential = potential.Beiwerte(potential.Gamma(2.0), 2.0).Ca;
    EXPECT_LT(plus.Ca, 0.97 * caPotential);
    EXPECT_GT(plus.Ca, 0.85 * caPotential);
}

TEST(GrenzschichtAnalyse, AngleThatDoesNotConvergeIsReportedAsSuch)
{
    const TProfil naca0012 = NacaProfil("0012", 80);
    TGrenzschichtanalyse analyse(naca0012, 1e6, 9.0);
    const TGrenzschichtpunkt p = analyse.Rechnen(25.0);
    EXPECT_FALSE(p.Konvergiert);
}

TEST(GrenzschichtAnalyse, CommandLineRowsAndUnconvergedAngles)
{
    const std::filesystem::path ordner = CliOrdner("grenzschicht_analyse");
    const std::string datei = std::string(VELION_EXAMPLES) + "/NACA-0009.dat";
    const TCliAufruf a = StarteProgramm(VELION_CLI, {"profile", datei, "--alpha", "0:25:25", "--re", "1e6", "--modell", "grenzschicht", "--json"},
                                        ordner, "json");
    EXPECT_EQ(a.Rueckgabe, 1) << a.Fehler;
    const nlohmann::json j = nlohmann::json::parse(a.Aus);
    ASSERT_EQ(j["Polare"].size(), 2u);
    const nlohmann::json& null0 = j["Polare"][0];
    EXPECT_TRUE(null0["Konvergiert"].get<bool>());
    EXPECT_GT(null0["Cw"].get<double>(), 0.004);
    EXPECT_LT(null0["Cw"].get<double>(), 0.006);
    const nlohmann::json& steil = j["Polare"][1];
    EXPECT_FALSE(steil["Konvergiert"].get<bool>());
    for (const char* feld : {"Ca", "Cw", "Cwp", "Cm", "XUmschlagOben", "XUmschlagUnten"}) EXPECT_TRUE(steil[feld].is_null()) << feld;
    EXPECT_NE(a.Fehler.find("1 von 2 Winkeln nicht konvergiert"), std::string::npos) << a.Fehler;

    const TCliAufruf b = StarteProgramm(VELION_CLI, {"profile", datei, "--alpha", "0", "--re", "1e6", "--modell", "grenzschicht"}, ordner, "text");
    EXPECT_EQ(b.Rueckgabe, 0) << b.Fehler;
    EXPECT_NE(b.Aus.find("XUmschlagOben"), std::string::npos) << b.Aus;
    EXPECT_NE(b.Aus.find("Konvergiert"), std::string::npos) << b.Aus;

    const TCliAufruf c = StarteProgramm(VELION_CLI, {"profile", datei, "--modell", "grenzschicht"}, ordner, "ohne_re");
    EXPECT_EQ(c.Rueckgabe, 2) << c.Fehler;
    EXPECT_NE(c.Fehler.find("--alpha"), std::string::npos) << c.Fehler;
}
