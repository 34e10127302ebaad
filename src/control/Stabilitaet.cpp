// Stability and control derivatives by central differences around the design state. Angle of attack
// and sideslip turn the wake and the flaps move panels, so each of their differences takes two
// complete runs; the rates change only the onset, so one assembly and one factorisation serve all six
// of their solutions.
#include "control/Stabilitaet.h"

#include <set>

#include "common/Host.h"
#include "evaluation/Flugleistungen.h"
#include "evaluation/Kraefte.h"
#include "geometry/Flugzustand.h"
#include "geometry/Klappen.h"
#include "model/T_FLUGZEUG.h"
#include "model/T_Szene.h"
#include "solver/Flugzeugwirbel.h"
#include "solver/Schnellloeser.h"

namespace {

/// (plus - minus) / weg for every coefficient.
TStabilitaetsbeiwerte Differenz(const TStabilitaetsbeiwerte& plus, const TStabilitaetsbeiwerte& minus, Extended weg)
{
    return {(plus.CA - minus.CA) / weg, (plus.CS - minus.CS) / weg, (plus.Cl - minus.Cl) / weg,
            (plus.Cm - minus.Cm) / weg, (plus.Cn - minus.Cn) / weg};
}

class TAnalyse {
public:
    TAnalyse(TSZENE& szene, const TSchalter& schalter, THost& host, const TStabilitaetsoptionen& optionen)
        : szene_(szene), f_(*szene.Flugzeug), schalter_(schalter), host_(host), o_(optionen)
    {
    }

    TStabilitaetsergebnis Ausfuehren()
    {
        const Extended schwerpunkt = f_.SchwerpunktX;
        if (o_.Auslegen) {
            e_.Auslegung = Auslegungsberechnung(szene_, schalter_, host_, o_.Auslegung);
        } else {
            host_.Flags.Stoppanforderung = false;
            e_.Auslegung.Fehlertext = Rechenlauf(szene_, schalter_, o_.Auslegung.Rechnen, host_);
            e_.Auslegung.Laeufe = 1;
            e_.Auslegung.ZielErreicht = host_.Flags.ErgebnisseGueltig;
            if (host_.Flags.Stoppanforderung)
                e_.Auslegung.Ausgang = TAuslegungsausgang::Gestoppt;
            else if (!host_.Flags.ErgebnisseGueltig)
                e_.Auslegung.Ausgang = TAuslegungsausgang::Fehlschlag;
            // The run moved SchwerpunktX to its lift centroid; the entered centre of gravity stands.
            f_.SchwerpunktX = schwerpunkt;
        }
        if (e_.Auslegung.Ausgang != TAuslegungsausgang::Erfolg) {
            e_.Ausgang = e_.Auslegung.Ausgang == TAuslegungsausgang::Gestoppt ? TStabilitaetsausgang::Gestoppt
                                                                                : TStabilitaetsausgang::Auslegungsfehler;
            e_.Fehlertext = e_.Auslegung.Fehlertext;
            return e_;
        }
        // The design state: the inputs to come back to, and the centre of gravity it is trimmed
        // about (the lift centroid of its run).
        eingaben_ = AuslegungseingabenLesen(f_);
        for (const auto& fl : f_.Flaechen) {
            std::vector<Extended>& winkel = klappen_.emplace_back();
            for (const auto& s : fl->Segmente) winkel.push_back(s->Klappenausschlag);
        }
        a0_ = f_.Anstellwinkel;
        b0_ = f_.Schiebewinkel;
        e_.Anstellwinkel = a0_;
        e_.Schiebewinkel = b0_;
        e_.FlugGeschwindigkeit = f_.FlugGeschwindigkeit;
        e_.Bezugspunkt = {f_.SchwerpunktX, 0.0L, 0.0L};
        e_.Bezug = Stabilitaetsbezugswerte(f_);
        e_.Zustand = Beiwerte(a0_);
        e_.RobusterNeutralpunktGueltig = o_.Auslegen && f_.NeutralpunktRobust.Gueltig;
        e_.RobusterNeutralpunkt = f_.NeutralpunktRobust.Neutralpunkt;

        const bool fertig = Raten() && Winkel() && Klappen();
        Zuruecksetzen();
        if (!fertig) return e_;

        const TBezugswerte& b = e_.Bezug;
        e_.Neutralpunkt = e_.Bezugspunkt.x - b.Tiefe * e_.Alpha.Cm / e_.Alpha.CA;
        e_.Stabilitaetsmass = (e_.Neutralpunkt - e_.Bezugspunkt.x) / b.Tiefe * 100.0L;
        e_.Spiralkriterium = e_.Beta.Cl * e_.R.Cn / (e_.R.Cl * e_.Beta.Cn);
        return e_;
    }

private:
    TStabilitaetsbeiwerte Beiwerte(Extended anstellwinkel) const
    {
        return Stabilitaetsbeiwerte(f_, e_.Bezug, e_.Bezugspunkt, anstellwinkel);
    }

