// Exact mirror pairing of the horseshoes of a lattice about the x-z plane.
#include "solver/Spiegelsymmetrie.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace {

/// b is a mirrored about the x-z plane, bit for bit (a zero of either sign mirrors to both).
bool Gespiegelt(const T3Vektor& a, const T3Vektor& b) { return b.x == a.x && b.y == -a.y && b.z == a.z; }

bool Endlich(const T3Vektor& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// The four corners of b are those of a mirrored: left and right swapped for a panel that runs the
/// other way round (vorzeichen +1), kept for one in the plane of symmetry that the mirror leaves as it is.
bool EckenGespiegelt(const TPAN& a, const TPAN& b, int vorzeichen)
{
    if (vorzeichen < 0)
        return Gespiegelt(a.EckeVorneLinks, b.EckeVorneLinks) && Gespiegelt(a.EckeVorneRechts, b.EckeVorneRechts) &&
               Gespiegelt(a.EckeHintenLinks, b.EckeHintenLinks) && Gespiegelt(a.EckeHintenRechts, b.EckeHintenRechts);
    return Gespiegelt(a.EckeVorneLinks, b.EckeVorneRechts) && Gespiegelt(a.EckeVorneRechts, b.EckeVorneLinks) &&
           Gespiegelt(a.EckeHintenLinks, b.EckeHintenRechts) && Gespiegelt(a.EckeHintenRechts, b.EckeHintenLinks);
}

/// The segments of one leg in the order the assembly sums them.
void Bein(const TSeitenlinien& s, std::int32_t slot, bool ausLinks, std::vector<const TWirbel*>& bein)
{
    bein.clear();
    for (std::int32_t k = slot; k >= 0; k = s.naechster[static_cast<std::size_t>(k)]) {
        const TPAN* p = s.panels[static_cast<std::size_t>(k)];
        if (p == nullptr) continue;
        for (const TWirbel& w : ausLinks ? p->WirbelLinks : p->WirbelRechts) bein.push_back(&w);
    }
}

/// Every segment of `b` is the mirror image of the segment of `a` at the same place, start to start.
bool BeinGespiegelt(const std::vector<const TWirbel*>& a, const std::vector<const TWirbel*>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (!Gespiegelt(a[k]->Anfang, b[k]->Anfang) || !Gespiegelt(a[k]->Ende, b[k]->Ende)) return false;
    return true;
}

}  // namespace

