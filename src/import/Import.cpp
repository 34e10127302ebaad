// The four import readers: each turns its file into complete surfaces first, then appends them.
#include "import/Import.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/Fehler.h"
#include "common/Host.h"
#include "common/Meldungssprache.h"
#include "common/Textdatei.h"
#include "common/Zahlentext.h"
#include "geometry/Flaechenbau.h"
#include "geometry/Gitterbau.h"
#include "geometry/Szenenaufbau.h"
#include "model/Eingabegrenzen.h"
#include "model/Szenendatei.h"
#include "model/T_Szene.h"
#include "profile/T_Profil.h"

namespace fs = std::filesystem;

namespace {


/// The surfaces of one import step (one wing of a project file, or the whole file otherwise).
using TFlaechengruppe = std::vector<std::unique_ptr<TFLAECHE>>;

// Imports aircraft surfaces from four file formats, chosen by the file extension: scene files, a
// line-based and a tag-based project format, and a flying-wing table file. Each reader builds
// complete surfaces and checks their values against the input limits before anything is added.
// Importieren then checks the panel count of the whole aircraft, builds and appends each surface,
// and closes each group with Importende, which rebuilds the grid, takes a snapshot and redraws.
// Project wings pass through Projektfluegel and Fluegelhaelften, which turn section lists into a
// surface placed on both sides. A flying-wing file yields one surface whose environment values are
// taken only when it becomes the aircraft's first surface.
std::string Gross(std::string text)
{
    // The cast to unsigned char keeps std::toupper defined for bytes above 127, which a plain char
    // may hold as negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// x and z that put imported surfaces behind and above the rearmost existing one.
T3Vektor Platzierungsversatz(const TFLUGZEUG& fz)
{
    T3Vektor d;
    // With no surfaces the vector is returned as constructed.
    if (fz.Flaechen.Count() == 0) return d;
    // A surface moves the offset only when its x lies beyond the current x, which already includes
    // the 0.2 margin: with surfaces at x 1.0 and 1.1 the first sets x = 1.2, and the second, not
    // above 1.2, leaves x and z unchanged.
    Extended x = -10000.0L;
    for (const auto& f : fz.Flaechen)
        if (f->Position.x > x) {
            x = f->Position.x + 0.2L;
            d.z = f->Position.z + 0.1L;
        }
    d.x = x;
    return d;
}

/// Refuses `datei` when `wert` lies outside what input field `feld` takes; `deutsch` and `englisch`
/// name the value ("als Profiltiefe der Wurzel ", " as the chord of the root").
void WertPruefen(const fs::path& datei, TEingabefeld feld, Extended wert, const std::string& deutsch, const char* englisch)
{
    if (!WertZulaessig(feld, wert))
        throw EDatei(datei.string(), 0, RealToText(wert, 0, 5, '.'),
                     DeutscheMeldungen() ? deutsch + Wertebereich(feld) : Wertebereich(feld) + englisch);
}

void PositionPruefen(const fs::path& datei, const T3Vektor& p)
{
    WertPruefen(datei, TEingabefeld::Frei, p.x, "als Position x ", " as the position x");
    WertPruefen(datei, TEingabefeld::Frei, p.y, "als Position y ", " as the position y");
    WertPruefen(datei, TEingabefeld::Frei, p.z, "als Position z ", " as the position z");
}

void ProfilPruefen(const fs::path& datei, const TProfil& p)
{
    for (const TKoordinate& k : p.Punkte()) {
        WertPruefen(datei, TEingabefeld::Frei, k.X, "als Profilkoordinate x ", " as a profile coordinate x");
        WertPruefen(datei, TEingabefeld::Frei, k.Z, "als Profilkoordinate z ", " as a profile coordinate z");
    }
}

/// Refuses `datei` when a value of an imported surface lies outside what its input field takes: the
/// scene file would keep it, and its reader would refuse the whole file.
void FlaecheGueltig(const fs::path& datei, const TFLAECHE& f)
{
    // Binds datei, so each check below names only the field, the value and the two wordings.
    const auto pruefen = [&](TEingabefeld feld, Extended wert, const std::string& deutsch, const char* englisch) {
        WertPruefen(datei, feld, wert, deutsch, englisch);
    };
    PositionPruefen(datei, f.Position);
    pruefen(TEingabefeld::Profiltiefe, f.Profiltiefe, "als Profiltiefe der Wurzel ", " as the chord of the root");
    pruefen(TEingabefeld::Verwindungswinkel, f.Verwindungswinkel, "als Verwindungswinkel der Wurzel ", " as the twist of the root");
    pruefen(TEingabefeld::Masse, f.Masse, "als Masse ", " as the mass");
    pruefen(TEingabefeld::Frei, f.Zirkulationsvorgabe, "als Gamma-Vorgabe ", " as the prescribed Gamma");
    ProfilPruefen(datei, *f.Wurzelprofil);
    for (const auto& seg : f.Segmente) {
        pruefen(TEingabefeld::Profiltiefe, seg->Profiltiefe, "als Profiltiefe eines Schnitts ", " as the chord of a section");
        pruefen(TEingabefeld::Segmentbreite, seg->Segmentbreite, "als Segmentbreite ", " as a segment width");
        pruefen(TEingabefeld::Verwindungswinkel, seg->Verwindungswinkel, "als Verwindungswinkel eines Schnitts ", " as the twist of a section");
        // The sweep angle is checked against the limits of the Einstellwinkel field.
        pruefen(TEingabefeld::Einstellwinkel, seg->Pfeilwinkel, "als Pfeilwinkel ", " as a sweep angle");
        pruefen(TEingabefeld::KlappentiefeLinks, seg->KlappentiefeLinks, "als linke Klappentiefe in % ", " as the left flap depth in %");
        pruefen(TEingabefeld::KlappentiefeRechts, seg->KlappentiefeRechts, "als rechte Klappentiefe in % ", " as the right flap depth in %");
        pruefen(TEingabefeld::Klappenausschlag, seg->Klappenausschlag, "als Klappenausschlag ", " as a flap angle");
        ProfilPruefen(datei, *seg->Segmentprofil);
    }
}

/// A wing of a project file as a surface: the root section and its segments, all with the default
/// profile and the automatic spanwise panel count. Refused before anything is built when a value
/// lies outside the input limits or the panels would not fit into the memory.
std::unique_ptr<TFLAECHE> Projektfluegel(const fs::path& datei, Extended wurzeltiefe, const std::vector<Extended>& breiten,
                                        const std::vector<Extended>& tiefen, const std::vector<Extended>& vorderkanten)
{
    auto f = std::make_unique<TFLAECHE>(TFlaechenArt::Fluegel);
    f->Profiltiefe = wurzeltiefe;
    // Project wings get four chordwise panels.
    f->AnzahlPanelsX = 4;
    f->Wurzelprofil->SetDefault();
    // Segment j spans breiten[j] and ends with chord tiefen[j]; vorderkanten needs one entry more
    // than breiten, as segment j uses the leading edges at both its ends.
    for (std::size_t j = 0; j < breiten.size(); ++j) {
        auto s = std::make_unique<TSEGMENT>();
        s->Segmentbreite = breiten[j];
        s->Profiltiefe = tiefen[j];
        // Sweep in degrees from the leading-edge shift over the width: 0.1 m back over 0.1 m gives
        // atan(1) = 45°. A zero width would divide by zero, which is why both project readers turn
        // it into 1 mm.
        s->Pfeilwinkel = std::atan((vorderkanten[j + 1] - vorderkanten[j]) / breiten[j]) * GradJeRadiant;
        s->Segmentprofil->SetDefault();
        f->Segmente.Add(std::move(s));
        // The automatic count is taken after the segment is added, since AutomatischePanelsY finds
        // it in the surface by its index.
        f->Segmente.Get(static_cast<int>(j))->AnzahlPanelsY = AutomatischePanelsY(*f, static_cast<int>(j));
    }
    // Checks run on the finished surface but before it is built or added, so a refusal leaves the
    // aircraft untouched.
    FlaecheGueltig(datei, *f);
    PanelzahlPruefen(datei, Panelzahl(*f));
    return f;
}

/// One half-wing (built right of the root) at its place: mirrored into one surface when it starts
/// at the centre line, else the right half at +y and a mirrored copy as the left half at -y.
TFlaechengruppe Fluegelhaelften(const fs::path& datei, std::unique_ptr<TFLAECHE> f, const T3Vektor& position,
                                Extended wurzelabstand, THost& host)
{
    TFlaechengruppe gruppe;
    // The built half starts at the root distance on +y; only this position is checked.
    f->Position = {position.x, wurzelabstand, position.z};
    PositionPruefen(datei, f->Position);
    // A root on the centre line gives one surface, mirrored in place.
    if (wurzelabstand == 0.0L) {
        Spiegeln(*f, host);
        gruppe.push_back(std::move(f));
        return gruppe;
    }
    // Otherwise a copy is mirrored, and segments of positive width are removed from its end until
    // the last one left has zero or negative width, or none is left.
    auto links = FlaecheKopieren(*f);
    Spiegeln(*links, host);
    while (links->Segmente.Count() > 0 && links->Segmente.Get(links->Segmente.Count() - 1)->Segmentbreite > 0.0L)
        links->Segmente.Delete(links->Segmente.Count() - 1);
    // The last remaining segment becomes the current one, or -1 when none is left.
    links->AktuellesSegment = links->Segmente.Count() - 1;
    // The copy sits at the same distance on the other side.
    links->Position.y = -wurzelabstand;
    gruppe.push_back(std::move(f));
    gruppe.push_back(std::move(links));
    return gruppe;
}

// ----- scene file -----

std::vector<TFlaechengruppe> SzeneLesen(const fs::path& datei, const TFLUGZEUG& ziel)
{
    // The file is read into a scene of its own; the switches read with it are not used.
    TSZENE quelle;
    TSchalter schalter;
    ReadScene(datei, quelle, schalter);
    // Imported surfaces keep their y and are shifted in x and z by the placement offset.
    const T3Vektor d = Platzierungsversatz(ziel);
    TFlaechengruppe gruppe;
    for (const auto& q : quelle.Flugzeug->Flaechen) {
        // The geometry of each surface travels; its manual profile values and the circulation help
        // curve belong to the other aircraft's design and keep their defaults.
        auto f = std::make_unique<TFLAECHE>(q->Art);
        f->Bezeichnung = q->Bezeichnung;
        f->Position = {q->Position.x + d.x, q->Position.y, q->Position.z + d.z};
        f->Alfa0Cm0Optimierung = q->Alfa0Cm0Optimierung;
        f->Einstellwinkel = q->Einstellwinkel;
        f->Profiltiefe = q->Profiltiefe;
        f->BezugspunktProfiltiefe = q->BezugspunktProfiltiefe;
        f->Verwindungswinkel = q->Verwindungswinkel;
        f->AnzahlPanelsX = q->AnzahlPanelsX;
        f->VerteilungX = q->VerteilungX;
        f->AnzahlPanelsVolumendarstellung = q->AnzahlPanelsVolumendarstellung;
        f->Masse = q->Masse;
        f->Wurzelprofil->Assign(q->Wurzelprofil.get());
        for (const auto& s : q->Segmente) {
            // Segments are copied whole, then their manual coefficients are switched off and reset
            // to zero.
            auto k = s->Copy();
            k->FlagManBeiwerte = false;
            k->Alfa0Man = 0.0L;
            k->Cm0Man = 0.0L;
            f->Segmente.Add(std::move(k));
        }
        gruppe.push_back(std::move(f));
    }
    // All surfaces of the scene form one group, so Importende runs once for the whole file.
    std::vector<TFlaechengruppe> gruppen;
    gruppen.push_back(std::move(gruppe));
    return gruppen;
}

// ----- older project file (.Tt4) -----

class TZeilenleser {
public:
    // The whole file is read into lines at construction; each value is then taken from the next
    // line in order.
    TZeilenleser(const fs::path& datei) : datei_(datei), zeilen_(LeseTextzeilen(datei)) {}

    Extended Zahl(const std::string& bedeutung)
    {
        // Zeile has already advanced naechste_, so it now holds the 1-based number of the line
        // just read, which goes into the error.
        const std::string& z = Zeile(bedeutung);
        try {
            return TextToReal(z);
        } catch (const EKonvertierung&) {
            throw EDatei(datei_.string(), naechste_, z, bedeutung);
        }
    }

    int Ganzzahl(const std::string& bedeutung, int von, int bis)
    {
        const std::string& z = Zeile(bedeutung);
        int n = 0;
        try {
            n = TextToInt(z);
        } catch (const EKonvertierung&) {
            throw EDatei(datei_.string(), naechste_, z, bedeutung);
        }
        // The range is inclusive: bounds 1 and 4 take 1 to 4.
        if (n < von || n > bis) throw EDatei(datei_.string(), naechste_, z, bedeutung);
        return n;
    }

private:
    const std::string& Zeile(const std::string& bedeutung)
    {
        // Past the end, the error names line naechste_ + 1, the line the file would have needed.
        if (naechste_ >= static_cast<int>(zeilen_.size()))
            throw EDatei(datei_.string(), naechste_ + 1, "", bedeutung + Sprachwahl(" (die Datei endet vorher)", " (the file ends before)"));
        return zeilen_[naechste_++];
    }

    fs::path datei_;
    std::vector<std::string> zeilen_;
    int naechste_ = 0;
};

std::vector<TFlaechengruppe> Tt4Lesen(const fs::path& datei, const TFLUGZEUG& ziel, THost& host)
{
    TZeilenleser l(datei);
    const T3Vektor d = Platzierungsversatz(ziel);
    // The file is a fixed sequence of lines: the wing count, then for each wing its segment count,
    // five chords, the root distance, four segment spans, four leading edges and the position X
    // and Z, all in mm.
    const int fluegel = l.Ganzzahl(Sprachwahl("die Zahl der Flügel (ganze Zahl ab 1)", "the number of wings (a whole number of at least 1)"), 1, 1000);
    std::vector<TFlaechengruppe> gruppen;
    for (int w = 0; w < fluegel; ++w) {
        const int n = l.Ganzzahl(Sprachwahl("die Zahl der Segmente des Flügels (1 bis 4)", "the number of segments of the wing (1 to 4)"), 1, 4);
        // All five chords, four spans and four leading edges are read whatever n is, so the line
        // sequence stays fixed; x[0] stays 0 as the root's leading edge.
        std::vector<Extended> tiefen(5), breiten(4), x(5, 0.0L);
        for (Extended& c : tiefen) c = l.Zahl(Sprachwahl("eine Profiltiefe in mm", "a chord in mm")) / 1000.0L;
        const Extended wurzelabstand = l.Zahl(Sprachwahl("den Abstand der Flügelwurzel von der Mitte in mm", "the distance of the wing root from the centre in mm")) / 1000.0L;
        for (Extended& b : breiten) {
            b = l.Zahl(Sprachwahl("eine Segmentspannweite in mm", "a segment span in mm")) / 1000.0L;
            // A zero span becomes 1 mm, so the sweep in Projektfluegel has a width to divide by.
            if (b == 0.0L) b = 0.001L;
        }
        for (int k = 1; k < 5; ++k) x[k] = l.Zahl(Sprachwahl("die Vorderkante x eines Schnitts in mm", "the leading edge x of a section in mm")) / 1000.0L;
        T3Vektor position;
        // Unlike .Tx4 wings, these are shifted by the placement offset.
        position.x = l.Zahl(Sprachwahl("die Flügelposition X in mm", "the wing position X in mm")) / 1000.0L + d.x;
        position.z = l.Zahl(Sprachwahl("die Flügelposition Z in mm", "the wing position Z in mm")) / 1000.0L + d.z;
        // For n = 2 the wing uses spans 0 and 1, chords 1 and 2 after the root chord tiefen[0],
        // and leading edges x[0] to x[2].
        auto f = Projektfluegel(datei, tiefen[0], std::vector<Extended>(breiten.begin(), breiten.begin() + n),
                                std::vector<Extended>(tiefen.begin() + 1, tiefen.begin() + 1 + n), x);
        gruppen.push_back(Fluegelhaelften(datei, std::move(f), position, wurzelabstand, host));
    }
    return gruppen;
}

// ----- newer project file (.Tx4) -----

/// The tags and values of a tagged file, each with its line.
struct TMarke {
    // Either a whole tag with its angle brackets or a trimmed text run between tags.
    std::string Text;
    // 1-based line of the file.
    int Zeile;
};

std::vector<TMarke> Marken(const std::vector<std::string>& zeilen)
{
    std::vector<TMarke> marken;
    // Splits each line into tags and text: "<x> 12.5 </x>" gives "<x>", "12.5" and "</x>". A tag
    // is never continued on the next line.
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const std::string& z = zeilen[i];
        std::size_t p = 0;
        while (p < z.size()) {
            if (z[p] == '<') {
                const std::size_t ende = z.find('>', p);
                // An unclosed '<' takes the rest of the line as one token.
                if (ende == std::string::npos) {
                    marken.push_back({z.substr(p), i + 1});
                    break;
                }
                marken.push_back({z.substr(p, ende - p + 1), i + 1});
                p = ende + 1;
                continue;
            }
            // find returns npos when no '<' follows, and min turns that into the line's end.
            const std::size_t ende = std::min(z.find('<', p), z.size());
            std::string wert = z.substr(p, ende - p);
            const auto a = wert.find_first_not_of(" \t");
            // Runs of only spaces and tabs give no token.
            if (a != std::string::npos) marken.push_back({wert.substr(a, wert.find_last_not_of(" \t") - a + 1), i + 1});
            p = ende;
        }
    }
    return marken;
}

struct TTx4Schnitt {
    // In mm. Y of a section is the span of the segment ending there; the first section's Y is the
    // root's distance from the centre.
    Extended X = 0.0L, Y = 0.0L, Chord = 0.0L;
};

struct TTx4Fluegel {
    Extended PositionX = 0.0L, PositionZ = 0.0L;
    std::vector<TTx4Schnitt> Schnitte;
};

class TTx4Leser {
public:
    TTx4Leser(const fs::path& datei) : datei_(datei), marken_(Marken(LeseTextzeilen(datei))) {}