    int Threads() const { return Rechenthreads(o_.Auslegung.Rechnen.Loeser); }

    bool Gestoppt()
    {
        if (!host_.Flags.Stoppanforderung) return false;
        e_.Ausgang = TStabilitaetsausgang::Gestoppt;
        return true;
    }

    bool Fehler(int fehlertext)
    {
        e_.Ausgang = TStabilitaetsausgang::Rechenfehler;
        e_.Fehlertext = fehlertext;
        return false;
    }

    /// One complete run of the current inputs; its coefficients with axes at angle a.
    bool Lauf(Extended a, TStabilitaetsbeiwerte& c)
    {
        const int fehlertext = Rechenlauf(szene_, schalter_, o_.Auslegung.Rechnen, host_);
        ++e_.Laeufe;
        if (Gestoppt()) return false;
        if (!host_.Flags.ErgebnisseGueltig) return Fehler(fehlertext != 0 ? fehlertext : FehlertextSystemNichtLoesbar);
        c = Beiwerte(a);
        return true;
    }

    /// The six rate solutions on the design state's lattice, which the last run of the design
    /// computation left: the wake stays where that run put it, only the onset turns.
    bool Raten()
    {
        // The roll and yaw rates break the mirror symmetry: the full system from the start, not a half
        // one assembled only to be replaced at the first of them.
        TSchnellesSystem system(szene_.Panelliste, f_.Anstroemrichtung, {}, false);
        if (!Aufbauen(system, host_, o_.Auslegung.Rechnen.Loeser)) {
            Gestoppt();
            return false;
        }
        const Extended h = o_.SchrittRate;
        TStabilitaetsbeiwerte* ziel[] = {&e_.P, &e_.Q, &e_.R};
        for (int achse = 0; achse < 3; ++achse) {
            TStabilitaetsbeiwerte c[2];
            for (int seite = 0; seite < 2; ++seite) {
                TDrehraten raten;
                Extended& rate = achse == 0 ? raten.p : achse == 1 ? raten.q : raten.r;
                rate = seite == 0 ? h : -h;
                const TDrehung drehung = Drehung(raten, a0_, e_.Bezug.Spannweite, e_.Bezug.Tiefe, e_.Bezugspunkt);
                system.RechteSeitenSetzen(f_.Anstroemrichtung, drehung);
                const TLoesung loesung = system.Nachloesen(host_, Threads());
                ++e_.Nachloesungen;
                if (Gestoppt()) return false;
                if (loesung != TLoesung::Geloest) return Fehler(FehlertextSystemNichtLoesbar);
                VerteileZirkulation(f_);
                Auswertung(szene_, host_, o_.Auslegung.Rechnen.Wasser, Threads(), TLoesungsverfahren::Schnell, drehung);
                if (Gestoppt()) return false;
                c[seite] = Beiwerte(a0_);
            }
            *ziel[achse] = Differenz(c[0], c[1], 2.0L * h);
        }
        return true;
    }