TSpiegelung Spiegelpartner(std::span<TPAN* const> panelliste, const TSeitenlinien& s, bool mitZirkulation)
{
    const std::size_t n = panelliste.size();
    if (n == 0 || s.linkesBein.size() != n) return {};
    using TSchluessel = std::tuple<Extended, Extended, Extended>;
    std::map<TSchluessel, std::int32_t> nachAufpunkt;
    for (std::size_t j = 0; j < n; ++j) {
        const TPAN& p = *panelliste[j];
        if (p.Tabelle == nullptr || !Endlich(p.Aufpunkt)) return {};
        // Two control points in one place: no pairing is unique (and the system is singular anyway).
        if (!nachAufpunkt.emplace(TSchluessel{p.Aufpunkt.x, p.Aufpunkt.y, p.Aufpunkt.z}, static_cast<std::int32_t>(j)).second) return {};
    }

    TSpiegelung sp;
    sp.partner.resize(n);
    sp.vorzeichen.resize(n);
    sp.normalensinn.resize(n);
    std::vector<const TWirbel*> linksA, rechtsA, linksB, rechtsB;
    for (std::size_t j = 0; j < n; ++j) {
        const TPAN& a = *panelliste[j];
        const auto gefunden = nachAufpunkt.find(TSchluessel{a.Aufpunkt.x, -a.Aufpunkt.y, a.Aufpunkt.z});
        if (gefunden == nachAufpunkt.end()) return {};
        const std::size_t m = static_cast<std::size_t>(gefunden->second);
        const TPAN& b = *panelliste[m];

        // The normal follows from the corners, each panel's in its own order of operations, so
        // the partner's may differ from the mirrored one in the last bits; its sense decides.
        const T3Vektor bild{a.Normale.x, -a.Normale.y, a.Normale.z};
        const Extended sinn = Skalarprodukt3D(bild, b.Normale);
        if (!(std::fabs(sinn) > 0.5L)) return {};
        sp.normalensinn[j] = sinn > 0.0L ? 1 : -1;
        const Extended t = sp.normalensinn[j];
        if (std::fabs(bild.x - t * b.Normale.x) + std::fabs(bild.y - t * b.Normale.y) + std::fabs(bild.z - t * b.Normale.z) > 1e-15L)
            return {};

        // A horseshoe's mirror image runs the other way round; when the partner runs that way it
        // carries the same circulation, when it runs like the image itself the opposite one.
        const TWirbel& ga = a.GebundenerWirbel;
        const TWirbel& gb = b.GebundenerWirbel;
        if (Gespiegelt(ga.Anfang, gb.Ende) && Gespiegelt(ga.Ende, gb.Anfang))
            sp.vorzeichen[j] = 1;
        else if (Gespiegelt(ga.Anfang, gb.Anfang) && Gespiegelt(ga.Ende, gb.Ende))
            sp.vorzeichen[j] = -1;
        else
            return {};
        if (!EckenGespiegelt(a, b, sp.vorzeichen[j])) return {};

        Bein(s, s.linkesBein[j], true, linksA);
        Bein(s, s.rechtesBein[j], s.rechtsAusLinks[j] != 0, rechtsA);
        Bein(s, s.linkesBein[m], true, linksB);
        Bein(s, s.rechtesBein[m], s.rechtsAusLinks[m] != 0, rechtsB);
        // Turned round, the left leg becomes the right one.
        const bool beine = sp.vorzeichen[j] > 0 ? BeinGespiegelt(linksA, rechtsB) && BeinGespiegelt(rechtsA, linksB)
                                                : BeinGespiegelt(linksA, linksB) && BeinGespiegelt(rechtsA, rechtsB);
        if (!beine) return {};
        if (mitZirkulation) {
            // The image of a segment in the field that is its own mirror image carries the
            // opposite circulation along the mirrored direction.
            const bool gebunden = sp.vorzeichen[j] > 0 ? gb.Zirkulation == ga.Zirkulation : gb.Zirkulation == -ga.Zirkulation;
            const auto gegen = [](const std::vector<const TWirbel*>& x, const std::vector<const TWirbel*>& y) {
                for (std::size_t k = 0; k < x.size(); ++k)
                    if (y[k]->Zirkulation != -x[k]->Zirkulation) return false;
                return true;
            };
            const bool seiten = sp.vorzeichen[j] > 0 ? gegen(linksA, rechtsB) && gegen(rechtsA, linksB)
                                                     : gegen(linksA, linksB) && gegen(rechtsA, rechtsB);
            if (!gebunden || !seiten) return {};
        }
        sp.partner[j] = static_cast<std::int32_t>(m);
    }
    // The pairing must be mutual with one sense per pair.
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t m = static_cast<std::size_t>(sp.partner[j]);
        if (static_cast<std::size_t>(sp.partner[m]) != j || sp.vorzeichen[m] != sp.vorzeichen[j] ||
            sp.normalensinn[m] != sp.normalensinn[j])
            return {};
    }
    return sp;
}

bool AnstroemungSymmetrisch(const T3Vektor& anstroemrichtung, const TDrehung& drehung)
{
    // No sideslip, and a rotation (if any) about the lateral axis alone: then the onset at a
    // mirrored point is the mirrored onset, whatever point the rotation turns about.
    if (anstroemrichtung.y != 0.0L) return false;
    return !drehung.Aktiv || (drehung.OmegaProV.x == 0.0L && drehung.OmegaProV.z == 0.0L);
}

std::vector<std::int32_t> SymmetrischesWirbelfeld(std::span<TPAN* const> panels)
{
    const TSeitenlinien s = Seitenlinien(panels);
    // Every segment of the lattice lies on a leg of the horseshoe of the panel whose list holds it.
    TSpiegelung sp = Spiegelpartner(panels, s, true);
    return std::move(sp.partner);
}
