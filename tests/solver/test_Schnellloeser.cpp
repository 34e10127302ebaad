// The fast solution against the exact one: the same coefficients, the same circulations and the
// same results on every example and test aircraft, with and without wake alignment; its thread
// independence; and a singular system reported as by the exact solver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "common/Host.h"
#include "common/TestHilfe.h"
#include "control/LaufHost.h"
#include "control/Rechenlauf.h"
#include "evaluation/Gesamtbezugswerte.h"
#include "model/TErgebnis.h"
#include "evaluation/Testflugzeuge.h"
#include "geometry/Szenenaufbau.h"
#include "model/TSchalter.h"
#include "solver/Gleichungssystem.h"
#include "solver/Schnellloeser.h"

namespace {

namespace fs = std::filesystem;

/// |a - b| within `relativ` of the larger magnitude, or within 1e-12 for values near zero; with
/// `relativ` 0 the two must be equal.
::testing::AssertionResult Gleich(Extended a, Extended b, Extended relativ, const std::string& was)
{
    // Worked example: relativ 1e-10 with a = 1000 gives grenze 1e-7, so a difference of 5e-8
    // passes. For a = 0, b = 5e-13 the 1e-12 floor applies and it passes. With relativ 0, grenze
    // is 0 and only exact equality passes.
    const Extended grenze = relativ > 0.0L ? std::max(relativ * std::max(std::fabs(a), std::fabs(b)), 1e-12L) : 0.0L;
    // a == b comes first so that equal infinities also pass.
    if (a == b || std::fabs(a - b) <= grenze) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << was << ": " << static_cast<double>(a) << " against "
                                         << static_cast<double>(b) << " (difference "
                                         << static_cast<double>(a - b) << ")";
}

// Holds a factory rather than a scene, because every test needs two independent fresh scenes of
// the same case.
struct TFlugzeugfall {
    std::string name;
    std::function<std::unique_ptr<TSZENE>()> szene;
};

std::unique_ptr<TSZENE> Beispiel(const char* datei)
{
    THost host;
    TSchalter schalter;
    // Loads an example file from the VELION_EXAMPLES directory; host and switches are local to the
    // load.
    auto szene = SzeneLadenUndAufbauen(fs::path(VELION_EXAMPLES) / datei, schalter, host);
    return szene;
}

// Takes the scene by ownership, sets angle of attack and sideslip, and hands it back so it can
// wrap a factory call.
std::unique_ptr<TSZENE> MitWinkeln(std::unique_ptr<TSZENE> szene, Extended alfa, Extended beta)
{
    szene->Flugzeug->Anstellwinkel = alfa;
    szene->Flugzeug->Schiebewinkel = beta;
    return szene;
}

const std::vector<TFlugzeugfall>& Flugzeugfaelle()
{
    // Built once on first call; each lambda builds a new scene every time it runs.
    static const std::vector<TFlugzeugfall> faelle = {
        {"Nurfluegel.vel", [] { return Beispiel("Nurfluegel.vel"); }},
        {"Rechteckfluegel.vel", [] { return Beispiel("Rechteckfluegel.vel"); }},
        {"Segler.vel", [] { return Beispiel("Segler.vel"); }},
        {"Rechteckfluegel", [] { return MitWinkeln(testflugzeuge::Rechteckfluegel(1.0L, 0.2L, 4, 3), 5.0L, 0.0L); }},
        {"RechteckfluegelCosinus",
         [] { return MitWinkeln(testflugzeuge::Rechteckfluegel(2.0L, 0.25L, 5, 8, TVerteilung::Cos), 4.0L, 0.0L); }},
        {"Ellipsenfluegel", [] { return MitWinkeln(testflugzeuge::Ellipsenfluegel(2.0L, 0.3L, 3, 8), 3.0L, 0.0L); }},
        {"SymmetrischesFlugzeug", [] { return MitWinkeln(testflugzeuge::SymmetrischesFlugzeug(), 2.0L, 0.0L); }},
        {"SymmetrischesFlugzeugSchiebend", [] { return MitWinkeln(testflugzeuge::SymmetrischesFlugzeug(), 3.0L, 4.0L); }},
        {"NegativerAnstellwinkel", [] { return MitWinkeln(testflugzeuge::SymmetrischesFlugzeug(), -6.0L, 0.0L); }},
    };
    return faelle;
}

// einzel and komplett map onto the two wake-correction switches in Rechne. Entry 0 is no
// alignment, 1 is complete, 2 is single.
struct TNachlauf {
    const char* name;
    bool einzel;
    bool komplett;
};

const TNachlauf Nachlaeufe[] = {{"ohneAusrichtung", false, false}, {"komplett", false, true}, {"einzeln", true, false}};

void Rechne(TSZENE& szene, const TNachlauf& nachlauf, TLoesungsverfahren verfahren, int threads)
{
    TSchalter schalter;
    schalter.Nachlaufkorrektur = nachlauf.einzel;
    schalter.NachlaufkorrekturKomplett = nachlauf.komplett;
    TRechenoptionen o;
    o.Loeser.Verfahren = verfahren;
    o.Loeser.Prozessorzahl = threads;
    // Multithreading is only switched on above one thread.
    o.Loeser.Multithread = threads > 1;
    GesamtmasseBerechnen(*szene.Flugzeug);
    THost host;
    // An ASSERT in a void helper only ends the helper, so callers wrap Rechne in
    // ASSERT_NO_FATAL_FAILURE to stop the test.
    ASSERT_EQ(Rechenlauf(szene, schalter, o, host), 0);
    ASSERT_TRUE(host.Flags.ErgebnisseGueltig);
}

/// Every aircraft and surface coefficient within `beiwerte`, every strip value and bound
/// circulation within `streifen`, relative.
void Vergleiche(const TSZENE& a, const TSZENE& b, Extended beiwerte, Extended streifen)
{
    const TFLUGZEUG& x = *a.Flugzeug;
    const TFLUGZEUG& y = *b.Flugzeug;
    // Member pointers let one loop compare every aircraft value with the same tolerance and name
    // it in the failure message.
    const std::pair<const char*, Extended TFLUGZEUG::*> flugzeug[] = {
        {"AuslegungsCa", &TFLUGZEUG::AuslegungsCa},
        {"CS", &TFLUGZEUG::CS},
        {"CWi", &TFLUGZEUG::CWi},
        {"FlugGeschwindigkeit", &TFLUGZEUG::FlugGeschwindigkeit},
        {"SchwerpunktX", &TFLUGZEUG::SchwerpunktX},
        {"AuftriebspunktY", &TFLUGZEUG::AuftriebspunktY},
        {"WiderstandspunktY", &TFLUGZEUG::WiderstandspunktY},
        {"WiderstandspunktZ", &TFLUGZEUG::WiderstandspunktZ},
        {"SeitenkraftpunktX", &TFLUGZEUG::SeitenkraftpunktX},
        {"SeitenkraftpunktZ", &TFLUGZEUG::SeitenkraftpunktZ},
        {"CmxNullpunkt", &TFLUGZEUG::CmxNullpunkt},
        {"CmyNullpunkt", &TFLUGZEUG::CmyNullpunkt},
        {"CmzNullpunkt", &TFLUGZEUG::CmzNullpunkt},
        {"Cmx", &TFLUGZEUG::Cmx},
        {"Cmy", &TFLUGZEUG::Cmy},
        {"Cmz", &TFLUGZEUG::Cmz},
    };
    for (const auto& [name, feld] : flugzeug) EXPECT_TRUE(Gleich(x.*feld, y.*feld, beiwerte, name));

    ASSERT_EQ(x.Flaechen.Count(), y.Flaechen.Count());
    const std::pair<const char*, Extended TFLAECHE::*> flaeche[] = {
        {"CA", &TFLAECHE::CA},     {"CS", &TFLAECHE::CS},
        {"CWi", &TFLAECHE::CWi},   {"Cwi", &TFLAECHE::Cwi},
        {"CwiElliptisch", &TFLAECHE::CwiElliptisch}, {"CwiVerhaeltnis", &TFLAECHE::CwiVerhaeltnis},
    };
    for (int f = 0; f < x.Flaechen.Count(); ++f) {
        const TFLAECHE& fx = *x.Flaechen.Get(f);
        const TFLAECHE& fy = *y.Flaechen.Get(f);
        const std::string fl = "Fläche " + std::to_string(f) + " ";
        for (const auto& [name, feld] : flaeche) EXPECT_TRUE(Gleich(fx.*feld, fy.*feld, beiwerte, fl + name));
        ASSERT_EQ(fx.Panelraster.RowCount(), fy.Panelraster.RowCount());
        for (int j = 0; j < fx.Panelraster.RowCount(); ++j) {
            for (int slot = 0; slot < ErgebnisSlotAnzahl; ++slot) {
                const TErgebnis* ex = fx.Ergebnisraster.Get(j, slot);
                const TErgebnis* ey = fy.Ergebnisraster.Get(j, slot);
                // A result slot must be empty in both scenes or filled in both; only filled ones
                // are compared.
                ASSERT_EQ(ex == nullptr, ey == nullptr);
                if (ex == nullptr) continue;
                const std::string was = fl + "Streifen " + std::to_string(j) + " Slot " + std::to_string(slot);
                EXPECT_TRUE(Gleich(ex->Wert, ey->Wert, streifen, was));
                // Each component of the result's vector and point is compared separately.
                for (const auto v : {&T3Vektor::x, &T3Vektor::y, &T3Vektor::z}) {
                    EXPECT_TRUE(Gleich(ex->Vektor.*v, ey->Vektor.*v, streifen, was + " Vektor"));
                    EXPECT_TRUE(Gleich(ex->Punkt.*v, ey->Punkt.*v, streifen, was + " Punkt"));
                }
            }
            // The bound circulation of every panel in the strip is compared with the strip
            // tolerance.
            for (int k = 0; k < fx.Panelraster.Count(j); ++k)
                EXPECT_TRUE(Gleich(fx.Panelraster.Get(j, k)->GebundenerWirbel.Zirkulation,
                                   fy.Panelraster.Get(j, k)->GebundenerWirbel.Zirkulation, streifen,
                                   fl + "Zirkulation " + std::to_string(j) + "/" + std::to_string(k)));
        }
    }
}

}  // namespace