    std::vector<TTx4Fluegel> Fluegel()
    {
        std::vector<TTx4Fluegel> fluegel;
        // Tokens outside <wing> and <comment> are skipped.
        while (i_ < marken_.size()) {
            const std::string& m = marken_[i_++].Text;
            if (m == "<comment>") {
                while (i_ < marken_.size() && marken_[i_].Text != "</comment>") ++i_;
                ++i_;
            } else if (m == "<wing>") {
                fluegel.push_back(EinFluegel());
            }
        }
        if (fluegel.empty()) throw EDatei(datei_.string(), 0, "", Sprachwahl("mindestens ein Element <wing>", "at least one element <wing>"));
        return fluegel;
    }

private:
    TTx4Fluegel EinFluegel()
    {
        TTx4Fluegel f;
        for (;;) {
            // Unknown tags and closing tags such as </x> are read and ignored; a number is taken
            // only as the token right after <x>, <y>, <z> or <chord>.
            const std::string& m = Naechste("</wing>");
            if (m == "</wing>") break;
            if (m == "<wing_position>") {
                for (;;) {
                    const std::string& p = Naechste("</wing_position>");
                    if (p == "</wing_position>") break;
                    if (p == "<x>") f.PositionX = Zahl(Sprachwahl("die Flügelposition x in mm", "the wing position x in mm"));
                    if (p == "<z>") f.PositionZ = Zahl(Sprachwahl("die Flügelposition z in mm", "the wing position z in mm"));
                }
            } else if (m == "<section>") {
                TTx4Schnitt s;
                for (;;) {
                    const std::string& p = Naechste("</section>");
                    if (p == "</section>") break;
                    if (p == "<x>") s.X = Zahl(Sprachwahl("die Vorderkante x in mm", "the leading edge x in mm"));
                    if (p == "<y>") s.Y = Zahl("y in mm");
                    if (p == "<chord>") s.Chord = Zahl(Sprachwahl("die Profiltiefe in mm", "the chord in mm"));
                }
                // A section keeps 0 for any value it does not give.
                f.Schnitte.push_back(s);
            }
        }
        // After the break, i_ - 1 is the </wing> token, so the error points at its line.
        if (f.Schnitte.size() < 2)
            throw EDatei(datei_.string(), marken_[i_ - 1].Zeile, marken_[i_ - 1].Text, Sprachwahl("mindestens zwei <section> je <wing>", "at least two <section> per <wing>"));
        return f;
    }

