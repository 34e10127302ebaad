// The total-polar series and the inputs of its page.
#include "control/Gesamtpolare.h"

#include <algorithm>
#include <memory>

#include "common/Fehler.h"
#include "common/Host.h"
#include "common/Meldungssprache.h"
#include "common/Zahlentext.h"
#include "control/Rechenlauf.h"
#include "evaluation/Profilauswertung.h"
#include "model/TErgebnis.h"
#include "geometry/Flaechenbau.h"
#include "geometry/Gitterbau.h"
#include "geometry/Klappen.h"
#include "model/Eingabegrenzen.h"
#include "model/T_FLUGZEUG.h"
#include "model/T_SEGMENT.h"
#include "model/T_Szene.h"
#include "results/Polarliste.h"

namespace {

// Error texts raised while reading the two tables of the page, and the question put to the user
// after a step that showed an error text.
constexpr int FehlerKlappengruppe = 39;
constexpr int FehlerFlaechennummer = 41;
constexpr int FehlerFlaechennummerText = 23;
constexpr int FehlerSchritt = 42;

// True as soon as any segment of any surface carries the group. The flap table uses it to refuse a
// group number that no segment uses.
bool KlappengruppeVorhanden(const TFLUGZEUG& f, int gruppe)
{
    for (const auto& fl : f.Flaechen)
        for (const auto& s : fl->Segmente)
            if (s->Klappengruppe == gruppe) return true;
    return false;
}

/// Reads start and end of every row the test `genutzt` keeps; false at the first refused angle.
template <class Zeile>
bool WinkelLesen(THost& host, std::array<Zeile, 4>& ziel, const std::array<TPolartabellenzeile, 4>& zeilen,
                 const std::array<bool, 4>& gelesen)
{
    // Rows not marked in `gelesen` keep their stored angles. On a refused angle, the rows before
    // it have already been written and stay so.
    for (int r = 0; r < 4; ++r) {
        if (!gelesen[r]) continue;
        if (!EingabeUebernehmen(host, TEingabefeld::Klappenausschlag, zeilen[r].Start, ziel[r].Start)) return false;
        if (!EingabeUebernehmen(host, TEingabefeld::Klappenausschlag, zeilen[r].Ende, ziel[r].Ende)) return false;
    }
    return true;
}

/// Of two rows with the same number the later one is cleared; returns which rows keep theirs.
template <class Zeile, class Nummer>
std::array<bool, 4> DoppelteLeeren(std::array<Zeile, 4>& ziel, Nummer nummer, const Zeile& leer)
{
    // Each row is compared only with the rows after it, and a cleared row takes no further part.
    // Example: numbers 2, 3, 2, 2 clear rows 2 and 3 against row 0 and give {true, true, false,
    // false}. Equal unused numbers count as duplicates too.
    std::array<bool, 4> bleibt{true, true, true, true};
    for (int r = 0; r < 4; ++r)
        for (int s = r + 1; s < 4; ++s)
            if (bleibt[r] && bleibt[s] && ziel[r].*nummer == ziel[s].*nummer) {
                ziel[s] = leer;
                bleibt[s] = false;
            }
    return bleibt;
}

// Any fixation other than lift coefficient or angle of attack makes each step iterate on the
// centre of gravity.
int Auslegungsziel(TPolarfixierung fix)
{
    switch (fix) {
    case TPolarfixierung::Ca: return ZielAuslegungsCa;
    case TPolarfixierung::Anstellwinkel: return ZielAnstellwinkel;
    default: return ZielSchwerpunkt;
    }
}

int Fixcode(TPolarfixierung fix)
{
    switch (fix) {
    case TPolarfixierung::Ca: return FixCa;
    case TPolarfixierung::Anstellwinkel: return FixAnstellwinkel;
    default: return FixSchwerpunkt;
    }
}

/// One stepped row of the series: whether it counts, and its current value between low and high.
struct TReihenwert {
    // True only for a row with a valid flap group or surface. Inactive rows are neither set nor
    // stepped.
    bool Aktiv = false;
    // The flap group or the surface index the row steps.
    int Nummer = 0;
    // The larger of start and end. `Tief` is the smaller, so the order in the table does not set
    // the direction.
    Extended Hoch = 0.0L;
    Extended Tief = 0.0L;
    Extended Wert = 0.0L;
};

// Runs a series step by step. Each step puts the current row values into the model, rebuilds the
// lattice, runs one design computation and appends one polar row.
class TSerie {
public:
    TSerie(TSZENE& szene, const TSchalter& schalter, THost& host, const TGesamtpolaroptionen& optionen)
        : szene_(szene), f_(*szene.Flugzeug), schalter_(schalter), host_(host), o_(optionen)
    {
    }

