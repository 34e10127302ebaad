// The versions of the vectorised kernels for the instruction sets of the processor give the bits of
// the generic version, at control points and on the segments' own lines and end points.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "common/Host.h"
#include "control/Rechenlauf.h"
#include "evaluation/Gesamtbezugswerte.h"
#include "evaluation/Testflugzeuge.h"
#include "model/TSchalter.h"
#include "solver/Schnellkerne.h"

namespace {

bool Bitgleich(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

TEST(Schnellkerne, EveryVersionGivesTheBitsOfTheGenericOne)
{
    auto szene = testflugzeuge::SymmetrischesFlugzeug();
    szene->Flugzeug->Anstellwinkel = 3.0L;
    szene->Flugzeug->Schiebewinkel = 2.0L;
    GesamtmasseBerechnen(*szene->Flugzeug);
    THost host;
    ASSERT_EQ(Rechenlauf(*szene, TSchalter{}, TRechenoptionen{}, host), 0);

    // Every segment of the lattice with its circulation; as points the control points and the
    // start, end and midpoint of every segment (where the kernels must give their zeros).
    TSegmentfeld feld;
    std::vector<TPunktD> punkte, normalen;
    const auto segment = [&](const TWirbel& w) {
        feld.Anhaengen(w);
        punkte.push_back(PunktD(w.Anfang));
        punkte.push_back(PunktD(w.Ende));
        punkte.push_back(PunktD(Vektorskalierung(0.5L, Vektorsumme(w.Anfang, w.Ende))));
    };
    for (const TPAN* p : szene->Panelliste) {
        segment(p->GebundenerWirbel);
        for (const TWirbel& w : p->WirbelLinks) segment(w);
        for (const TWirbel& w : p->WirbelRechts) segment(w);
        punkte.push_back(PunktD(p->Aufpunkt));
    }
    for (std::size_t i = 0; i < punkte.size(); ++i)
        normalen.push_back(PunktD(szene->Panelliste[i % szene->Panelliste.size()]->Normale));
    ASSERT_GT(feld.Anzahl(), 100u);

    int geprueft = 0;
    for (const TKernversion v : {TKernversion::AVX2, TKernversion::AVX512}) {
        if (!KernversionVerfuegbar(v)) continue;
        ++geprueft;
        SCOPED_TRACE(v == TKernversion::AVX2 ? "AVX2" : "AVX-512");
        std::vector<double> allgemein(feld.Anzahl()), version(feld.Anzahl());
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            feld.Normalkerne(punkte[i], normalen[i], allgemein.data(), TKernversion::Allgemein);
            feld.Normalkerne(punkte[i], normalen[i], version.data(), v);
            for (std::size_t s = 0; s < feld.Anzahl(); ++s)
                ASSERT_TRUE(Bitgleich(allgemein[s], version[s])) << "point " << i << ", segment " << s;
            const TPunktD a = feld.Geschwindigkeit(punkte[i], TKernversion::Allgemein);
            const TPunktD b = feld.Geschwindigkeit(punkte[i], v);
            ASSERT_TRUE(Bitgleich(a.x, b.x) && Bitgleich(a.y, b.y) && Bitgleich(a.z, b.z)) << "point " << i;
        }
    }
    // The machine this runs on has told which versions it takes; the generic one is always there.
    EXPECT_TRUE(KernversionVerfuegbar(TKernversion::Allgemein));
    EXPECT_TRUE(geprueft == 0 || KernversionVerfuegbar(Kernversion()));
    if (geprueft == 0) GTEST_SKIP() << "the processor runs only the generic version";
}