    const std::string& Naechste(const char* ende)
    {
        // At the end, the error uses the last token's line, or 0 for a file without tokens.
        if (i_ >= marken_.size()) throw EDatei(datei_.string(), marken_.empty() ? 0 : marken_.back().Zeile, "", std::string(ende) + Sprachwahl(" (die Datei endet vorher)", " (the file ends before)"));
        return marken_[i_++].Text;
    }

    Extended Zahl(const std::string& bedeutung)
    {
        // Zahl is only called after Naechste returned a tag, so marken_ is not empty here.
        if (i_ >= marken_.size()) throw EDatei(datei_.string(), marken_.back().Zeile, "", bedeutung);
        const TMarke& m = marken_[i_++];
        try {
            return TextToReal(m.Text);
        } catch (const EKonvertierung&) {
            throw EDatei(datei_.string(), m.Zeile, m.Text, bedeutung);
        }
    }

    fs::path datei_;
    std::vector<TMarke> marken_;
    std::size_t i_ = 0;
};

std::vector<TFlaechengruppe> Tx4Lesen(const fs::path& datei, THost& host)
{
    TTx4Leser leser(datei);
    std::vector<TFlaechengruppe> gruppen;
    for (const TTx4Fluegel& w : leser.Fluegel()) {
        std::vector<Extended> breiten, tiefen, x;
        // Converts mm to m; the root section gives the first leading edge and, below, the root
        // chord and root distance.
        x.push_back(w.Schnitte[0].X / 1000.0L);
        for (std::size_t k = 1; k < w.Schnitte.size(); ++k) {
            // A segment of no span would have no sweep; it gets 1 mm as in the older format.
            const Extended b = w.Schnitte[k].Y / 1000.0L;
            breiten.push_back(b == 0.0L ? 0.001L : b);
            tiefen.push_back(w.Schnitte[k].Chord / 1000.0L);
            x.push_back(w.Schnitte[k].X / 1000.0L);
        }
        auto f = Projektfluegel(datei, w.Schnitte[0].Chord / 1000.0L, breiten, tiefen, x);
        T3Vektor position;
        position.x = w.PositionX / 1000.0L;
        position.z = w.PositionZ / 1000.0L;
        // No placement offset is added here, unlike .Tt4 wings.
        gruppen.push_back(Fluegelhaelften(datei, std::move(f), position, w.Schnitte[0].Y / 1000.0L, host));
    }
    return gruppen;
}

// ----- flying-wing file (.FLG) -----

class TFlgTabelle {
public:
    // -1 until the count line is read, then the count plus one: in the section table row 0 holds
    // the profile stations x and the sections use rows 1 to the count.
    int Zeilen = -1;
    std::map<std::pair<int, int>, std::pair<std::string, int>> Zellen;  ///< (column, row) -> text, file line