    /// Runs the steps; the group is complete when the result says Fertig.
    TGesamtpolarergebnis Ausfuehren(TPolargruppe& gruppe)
    {
        Beschreiben(gruppe);
        // With q steps the loop makes q + 1 runs, so both ends are included. Example: high 10, low
        // -5 and q = 3 give 10, 5, 0 and -5. The progress shows min(s, q), so the last two runs
        // both report q of q.
        const int q = std::max(1, f_.GesamtpolarSchrittzahl);
        for (int s = 1; s <= q + 1; ++s) {
            if (o_.Fortschritt) o_.Fortschritt(std::min(s, q), q);
            if (!Setzen()) return Ende(TGesamtpolarausgang::Gestoppt);
            // The values just set change the geometry, so the lattice is built from them before
            // the design computation uses it.
            GitterAufbauen(f_, host_.Flags);
            const TAuslegungsergebnis auslegung = Auslegungsberechnung(szene_, schalter_, host_, o_.Auslegung);
            // A stop during the design computation ends the series. The group is then not added to
            // the list.
            if (host_.Flags.Stoppanforderung) return Ende(TGesamtpolarausgang::Gestoppt);
            // Each flap warning keeps the step it came from.
            for (const TKlappenwarnung& w : auslegung.Klappenwarnungen) ergebnis_.Klappenwarnungen.push_back({s, w});
            std::string info;
            // An error text shown during this step leads to a question. Any answer but yes aborts
            // the series. Yes keeps the row, marked "FB " and counted, and clears the flag so that
            // the next step is judged on its own.
            if (host_.Flags.FehlertextGezeigt) {
                if (host_.Fehlertext(FehlerSchritt) != KnopfYES) return Ende(TGesamtpolarausgang::Abgebrochen);
                host_.Flags.FehlertextGezeigt = false;
                info = "FB ";
                ++ergebnis_.Fehlschritte;
            }
            if (!Infotext(info)) return Ende(TGesamtpolarausgang::Gestoppt);
            gruppe.Zeilen.push_back(Zeile(info));
            ++ergebnis_.Schritte;
            Weiterschalten(q);
        }
        return Ende(TGesamtpolarausgang::Fertig);
    }

private:
    void Beschreiben(TPolargruppe& g)
    {
        g.Flugszene = szene_.Name + ".vel";
        g.Bemerkung = o_.Bemerkung;
        const int anzahl = f_.Flaechen.Count();
        for (int r = 0; r < 4; ++r) {
            TReihenwert& w = reihen_[r];
            if (o_.Reihe == TPolarreihe::Klappen) {
                const TGesamtpolarHauptZeile& z = f_.GesamtpolarHaupt[r];
                // The flap row is active for group > 0. The description is only read below
                // AnzahlKlappengruppen, the bound of its array.
                w = {z.Klappengruppe > 0, z.Klappengruppe, std::max(z.Start, z.Ende), std::min(z.Start, z.Ende), 0.0L};
                g.Gruppe[r] = z.Klappengruppe;
                if (z.Klappengruppe > 0 && z.Klappengruppe < AnzahlKlappengruppen)
                    g.Gruppentext[r] = f_.Klappengruppenbeschreibung[z.Klappengruppe];
            } else if (o_.Reihe == TPolarreihe::Ewd) {
                const TGesamtpolarEwdZeile& z = f_.GesamtpolarEwd[r];
                // The range test here is what makes `Flaechen.Get(w.Nummer)` in Setzen index a
                // surface that exists.
                w = {z.Flaeche >= 0 && z.Flaeche < anzahl, z.Flaeche, std::max(z.Start, z.Ende), std::min(z.Start, z.Ende), 0.0L};
                g.Gruppe[r] = z.Flaeche;
                if (w.Aktiv) g.Gruppentext[r] = f_.Flaechen.Get(z.Flaeche)->Bezeichnung;
            } else {
                g.Gruppe[r] = 0;
                g.Gruppentext[r] = "n.u.";
            }
            // Every row starts at its high end, because Weiterschalten steps downwards.
            w.Wert = w.Hoch;
        }
        if (o_.Reihe == TPolarreihe::Anstellwinkel) {
            g.Art = PolarartAnstellwinkel;
            g.Fix = FixKeiner;
            f_.Auslegungsnummer = ZielAnstellwinkel;
            // The angle series starts from its stored start angle. Each step then only computes at
            // the angle Weiterschalten sets.
            f_.Anstellwinkel = f_.PolarAnstellwinkelStart;
        } else {
            g.Art = o_.Reihe == TPolarreihe::Klappen ? PolarartKlappen : PolarartEwd;
            g.Fix = Fixcode(o_.Fixierung);
            // The other series hold the fixed quantity through the design target. The fix code
            // records which one it was in the group.
            f_.Auslegungsnummer = Auslegungsziel(o_.Fixierung);
        }
    }