    bool Winkel()
    {
        const Extended h = o_.SchrittWinkel;
        const Extended weg = 2.0L * h / GradProRad;
        TStabilitaetsbeiwerte plus, minus;
        f_.Anstellwinkel = a0_ + h;
        if (!Lauf(a0_ + h, plus)) return false;
        const Extended caPlus = f_.AuslegungsCa, cmPlus = f_.CmyNullpunkt;
        f_.Anstellwinkel = a0_ - h;
        if (!Lauf(a0_ - h, minus)) return false;
        f_.Anstellwinkel = a0_;
        e_.Alpha = Differenz(plus, minus, weg);
        e_.NeutralpunktNickbeiwert = NeutralpunktAusZweiLaeufen(f_.Bezugstiefe, f_.AuslegungsCa, f_.CmyNullpunkt, caPlus, cmPlus);

        // Schiebewinkel turns the stream towards +y, so the wind comes from the left; the sideslip
        // of the derivatives is the usual one, positive with the wind from the right.
        f_.Schiebewinkel = b0_ - h;
        if (!Lauf(a0_, plus)) return false;
        f_.Schiebewinkel = b0_ + h;
        if (!Lauf(a0_, minus)) return false;
        f_.Schiebewinkel = b0_;
        e_.Beta = Differenz(plus, minus, weg);
        return true;
    }

    /// Deflects every member of group `gruppe` by `um` from its design angle (0: back to it).
    void KlappenStellen(int gruppe, Extended um)
    {
        for (int i = 0; i < f_.Flaechen.Count(); ++i) {
            TFLAECHE& fl = *f_.Flaechen.Get(i);
            for (int j = 0; j < fl.Segmente.Count(); ++j) {
                TSEGMENT& s = *fl.Segmente.Get(j);
                if (s.Klappengruppe != gruppe) continue;
                s.Klappenausschlag = klappen_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] + um;
                KlappeAnwenden(fl, j);
            }
        }
    }

    bool Klappen()
    {
        std::set<int> gruppen;
        for (const auto& fl : f_.Flaechen)
            for (const auto& s : fl->Segmente)
                if (s->Klappengruppe >= 1 && s->Klappengruppe < AnzahlKlappengruppen) gruppen.insert(s->Klappengruppe);
        const Extended h = o_.SchrittKlappe;
        for (const int g : gruppen) {
            TStabilitaetsbeiwerte plus, minus;
            KlappenStellen(g, h);
            bool ok = Lauf(a0_, plus);
            if (ok) {
                KlappenStellen(g, -h);
                ok = Lauf(a0_, minus);
            }
            KlappenStellen(g, 0.0L);
            if (!ok) return false;
            e_.Klappen.push_back({g, f_.Klappengruppenbeschreibung[static_cast<std::size_t>(g)], Differenz(plus, minus, 2.0L * h)});
        }
        return true;
    }

    void Zuruecksetzen()
    {
        f_.Schiebewinkel = b0_;
        for (int i = 0; i < f_.Flaechen.Count(); ++i) {
            TFLAECHE& fl = *f_.Flaechen.Get(i);
            for (int j = 0; j < fl.Segmente.Count(); ++j) {
                TSEGMENT& s = *fl.Segmente.Get(j);
                const Extended w = klappen_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                if (s.Klappenausschlag == w) continue;
                s.Klappenausschlag = w;
                KlappeAnwenden(fl, j);
            }
        }
        AuslegungZuruecksetzen(f_, eingaben_, host_);
    }

    TSZENE& szene_;
    TFLUGZEUG& f_;
    const TSchalter& schalter_;
    THost& host_;
    const TStabilitaetsoptionen& o_;
    TStabilitaetsergebnis e_;
    TAuslegungseingaben eingaben_;
    std::vector<std::vector<Extended>> klappen_;  ///< design deflection of every segment, surface by surface
    Extended a0_ = 0.0L;
    Extended b0_ = 0.0L;
};

}  // namespace

TStabilitaetsergebnis Stabilitaetsanalyse(TSZENE& szene, const TSchalter& schalter, THost& host,
                                         const TStabilitaetsoptionen& optionen)
{
    if (!szene.Flugzeug) return {};
    return TAnalyse(szene, schalter, host, optionen).Ausfuehren();
}
