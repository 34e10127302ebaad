// The half system of a mirror-symmetric aircraft: taken exactly when lattice and onset are
// symmetric, giving the circulations of the full system; anything asymmetric takes the full one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/Host.h"
#include "control/Rechenlauf.h"
#include "evaluation/Gesamtbezugswerte.h"
#include "evaluation/Testflugzeuge.h"
#include "geometry/Flugzustand.h"
#include "geometry/Szenenaufbau.h"
#include "model/TSchalter.h"
#include "solver/Schnellloeser.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<TSZENE> Beispiel(const char* datei)
{
    THost host;
    TSchalter schalter;
    return SzeneLadenUndAufbauen(fs::path(VELION_EXAMPLES) / datei, schalter, host);
}

/// Runs once by the fast method, so that the lattice, its wake and the Panelliste stand as a run
/// leaves them (after wake alignment with `ausrichten`).
void Bauen(TSZENE& szene, bool ausrichten = false)
{
    TSchalter schalter;
    schalter.NachlaufkorrekturKomplett = ausrichten;
    TRechenoptionen o;
    o.Loeser.Prozessorzahl = 2;
    GesamtmasseBerechnen(*szene.Flugzeug);
    THost host;
    ASSERT_EQ(Rechenlauf(szene, schalter, o, host), 0);
}

/// The circulations a fast system leaves in the lattice, with or without the use of symmetry.
std::vector<Extended> Zirkulationen(TSZENE& szene, bool symmetrie, bool& halb, const TDrehung& drehung = {})
{
    THost host;
    TSchnellesSystem system(szene.Panelliste, szene.Flugzeug->Anstroemrichtung, drehung, symmetrie);
    halb = system.Halbsystem();
    TLoeserEinstellungen e;
    e.Prozessorzahl = 2;
    EXPECT_TRUE(Aufbauen(system, host, e));
    EXPECT_EQ(system.Loesen(host, 2), TLoesung::Geloest);
    std::vector<Extended> g;
    for (const TPAN* p : szene.Panelliste) g.push_back(p->GebundenerWirbel.Zirkulation);
    return g;
}

/// Largest difference relative to the largest circulation.
Extended Abweichung(const std::vector<Extended>& a, const std::vector<Extended>& b)
{
    EXPECT_EQ(a.size(), b.size());
    Extended groesste = 0.0L, diff = 0.0L;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        groesste = std::max(groesste, std::fabs(b[i]));
        diff = std::max(diff, std::fabs(a[i] - b[i]));
    }
    return groesste > 0.0L ? diff / groesste : diff;
}

struct TSymmetriefall {
    std::string name;
    std::function<std::unique_ptr<TSZENE>()> szene;
    bool halb;  ///< the half system is expected
    bool ausrichten = false;
};

std::unique_ptr<TSZENE> Geaendert(std::unique_ptr<TSZENE> szene, const std::function<void(TFLUGZEUG&)>& aenderung)
{
    aenderung(*szene->Flugzeug);
    // The surfaces take the changed inputs into their sections; the run builds the lattice.
    THost host;
    for (int i = 0; i < szene->Flugzeug->Flaechen.Count(); ++i) BaueFlaeche(*szene->Flugzeug->Flaechen.Get(i), host);
    return szene;
}

std::unique_ptr<TSZENE> Rechteck() { return testflugzeuge::Rechteckfluegel(1.2L, 0.15L, 4, 5); }

const std::vector<TSymmetriefall>& Faelle()
{
    static const std::vector<TSymmetriefall> faelle = {
        {"Nurfluegel", [] { return Beispiel("Nurfluegel.vel"); }, true},
        {"Rechteckfluegel", [] { return Beispiel("Rechteckfluegel.vel"); }, true},
        {"Segler", [] { return Beispiel("Segler.vel"); }, true},
        {"FinOnTheCentreLine",
         [] { return Geaendert(testflugzeuge::SymmetrischesFlugzeug(), [](TFLUGZEUG& f) { f.Anstellwinkel = 3.0L; }); }, true},
        {"BothFlapsDown", [] {
             return Geaendert(Rechteck(), [](TFLUGZEUG& f) {
                 for (int i = 0; i < 2; ++i) {
                     f.Flaechen.Get(0)->Segmente.Get(i)->KlappentiefeLinks = 25.0L;
                     f.Flaechen.Get(0)->Segmente.Get(i)->KlappentiefeRechts = 25.0L;
                     f.Flaechen.Get(0)->Segmente.Get(i)->Klappenausschlag = 6.0L;
                 }
                 f.Anstellwinkel = 2.0L;
             });
         }, true},
        {"Aileron", [] {
             return Geaendert(Rechteck(), [](TFLUGZEUG& f) {
                 for (int i = 0; i < 2; ++i) {
                     f.Flaechen.Get(0)->Segmente.Get(i)->KlappentiefeLinks = 25.0L;
                     f.Flaechen.Get(0)->Segmente.Get(i)->KlappentiefeRechts = 25.0L;
                     f.Flaechen.Get(0)->Segmente.Get(i)->Klappenausschlag = i == 0 ? 6.0L : -6.0L;
                 }
                 f.Anstellwinkel = 2.0L;
             });
         }, false},
        {"Sideslip", [] {
             return Geaendert(Beispiel("Segler.vel"), [](TFLUGZEUG& f) { f.Schiebewinkel = 5.0L; });
         }, false},
        {"FinOffTheCentreLine", [] {
             return Geaendert(testflugzeuge::SymmetrischesFlugzeug(), [](TFLUGZEUG& f) {
                 f.Anstellwinkel = 3.0L;
                 f.Flaechen.Get(f.Flaechen.Count() - 1)->Position.y = 0.05L;
             });
         }, false},
        {"OneSideFinerPanels", [] {
             return Geaendert(Rechteck(), [](TFLUGZEUG& f) {
                 f.Flaechen.Get(0)->Segmente.Get(0)->AnzahlPanelsY = 6;
                 f.Anstellwinkel = 2.0L;
             });
         }, false},
        // The alignment sums the velocities at mirrored wake points in the same order over
        // mirrored segments, so the wake is symmetric only to rounding: the full system.
        {"WakeAlignedByTheRun",
         [] { return Geaendert(Rechteck(), [](TFLUGZEUG& f) { f.Anstellwinkel = 5.0L; }); }, false, true},
    };
    return faelle;
}

}  // namespace