    Extended Zahl(const fs::path& datei, int spalte, int zeile, const std::string& bedeutung) const
    {
        const auto it = Zellen.find({spalte, zeile});
        if (it == Zellen.end())
            throw EDatei(datei.string(), 0, std::to_string(spalte) + "," + std::to_string(zeile) + "=",
                         bedeutung + Sprachwahl(" (die Zelle fehlt)", " (the cell is missing)"));
        try {
            return TextToReal(it->second.first);
        } catch (const EKonvertierung&) {
            throw EDatei(datei.string(), it->second.second, it->second.first, bedeutung);
        }
    }

    std::string Text(int spalte, int zeile) const
    {
        const auto it = Zellen.find({spalte, zeile});
        // Missing cells read as an empty string.
        return it == Zellen.end() ? std::string() : it->second.first;
    }
};

/// The profile of section row `zeile`: X from row 0, Z from that row, columns 9 to 69.
void FlgProfil(TProfil& p, const TFlgTabelle& t, int zeile, const fs::path& datei)
{
    p.ClearPunkte();
    // 61 points, one for each column 9 to 69.
    for (int spalte = 9; spalte <= 69; ++spalte) {
        TKoordinate k;
        k.X = t.Zahl(datei, spalte, 0, Sprachwahl("eine Profilstelle x", "a profile station x"));
        k.Z = t.Zahl(datei, spalte, zeile, Sprachwahl("eine Profilkoordinate z", "a profile coordinate z"));
        p.AddPunkt(k);
    }
    // Column 6 of the row gives the profile's name.
    p.Dateiname = t.Text(6, zeile);
}

struct TFlgDatei {
    TFlgTabelle Schnitte, Klappen;
    Extended Anstellwinkel = 0.0L, Masse = 0.0L, Flughoehe = 0.0L, GammaVorgabe = 0.0L;
};

TFlgDatei FlgEinlesen(const fs::path& datei)
{
    const std::vector<std::string> zeilen = LeseTextzeilen(datei);
    TFlgDatei d;
    // A blank line ends the current section, so lines after it are ignored until the next header.
    enum { Keiner, Geometrie, Klappen, Umgebung } abschnitt = Keiner;
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const std::string& z = zeilen[i];
        if (z.starts_with("[Tragflaechengeometrie]")) { abschnitt = Geometrie; continue; }
        if (z.starts_with("[Klappendaten]")) { abschnitt = Klappen; continue; }
        if (z.starts_with("[Umgebungseinstellungen]")) { abschnitt = Umgebung; continue; }
        if (z.empty()) { abschnitt = Keiner; continue; }
        const auto gleich = z.find('=');
        // Lines without '=' get an empty value.
        const std::string wert = gleich == std::string::npos ? std::string() : z.substr(gleich + 1);
        // Converts the value only when called, so lines that are neither cells nor known keys are
        // never converted.
        auto zahl = [&](const std::string& bedeutung) {
            try {
                return TextToReal(wert);
            } catch (const EKonvertierung&) {
                throw EDatei(datei.string(), i + 1, z, bedeutung);
            }
        };
        if (abschnitt == Geometrie || abschnitt == Klappen) {
            TFlgTabelle& t = abschnitt == Geometrie ? d.Schnitte : d.Klappen;
            if (z.starts_with(abschnitt == Geometrie ? "Anzahl Knickstellen" : "Anzahl Klappen")) {
                int anzahl = 0;
                try {
                    anzahl = TextToInt(wert);
                } catch (const EKonvertierung&) {
                    anzahl = -1;
                }
                // Each row needs cells of its own; a count beyond the file's lines cannot be met.
                if (anzahl < 0 || anzahl >= static_cast<int>(zeilen.size()))
                    throw EDatei(datei.string(), i + 1, z,
                                 Sprachwahl("eine ganze Zahl nach \"=\" von 0 bis ", "a whole number after \"=\" from 0 to ") +
                                     std::to_string(zeilen.size() - 1) + Sprachwahl(" (so viele Zeilen hat die Datei)", " (the file has that many lines)"));
                t.Zeilen = anzahl + 1;
            } else if (!z.empty() && std::isdigit(static_cast<unsigned char>(z[0]))) {
                const auto komma = z.find(',');
                // A cell line reads column,row=text with the comma before the '='; a cell given
                // twice keeps the later text.
                if (komma == std::string::npos || gleich == std::string::npos || komma > gleich)
                    throw EDatei(datei.string(), i + 1, z, Sprachwahl("eine Zelle als Spalte,Zeile=Text", "a cell as column,row=text"));
                try {
                    t.Zellen[{TextToInt(z.substr(0, komma)), TextToInt(z.substr(komma + 1, gleich - komma - 1))}] = {wert, i + 1};
                } catch (const EKonvertierung&) {
                    throw EDatei(datei.string(), i + 1, z, Sprachwahl("eine Zelle als Spalte,Zeile=Text", "a cell as column,row=text"));
                }
            }
        } else if (abschnitt == Umgebung) {
            if (z.starts_with("Anstellwinkel=")) d.Anstellwinkel = zahl(Sprachwahl("einen Anstellwinkel", "an angle of attack"));
            if (z.starts_with("Masse=")) d.Masse = zahl(Sprachwahl("eine Masse", "a mass"));
            if (z.starts_with("Flughoehe=")) d.Flughoehe = zahl(Sprachwahl("eine Flughöhe", "a flight altitude"));
            if (z.starts_with("Gamma-Vorgabe=")) d.GammaVorgabe = zahl(Sprachwahl("eine Gamma-Vorgabe", "a prescribed Gamma"));
        }
    }
    // Three section rows make the smallest wing: two segments about the root.
    if (d.Schnitte.Zeilen < 4)
        throw EDatei(datei.string(), 0, "", Sprachwahl("[Tragflaechengeometrie] mit \"Anzahl Knickstellen=\" von mindestens 3", "[Tragflaechengeometrie] with \"Anzahl Knickstellen=\" of at least 3"));
    return d;
}