    /// Step c.1: the current values into the model; false when a stop was requested meanwhile.
    bool Setzen()
    {
        if (o_.Reihe == TPolarreihe::Klappen) {
            for (const auto& fl : f_.Flaechen)
                for (int j = 0; j < fl->Segmente.Count(); ++j) {
                    // The event loop runs once per segment, so a stop request can arrive while
                    // many flaps are being set.
                    host_.Ereignisschleife();
                    if (host_.Flags.Stoppanforderung) return false;
                    TSEGMENT& seg = *fl->Segmente.Get(j);
                    for (const TReihenwert& w : reihen_)
                        if (w.Aktiv && w.Nummer == seg.Klappengruppe) {
                            // Every segment of a matching group gets the row's value, and
                            // KlappeAnwenden then applies it to that segment.
                            seg.Klappenausschlag = w.Wert;
                            KlappeAnwenden(*fl, j);
                        }
                }
        } else if (o_.Reihe == TPolarreihe::Ewd) {
            for (const TReihenwert& w : reihen_) {
                host_.Ereignisschleife();
                if (host_.Flags.Stoppanforderung) return false;
                if (!w.Aktiv) continue;
                TFLAECHE& fl = *f_.Flaechen.Get(w.Nummer);
                fl.Einstellwinkel = w.Wert;
                // Only the surface whose incidence changed is rebuilt here. The whole lattice
                // follows in Ausfuehren.
                BaueFlaeche(fl, host_);
            }
        } else {
            // The angle series has nothing to put into the model. It only refreshes the display
            // and looks for a stop.
            host_.Aktualisieren();
            host_.Ereignisschleife();
            if (host_.Flags.Stoppanforderung) return false;
        }
        return true;
    }