TEST(Schnellloeser, AgreesWithTheExactMethodOnEveryAircraft)
{
    // 9 aircraft times 3 wake modes give 27 pairs of runs.
    for (const TFlugzeugfall& fall : Flugzeugfaelle())
        for (const TNachlauf& nachlauf : Nachlaeufe) {
            SCOPED_TRACE(fall.name + " " + nachlauf.name);
            auto genau = fall.szene();
            auto schnell = fall.szene();
            ASSERT_NO_FATAL_FAILURE(Rechne(*genau, nachlauf, TLoesungsverfahren::Genau, 2));
            ASSERT_NO_FATAL_FAILURE(Rechne(*schnell, nachlauf, TLoesungsverfahren::Schnell, 2));
            // Coefficients to 1e-10, strip values and circulations to 1e-9.
            Vergleiche(*schnell, *genau, 1e-10L, 1e-9L);
        }
}

TEST(Schnellloeser, ThreadCountChangesTheFastResultOnlyInTheLastDigits)
{
    // The exact method is bit-identical across thread counts; the fast one to 1e-13.
    for (const TLoesungsverfahren verfahren : {TLoesungsverfahren::Genau, TLoesungsverfahren::Schnell}) {
        SCOPED_TRACE(verfahren == TLoesungsverfahren::Genau ? "genau" : "schnell");
        auto eins = testflugzeuge::SymmetrischesFlugzeug();
        auto zwei = testflugzeuge::SymmetrischesFlugzeug();
        ASSERT_NO_FATAL_FAILURE(Rechne(*eins, Nachlaeufe[1], verfahren, 1));
        ASSERT_NO_FATAL_FAILURE(Rechne(*zwei, Nachlaeufe[1], verfahren, 2));
        // A tolerance of 0 demands exact equality for the exact method.
        Vergleiche(*zwei, *eins, verfahren == TLoesungsverfahren::Genau ? 0.0L : 1e-13L,
                   verfahren == TLoesungsverfahren::Genau ? 0.0L : 1e-13L);
    }
}