std::unique_ptr<TFLAECHE> FlgFlaeche(const TFlgDatei& d, const fs::path& datei)
{
    const TFlgTabelle& t = d.Schnitte;
    // The root is the middle row: with 3 sections Zeilen is 4, r0 is 2, and rows 1 and 3 are the
    // outer sections.
    const int r0 = t.Zeilen / 2;
    auto f = std::make_unique<TFLAECHE>(TFlaechenArt::Fluegel);
    f->Bezeichnung = datei.stem().string();
    f->Profiltiefe = t.Zahl(datei, 3, r0, Sprachwahl("die Profiltiefe der Wurzel in m", "the chord of the root in m"));
    f->Verwindungswinkel = t.Zahl(datei, 4, r0, Sprachwahl("den Verwindungswinkel der Wurzel", "the twist of the root"));
    f->AnzahlPanelsX = 4;
    FlgProfil(*f->Wurzelprofil, t, r0, datei);
    // Each segment joins rows i and i + 1, so rows 1 to 3 give two segments.
    for (int i = 1; i <= t.Zeilen - 2; ++i) {
        Extended ya = t.Zahl(datei, 0, i, Sprachwahl("die Spannweitenstelle y eines Schnitts", "the span station y of a section"));
        Extended yb = t.Zahl(datei, 0, i + 1, Sprachwahl("die Spannweitenstelle y eines Schnitts", "the span station y of a section"));
        // Orders the stations so the width ya - yb is negative left of the root and positive right
        // of it: y = -0.5, 0 gives -0.5 and the outer row i; y = 0, 0.5 swaps to 0.5, 0 and takes
        // the outer row i + 1.
        if (ya > 0.0L || yb > 0.0L) std::swap(ya, yb);
        // Equal stations are refused, as the width would be zero and the sweep would divide by it.
        if (ya == yb) throw EDatei(datei.string(), 0, t.Text(0, i), Sprachwahl("Schnitte an verschiedenen Stellen y (zwei liegen bei derselben)", "sections at different stations y (two lie at the same)"));
        auto s = std::make_unique<TSEGMENT>();
        s->Segmentbreite = ya - yb;
        const int aussen = s->Segmentbreite >= 0.0L ? i + 1 : i;
        s->Profiltiefe = t.Zahl(datei, 3, aussen, Sprachwahl("die Profiltiefe eines Schnitts", "the chord of a section"));
        s->Verwindungswinkel = t.Zahl(datei, 4, aussen, Sprachwahl("den Verwindungswinkel eines Schnitts", "the twist of a section"));
        FlgProfil(*s->Segmentprofil, t, aussen, datei);
        const Extended xa = t.Zahl(datei, 1, i, Sprachwahl("die Vorderkante x eines Schnitts", "the leading edge x of a section"));
        const Extended xb = t.Zahl(datei, 1, i + 1, Sprachwahl("die Vorderkante x eines Schnitts", "the leading edge x of a section"));
        // The sweep takes the signed width, so on the left the x shift from row i to row i + 1 is
        // divided by a negative width.
        s->Pfeilwinkel = std::atan((xb - xa) / s->Segmentbreite) * GradJeRadiant;
        // Flap values come from the flap table's row i, in columns 2, 4, 5 and 6.
        s->KlappentiefeLinks = d.Klappen.Zahl(datei, 2, i, Sprachwahl("die linke Klappentiefe in %", "the left flap depth in %"));
        s->KlappentiefeRechts = d.Klappen.Zahl(datei, 4, i, Sprachwahl("die rechte Klappentiefe in %", "the right flap depth in %"));
        // The flap group is truncated to an integer.
        s->Klappengruppe = static_cast<int>(d.Klappen.Zahl(datei, 5, i, Sprachwahl("die Klappengruppe", "the flap group")));
        s->Klappenausschlag = d.Klappen.Zahl(datei, 6, i, Sprachwahl("den Klappenausschlag", "the flap angle"));
        f->Segmente.Add(std::move(s));
    }
    return f;
}