    /// Step c.4: the stall shares of every surface and the lift and stability marks.
    bool Infotext(std::string& info)
    {
        for (int i = 0; i < f_.Flaechen.Count(); ++i) {
            // A stop is checked once per surface. This is the only case that returns false.
            if (host_.Flags.Stoppanforderung) return false;
            const TFLAECHE& fl = *f_.Flaechen.Get(i);
            Extended oben = 0.0L, unten = 0.0L;
            bool hatOben = false, hatUnten = false;
            for (int j = 0; j < fl.Ergebnisraster.RowCount(); ++j) {
                // A missing cell counts as 0, so that strip adds no area and no stall mark.
                const auto wert = [&](int slot) {
                    const TErgebnis* e = fl.Ergebnisraster.Get(j, slot);
                    return e ? e->Wert : 0.0L;
                };
                // The strip area is depth times width. A strip counts as stalled only when its
                // marker is exactly 1.
                const Extended flaeche = wert(SlotStreifentiefe) * wert(SlotStreifenbreite);
                if (wert(SlotAbrissOben) == 1.0L) {
                    oben += flaeche;
                    hatOben = true;
                }
                if (wert(SlotAbrissUnten) == 1.0L) {
                    unten += flaeche;
                    hatUnten = true;
                }
            }
            const std::string fl_i = "FL" + std::to_string(i) + " ";
            const auto prozent = [&](Extended summe) {
                // The stalled area as a share of the surface's true area. Example: 0.1 of 0.5
                // gives 20 percent.
                return RealToText(summe / fl.FlaecheWahr * 100.0L, 8, 1, o_.Dezimaltrenner);
            };
            if (hatOben) info += fl_i + "ABO" + prozent(oben) + " ";
            if (hatUnten) info += fl_i + "ABU" + prozent(unten) + " ";
        }
        // The negated tests also mark a value that is not a number. NRF marks a negative lift
        // coefficient, ISF a stability margin that is not positive.
        if (!(f_.AuslegungsCa >= 0.0L)) info += "NRF ";
        if (!(f_.Stabilitaetsmass > 0.0L)) info += "ISF ";
        return true;
    }

    TPolarzeile Zeile(const std::string& info) const
    {
        TPolarzeile z;
        z.Alfa = static_cast<double>(f_.Anstellwinkel);
        for (int r = 0; r < 4; ++r)
            z.Gr[r] = o_.Reihe == TPolarreihe::Anstellwinkel ? 0.0 : static_cast<double>(reihen_[r].Wert);
        z.Ca = static_cast<double>(f_.AuslegungsCa);
        z.Cw = static_cast<double>(f_.CW);
        z.Geschwindigkeit = static_cast<double>(f_.FlugGeschwindigkeit);
        z.Sinkgeschwindigkeit = static_cast<double>(f_.Sinkgeschwindigkeit);
        z.Gleitzahl = static_cast<double>(f_.Gleitzahl);
        z.Steigzahl = static_cast<double>(f_.Steigzahl);
        z.Gleitwinkel = static_cast<double>(f_.Gleitwinkel);
        z.Schwerpunkt = static_cast<double>(f_.SchwerpunktX);
        z.Stabilitaetsmass = static_cast<double>(f_.Stabilitaetsmass);
        z.Neutralpunkt = static_cast<double>(f_.Neutralpunkt);
        z.Widerstand = static_cast<double>(f_.Widerstand);
        z.Info = info;
        return z;
    }

    /// Step c.6: the next values, downwards from high to low; the angle series runs from its start
    /// to its end in the order given.
    void Weiterschalten(int q)
    {
        if (o_.Reihe == TPolarreihe::Anstellwinkel) {
            // The step is (end − start) / q, so a start above the end walks downwards. Example:
            // start -2, end 10 and q = 6 give 2° steps. After the last run the angle goes one step
            // past the end, but the loop has ended by then.
            f_.Anstellwinkel += (f_.PolarAnstellwinkelEnde - f_.PolarAnstellwinkelStart) / q;
            return;
        }
        for (TReihenwert& w : reihen_) {
            if (w.Aktiv) w.Wert -= (w.Hoch - w.Tief) / q;
            // The clamp keeps rounding from carrying the last value below the low end.
            if (w.Wert < w.Tief) w.Wert = w.Tief;
        }
    }

    TGesamtpolarergebnis Ende(TGesamtpolarausgang ausgang)
    {
        ergebnis_.Ausgang = ausgang;
        return ergebnis_;
    }

    TSZENE& szene_;
    TFLUGZEUG& f_;
    const TSchalter& schalter_;
    THost& host_;
    // The options and the caller's objects are held by reference. They must outlive the series
    // object.
    const TGesamtpolaroptionen& o_;
    std::array<TReihenwert, 4> reihen_;
    TGesamtpolarergebnis ergebnis_;
};

}  // namespace