TEST(Schnellloeser, CoefficientsAreTheExactOnesToDoublePrecision)
{
    auto szene = MitWinkeln(testflugzeuge::SymmetrischesFlugzeug(), 3.0L, 2.0L);
    // A full run comes first; both systems are then built on the panels it leaves.
    ASSERT_NO_FATAL_FAILURE(Rechne(*szene, Nachlaeufe[1], TLoesungsverfahren::Genau, 1));
    THost host;
    TGleichungssystem genau(szene->Panelliste, szene->Flugzeug->Anstroemrichtung);
    genau.Leeren();
    ASSERT_TRUE(BaueSystem(genau, host));
    TSchnellesSystem schnell(szene->Panelliste, szene->Flugzeug->Anstroemrichtung);
    TLoeserEinstellungen e;
    e.Prozessorzahl = 2;
    ASSERT_TRUE(Aufbauen(schnell, host, e));
    const int n = genau.N();
    ASSERT_EQ(schnell.N(), n);
    for (int i = 0; i < n; ++i) {
        const std::span<const Extended> zeile = genau.Zeile(i);
        Extended groesster = 0.0L;
        for (int j = 0; j < n; ++j) groesster = std::max(groesster, std::fabs(zeile[static_cast<std::size_t>(j)]));
        for (int j = 0; j < n; ++j)
            ASSERT_LE(std::fabs(schnell.Koeffizient(i, j) - zeile[static_cast<std::size_t>(j)]), 1e-14L * groesster)
                << "row " << i << ", column " << j;
        // The right side must match exactly, unlike the coefficients.
        EXPECT_EQ(schnell.RechteSeite(i), zeile[static_cast<std::size_t>(n)]) << "row " << i;
    }
}