/// The end of each import step.
void Importende(TBearbeitung& b, bool aktuelleSetzen)
{
    // aktuelleSetzen makes the last surface the current one.
    if (aktuelleSetzen) b.Flugzeug.AktuelleFlaeche = b.Flugzeug.Flaechen.Count() - 1;
    // The grid is rebuilt for the whole aircraft, not just for the new surfaces.
    GitterAufbauen(b.Flugzeug, b.Host.Flags);
    b.Host.SnapshotErstellen();
    b.Host.Flags.Stoppanforderung = true;  // a computation in progress no longer fits the aircraft
    b.Host.Aktualisieren();
    b.Host.NeuZeichnen();
}

}  // namespace

TImportformat ImportformatAusDatei(const fs::path& datei)
{
    // Compared in upper case, so ".flg" and ".Flg" both select the flying-wing reader.
    const std::string endung = Gross(datei.extension().string());
    if (endung == ".VEL") return TImportformat::Szene;
    if (endung == ".TT4") return TImportformat::Tt4;
    if (endung == ".TX4") return TImportformat::Tx4;
    if (endung == ".FLG") return TImportformat::Flg;
    // Any other extension gives Unbekannt, which Importieren answers with 0 and no change.
    return TImportformat::Unbekannt;
}

int Importieren(TBearbeitung& b, const fs::path& datei)
{
    const TImportformat format = ImportformatAusDatei(datei);
    if (format == TImportformat::Flg) {
        // The flying-wing path reads the file, builds the surface and checks all values and the
        // aircraft's total panel count before it changes anything.
        const TFlgDatei d = FlgEinlesen(datei);
        auto f = FlgFlaeche(d, datei);
        FlaecheGueltig(datei, *f);
        // The environment values are checked even though they are used only when the aircraft has
        // no other surface.
        WertPruefen(datei, TEingabefeld::Masse, d.Masse, "als Masse ", " as the mass");
        WertPruefen(datei, TEingabefeld::Frei, d.GammaVorgabe, "als Gamma-Vorgabe ", " as the prescribed Gamma");
        WertPruefen(datei, TEingabefeld::Anstellwinkel, d.Anstellwinkel, "als Anstellwinkel ", " as the angle of attack");
        WertPruefen(datei, TEingabefeld::Flughoehe, d.Flughoehe, "als Flughöhe ", " as the flight altitude");
        PanelzahlPruefen(datei, Panelzahl(b.Flugzeug) + Panelzahl(*f));
        BaueFlaeche(*f, b.Host);
        TFLUGZEUG& fz = b.Flugzeug;
        // Taken before the move: moving the unique_ptr leaves the surface where it is, so the
        // reference stays valid once the aircraft owns it.
        TFLAECHE& neu = *f;
        fz.AktuelleFlaeche = fz.Flaechen.Add(std::move(f));
        // Only the first surface of an aircraft takes over the angle of attack, altitude, mass and
        // prescribed Gamma from the file.
        if (fz.Flaechen.Count() == 1) {
            fz.Anstellwinkel = d.Anstellwinkel;
            fz.Flughoehe = d.Flughoehe;
            neu.Masse = d.Masse;
            neu.Zirkulationsvorgabe = d.GammaVorgabe;
        }
        // Placement runs with the surface already in the aircraft's list.
        Platzieren(fz, neu);
        Importende(b, true);
        return 1;
    }
    std::vector<TFlaechengruppe> gruppen;
    // The other readers return groups; nothing has been added to the aircraft yet.
    switch (format) {
    case TImportformat::Szene: gruppen = SzeneLesen(datei, b.Flugzeug); break;
    case TImportformat::Tt4: gruppen = Tt4Lesen(datei, b.Flugzeug, b.Host); break;
    case TImportformat::Tx4: gruppen = Tx4Lesen(datei, b.Host); break;
    default: return 0;
    }
    // Every value was checked as each surface was read (scene reader, project wings and their
    // places); the panels count for the whole aircraft.
    long double panels = Panelzahl(b.Flugzeug);
    for (const TFlaechengruppe& gruppe : gruppen)
        for (const auto& f : gruppe) panels += Panelzahl(*f);
    // One check over all groups before any surface is added, so a refusal leaves the aircraft as
    // it was.
    PanelzahlPruefen(datei, panels);
    int anzahl = 0;
    for (TFlaechengruppe& gruppe : gruppen) {
        for (auto& f : gruppe) {
            BaueFlaeche(*f, b.Host);
            b.Flugzeug.Flaechen.Add(std::move(f));
            ++anzahl;
        }
        // Importende runs once per group; for a scene file it leaves the current surface
        // unchanged.
        Importende(b, format != TImportformat::Szene);
    }
    // The number of surfaces added over all groups.
    return anzahl;
}