bool KlappentabelleLesen(THost& host, TFLUGZEUG& f, const std::array<TPolartabellenzeile, 4>& zeilen)
{
    for (int r = 0; r < 4; ++r) {
        int gruppe = -1;
        try {
            // Text that is no number leaves -1, which the range test below refuses like a group
            // out of range.
            gruppe = TextToInt(zeilen[r].Nummer);
        } catch (const EKonvertierung&) {
        }
        if (gruppe < 0 || gruppe >= AnzahlKlappengruppen) {
            host.Fehlertext(FehlerKlappengruppe);
            return false;
        }
        // A group that no segment uses clears its row and refuses the table without an error text.
        // Rows before it are already written.
        if (gruppe >= 1 && !KlappengruppeVorhanden(f, gruppe)) {
            f.GesamtpolarHaupt[r] = {};
            return false;
        }
        f.GesamtpolarHaupt[r].Klappengruppe = gruppe;
    }
    // Angles are read only for rows that keep their group after duplicates are cleared.
    const auto gelesen = DoppelteLeeren(f.GesamtpolarHaupt, &TGesamtpolarHauptZeile::Klappengruppe, TGesamtpolarHauptZeile{});
    return WinkelLesen(host, f.GesamtpolarHaupt, zeilen, gelesen);
}

bool EwdTabelleLesen(THost& host, TFLUGZEUG& f, const std::array<TPolartabellenzeile, 4>& zeilen)
{
    std::array<bool, 4> genutzt{};
    for (int r = 0; r < 4; ++r) {
        int flaeche = 0;
        try {
            // Unreadable text raises its own error text, unlike the flap table.
            flaeche = TextToInt(zeilen[r].Nummer);
        } catch (const EKonvertierung&) {
            host.Fehlertext(FehlerFlaechennummerText);
            return false;
        }
        if (flaeche < -1) {
            host.Fehlertext(FehlerFlaechennummer);
            return false;
        }
        // -1 marks an unused row, which is cleared and skipped. A surface index beyond the last
        // clears the row and refuses the table without an error text.
        if (flaeche == -1 || flaeche >= f.Flaechen.Count()) {
            f.GesamtpolarEwd[r] = {};
            if (flaeche == -1) continue;
            return false;
        }
        f.GesamtpolarEwd[r].Flaeche = flaeche;
        genutzt[r] = true;
    }
    std::array<bool, 4> gelesen = DoppelteLeeren(f.GesamtpolarEwd, &TGesamtpolarEwdZeile::Flaeche, TGesamtpolarEwdZeile{});
    // Rows cleared for -1 may equal each other after clearing. `genutzt` keeps their angles unread
    // all the same.
    for (int r = 0; r < 4; ++r) gelesen[r] = gelesen[r] && genutzt[r];
    return WinkelLesen(host, f.GesamtpolarEwd, zeilen, gelesen);
}

TPolarreihe GespeicherteReihe(const TFLUGZEUG& f)
{
    // The flap series wins over the incidence series, and both over the angle series. The tests
    // match Beschreiben's activity rules.
    for (const auto& z : f.GesamtpolarHaupt)
        if (z.Klappengruppe > 0) return TPolarreihe::Klappen;
    for (const auto& z : f.GesamtpolarEwd)
        if (z.Flaeche >= 0 && z.Flaeche < f.Flaechen.Count()) return TPolarreihe::Ewd;
    return TPolarreihe::Anstellwinkel;
}

TGesamtpolarZustand GesamtpolarZustandLesen(const TFLUGZEUG& f)
{
    // Taken before any step changes the model: the design target, the five inputs, the density,
    // and per surface the incidence and each segment's deflection, in model order.
    TGesamtpolarZustand z;
    z.Auslegungsnummer = f.Auslegungsnummer;
    z.Eingaben = AuslegungseingabenLesen(f);
    z.Luftdichte = f.Luftdichte;
    for (const auto& fl : f.Flaechen) {
        z.Einstellwinkel.push_back(fl->Einstellwinkel);
        std::vector<Extended>& klappen = z.Klappenausschlag.emplace_back();
        for (const auto& s : fl->Segmente) klappen.push_back(s->Klappenausschlag);
    }
    return z;
}