TEST(Schnellloeser, RefinementReachesTheExtendedResidual)
{
    // The correction of the last step is at the level of Extended rounding, far below what a
    // plain double solution leaves.
    auto szene = MitWinkeln(testflugzeuge::Rechteckfluegel(2.0L, 0.25L, 6, 10, TVerteilung::Cos), 5.0L, 0.0L);
    ASSERT_NO_FATAL_FAILURE(Rechne(*szene, Nachlaeufe[0], TLoesungsverfahren::Genau, 1));
    THost host;
    TSchnellesSystem schnell(szene->Panelliste, szene->Flugzeug->Anstroemrichtung);
    ASSERT_TRUE(Aufbauen(schnell, host, TLoeserEinstellungen{}));
    // Loesen writes the circulations into the panels; the residual loop reads them back from
    // there.
    ASSERT_EQ(schnell.Loesen(host, 1), TLoesung::Geloest);
    EXPECT_GE(schnell.Verfeinerungsschritte(), 1);
    const int n = schnell.N();
    Extended groesstesResiduum = 0.0L;
    Extended groessteRechteSeite = 0.0L;
    for (int i = 0; i < n; ++i) {
        Extended r = schnell.RechteSeite(i);
        for (int j = 0; j < n; ++j)
            r -= static_cast<Extended>(schnell.Koeffizient(i, j)) * schnell.Panel(j).GebundenerWirbel.Zirkulation;
        groesstesResiduum = std::max(groesstesResiduum, std::fabs(r));
        groessteRechteSeite = std::max(groessteRechteSeite, std::fabs(schnell.RechteSeite(i)));
    }
    // 1e-17 relative to the largest right side, below what a double solution reaches.
    EXPECT_LT(groesstesResiduum, 1e-17L * groessteRechteSeite);
}

TEST(Schnellloeser, SingularSystemIsReportedWithoutCirculations)
{
    auto szene = testflugzeuge::DoppelterFluegel();
    TLaufHost host;
    TRechenoptionen o;
    o.Loeser.Verfahren = TLoesungsverfahren::Schnell;
    // The run returns the error code itself.
    EXPECT_EQ(Rechenlauf(*szene, TSchalter{}, o, host), FehlertextSystemNichtLoesbar);
    // Exactly one error text is reported, and it is that code.
    EXPECT_EQ(host.Fehlertexte, std::vector<int>{FehlertextSystemNichtLoesbar});
    EXPECT_FALSE(host.Flags.ErgebnisseGueltig);
    for (const TPAN* p : szene->Panelliste) EXPECT_EQ(p->GebundenerWirbel.Zirkulation, 100000.0L);
}