TEST(Spiegelsymmetrie, HalfSystemWhereSymmetricEqualsTheFullOne)
{
    for (const TSymmetriefall& fall : Faelle()) {
        SCOPED_TRACE(fall.name);
        auto szene = fall.szene();
        ASSERT_NO_FATAL_FAILURE(Bauen(*szene, fall.ausrichten));
        bool halb = false, voll = true;
        const std::vector<Extended> mitSymmetrie = Zirkulationen(*szene, true, halb);
        const std::vector<Extended> ohne = Zirkulationen(*szene, false, voll);
        EXPECT_FALSE(voll);
        EXPECT_EQ(halb, fall.halb);
        EXPECT_LE(Abweichung(mitSymmetrie, ohne), 1e-12L);
    }
}

TEST(Spiegelsymmetrie, RatesThatBreakTheSymmetryTurnTheHalfSystemIntoTheFullOne)
{
    auto szene = testflugzeuge::SymmetrischesFlugzeug();
    szene->Flugzeug->Anstellwinkel = 3.0L;
    ASSERT_NO_FATAL_FAILURE(Bauen(*szene));
    const TFLUGZEUG& f = *szene->Flugzeug;
    struct TRate {
        const char* name;
        TDrehraten raten;
        bool halb;
    };
    const TRate faelle[] = {{"pitch", {0.0L, 0.05L, 0.0L}, true}, {"roll", {0.05L, 0.0L, 0.0L}, false}, {"yaw", {0.0L, 0.0L, 0.05L}, false}};
    for (const TRate& r : faelle) {
        SCOPED_TRACE(r.name);
        THost host;
        TSchnellesSystem system(szene->Panelliste, f.Anstroemrichtung);
        ASSERT_TRUE(system.Halbsystem());
        ASSERT_TRUE(Aufbauen(system, host, TLoeserEinstellungen{}));
        ASSERT_EQ(system.Loesen(host, 2), TLoesung::Geloest);
        const TDrehung drehung = Drehung(r.raten, f.Anstellwinkel, 1.0L, 0.2L, {0.1L, 0.0L, 0.0L});
        system.RechteSeitenSetzen(f.Anstroemrichtung, drehung);
        EXPECT_EQ(system.Halbsystem(), r.halb);
        ASSERT_EQ(system.Nachloesen(host, 2), TLoesung::Geloest);
        std::vector<Extended> nachgeloest;
        for (const TPAN* p : szene->Panelliste) nachgeloest.push_back(p->GebundenerWirbel.Zirkulation);
        bool halb = true;
        const std::vector<Extended> voll = Zirkulationen(*szene, false, halb, drehung);
        EXPECT_LE(Abweichung(nachgeloest, voll), 1e-12L);
    }
}

TEST(Spiegelsymmetrie, VortexFieldIsSymmetricOnlyWithTheCirculationsOfASymmetricFlow)
{
    // After a symmetric solution every segment's image carries the mirrored circulation; after a
    // solution in sideslip the lattice is the same but the circulations are not.
    struct TFall {
        const char* name;
        Extended schiebewinkel;
        bool symmetrisch;
    };
    for (const TFall& fall : {TFall{"straight", 0.0L, true}, TFall{"sideslip", 5.0L, false}}) {
        SCOPED_TRACE(fall.name);
        auto szene = testflugzeuge::SymmetrischesFlugzeug();
        szene->Flugzeug->Anstellwinkel = 3.0L;
        szene->Flugzeug->Schiebewinkel = fall.schiebewinkel;
        ASSERT_NO_FATAL_FAILURE(Bauen(*szene));
        const std::vector<std::int32_t> bild = SymmetrischesWirbelfeld(szene->Panelliste);
        EXPECT_EQ(!bild.empty(), fall.symmetrisch);
        for (std::size_t i = 0; i < bild.size(); ++i) {
            const TPAN& p = *szene->Panelliste[i];
            const TPAN& q = *szene->Panelliste[static_cast<std::size_t>(bild[i])];
            EXPECT_EQ(q.Aufpunkt.y, -p.Aufpunkt.y);
        }
    }
}