void GesamtpolarZustandWiederherstellen(TFLUGZEUG& f, const TGesamtpolarZustand& z, THost& host)
{
    f.Auslegungsnummer = z.Auslegungsnummer;
    f.Anstellwinkel = z.Eingaben.Anstellwinkel;
    f.AuslegungsCa = z.Eingaben.AuslegungsCa;
    f.Stabilitaetsmass = z.Eingaben.Stabilitaetsmass;
    f.SchwerpunktX = z.Eingaben.SchwerpunktX;
    f.FlugGeschwindigkeit = z.Eingaben.FlugGeschwindigkeit;
    f.Luftdichte = z.Luftdichte;
    // Both loops stop at the shorter of model and snapshot, so surfaces or segments beyond the
    // snapshot keep their current values.
    for (int i = 0; i < f.Flaechen.Count() && i < static_cast<int>(z.Einstellwinkel.size()); ++i) {
        TFLAECHE& fl = *f.Flaechen.Get(i);
        fl.Einstellwinkel = z.Einstellwinkel[i];
        for (int j = 0; j < fl.Segmente.Count() && j < static_cast<int>(z.Klappenausschlag[i].size()); ++j)
            fl.Segmente.Get(j)->Klappenausschlag = z.Klappenausschlag[i][j];
        // Each surface is rebuilt from its restored values before the whole lattice is built
        // again.
        BaueFlaeche(fl, host);
    }
    GitterAufbauen(f, host.Flags);
    host.Aktualisieren();
}

std::string Schrittwarnungstext(const TSchrittwarnung& w)
{
    // The word for "step" follows the chosen language, then the step number and the warning.
    return Sprachwahl("Schritt ", "step ") + std::to_string(w.Schritt) + ": " + Klappenwarnungstext(w.Warnung);
}

TGesamtpolarergebnis GesamtpolarBerechnen(TSZENE& szene, const TSchalter& schalter, THost& host, TPolarliste& liste,
                                          const TGesamtpolaroptionen& optionen)
{
    if (optionen.ListeLoeschen) liste.ListeLeeren();
    host.Flags.GesamtpolarLaeuft = true;
    host.Flags.FehlertextGezeigt = false;
    // The snapshot comes before the stop request is cleared and before any step runs. The restore
    // below needs the values from before the series.
    const TGesamtpolarZustand zustand = GesamtpolarZustandLesen(*szene.Flugzeug);
    host.Flags.Stoppanforderung = false;

    // The group owns the rows while the series runs. It passes to the list only when the series
    // ends as Fertig, otherwise it is discarded with its rows.
    auto gruppe = std::make_unique<TPolargruppe>();
    // The steps change flaps, incidences or the angle of attack, not the profiles: the end profiles
    // of the strips are resampled once for the series (the store knows a profile by its content,
    // so a surface rebuilt for a new incidence finds its end profiles again).
    TEndprofilvorrat vorrat;
    TGesamtpolaroptionen serienoptionen = optionen;
    // A caller's store is used as given. Otherwise the local store serves the series and lives
    // until this function returns.
    if (serienoptionen.Auslegung.Endprofilvorrat == nullptr) serienoptionen.Auslegung.Endprofilvorrat = &vorrat;
    const TGesamtpolarergebnis ergebnis = TSerie(szene, schalter, host, serienoptionen).Ausfuehren(*gruppe);
    if (ergebnis.Ausgang == TGesamtpolarausgang::Fertig) {
        liste.GruppeHinzufuegen(std::move(gruppe));
        liste.Geaendert = true;
    } else {
        // A stopped or aborted series leaves no computation marked as running.
        host.Flags.RechnungLaeuft = false;
    }
    if (optionen.Fortschritt) optionen.Fortschritt(0, szene.Flugzeug->GesamtpolarSchrittzahl);
    // Each exit restores the saved inputs, density, incidences and deflections, so the series
    // leaves the model's inputs as it found them.
    GesamtpolarZustandWiederherstellen(*szene.Flugzeug, zustand, host);
    host.NeuZeichnen();
    host.Flags.GesamtpolarLaeuft = false;
    return ergebnis;
}

// Stopping a series uses the same stop request as a single computation, which each step checks.
void GesamtpolarStoppen(THost& host) { BerechnungStoppen(host); }