TEST(Schnellloeser, SinglePrecisionFactorsCarryEveryAircraft)
{
    // Large systems take the single-precision factors; here every aircraft is made to. The
    // refinement takes their solution to that of the exact method.
    for (const TFlugzeugfall& fall : Flugzeugfaelle()) {
        SCOPED_TRACE(fall.name);
        auto szene = fall.szene();
        auto genau = fall.szene();
        ASSERT_NO_FATAL_FAILURE(Rechne(*genau, Nachlaeufe[0], TLoesungsverfahren::Genau, 1));
        ASSERT_NO_FATAL_FAILURE(Rechne(*szene, Nachlaeufe[0], TLoesungsverfahren::Schnell, 1));
        THost host;
        TSchnellesSystem schnell(szene->Panelliste, szene->Flugzeug->Anstroemrichtung);
        // Forces the single-precision factors, which otherwise only large systems take.
        schnell.EinfachZerlegen(true);
        ASSERT_TRUE(Aufbauen(schnell, host, TLoeserEinstellungen{}));
        ASSERT_EQ(schnell.Loesen(host, 1), TLoesung::Geloest);
        EXPECT_TRUE(schnell.Einfachzerlegung());
        // At least two refinement steps are needed to lift the single-precision solution.
        EXPECT_GE(schnell.Verfeinerungsschritte(), 2);
        Extended groesster = 0.0L;
        for (const TPAN* p : genau->Panelliste) groesster = std::max(groesster, std::fabs(p->GebundenerWirbel.Zirkulation));
        // Compared to 1e-12 of the largest exact circulation; the circulations read here are those
        // written by this forced solve.
        for (std::size_t i = 0; i < szene->Panelliste.size(); ++i)
            ASSERT_LE(std::fabs(szene->Panelliste[i]->GebundenerWirbel.Zirkulation - genau->Panelliste[i]->GebundenerWirbel.Zirkulation),
                      1e-12L * groesster)
                << "panel " << i;
    }
}

TEST(Schnellloeser, IllConditionedSystemFallsBackToTheDoubleFactors)
{
    // Two wings ten micrometres apart: the system is nearly singular, beyond what single
    // precision resolves, yet the double factors with Extended residuals still solve it (to what
    // the coefficients rounded to double leave of the condition).
    const auto szene = [] {
        auto s = testflugzeuge::Rechteckfluegel(1.0L, 0.2L, 2, 3);
        auto zweiter = testflugzeuge::Rechteckflaeche(1.0L, 0.2L, 2, 3, TVerteilung::Linear);
        // The second surface sits only 1e-5 above the first.
        zweiter->Position.z = 1e-5L;
        testflugzeuge::Hinzufuegen(*s, std::move(zweiter));
        s->Flugzeug->Anstellwinkel = 4.0L;
        return s;
    };
    auto schnell = szene();
    auto genau = szene();
    ASSERT_NO_FATAL_FAILURE(Rechne(*genau, Nachlaeufe[0], TLoesungsverfahren::Genau, 1));
    ASSERT_NO_FATAL_FAILURE(Rechne(*schnell, Nachlaeufe[0], TLoesungsverfahren::Schnell, 1));
    THost host;
    TSchnellesSystem system(schnell->Panelliste, schnell->Flugzeug->Anstroemrichtung);
    system.EinfachZerlegen(true);
    ASSERT_TRUE(Aufbauen(system, host, TLoeserEinstellungen{}));
    ASSERT_EQ(system.Loesen(host, 1), TLoesung::Geloest);
    // Single factors were requested but are no longer in use after solving, so the solver fell
    // back to the double factors.
    EXPECT_FALSE(system.Einfachzerlegung());
    Extended groesster = 0.0L;
    for (const TPAN* p : genau->Panelliste) groesster = std::max(groesster, std::fabs(p->GebundenerWirbel.Zirkulation));
    for (std::size_t i = 0; i < genau->Panelliste.size(); ++i)
        EXPECT_LE(std::fabs(schnell->Panelliste[i]->GebundenerWirbel.Zirkulation - genau->Panelliste[i]->GebundenerWirbel.Zirkulation),
                  1e-7L * groesster)
            << "panel " << i;
}
