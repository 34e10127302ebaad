// Profile evaluation of every strip, the drag totals and the moment correction.
#include "evaluation/Profilauswertung.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "common/Host.h"
#include "common/Mathe.h"
#include "common/Meldungssprache.h"
#include "evaluation/Flugleistungen.h"
#include "geometry/Flaechenbau.h"
#include "model/TErgebnis.h"
#include "model/TPAN.h"
#include "model/T_FLAECHE.h"
#include "model/T_FLUGZEUG.h"
#include "model/T_SEGMENT.h"
#include "model/T_Szene.h"
#include "profile/Streifenanalyse.h"
#include "profile/T_Profil.h"
#include "solver/T_Thread_Szene.h"

namespace {

Extended Slot(const TFLAECHE& fl, int streifen, int slot)
{
    const TErgebnis* e = fl.Ergebnisraster.Get(streifen, slot);
    return e ? e->Wert : 0.0L;
}

void SetzeSlot(TFLAECHE& fl, int streifen, int slot, Extended wert) { fl.ErgebnisSetzen(streifen, slot)->Wert = wert; }

/// The stall analysis needs a positive, finite Reynolds number (it takes logarithms of it).
bool AnalysierbareReynoldszahl(Extended re) { return std::isfinite(re) && re > 0.0L; }

/// Strip sums of the viscous drag force w = cwv b l and of its moments about the zero point and the
/// moment reference point (acting at the trailing-edge midpoint).
struct TReibungssummen {
    Extended Widerstand = 0.0L;
    Extended MomentZNull = 0.0L;
    Extended MomentYNull = 0.0L;
    Extended MomentZ = 0.0L;
    Extended MomentY = 0.0L;
};

}  // namespace

std::unique_ptr<TProfil> Endprofil(const TProfil& profil)
{
    std::unique_ptr<TProfil> neu = profil.Neuverteilen(StreifenprofilPunkte);
    neu->NaseEinfuegen();
    return neu;
}

namespace {

/// The end profiles of a strip's segment, resampled by Endprofil.
using TEndprofilwahl = std::function<const TProfil&(const TProfil&)>;

/// The profiles at the left and the right end of the segment of the strip whose leading-edge panel
/// is `erstes`.
std::pair<const TProfil*, const TProfil*> Endenprofile(const TFLAECHE& fl, const TPAN& erstes)
{
    const TSEGMENT& s = *fl.Segmente.Get(erstes.Segment);
    const int links = LetztesLinkesSegment(fl);
    const bool linkeSeite = erstes.Segment <= links;
    const int innererNachbar = linkeSeite ? erstes.Segment + 1 : erstes.Segment - 1;
    const bool amWurzelschnitt = linkeSeite ? innererNachbar > links : innererNachbar <= links;
    const TProfil* innen = amWurzelschnitt ? fl.Wurzelprofil.get() : fl.Segmente.Get(innererNachbar)->Segmentprofil.get();
    const TProfil* aussen = s.Segmentprofil.get();
    return linkeSeite ? std::pair{aussen, innen} : std::pair{innen, aussen};
}

/// StreifenProfil with the end profiles from `ende`.
TStreifenprofil StreifenProfilAus(const TFLAECHE& fl, const TPAN& erstes, const TEndprofilwahl& ende)
{
    const TSEGMENT& s = *fl.Segmente.Get(erstes.Segment);
    const int k = erstes.StreifenImSegment;
    const int c = static_cast<int>(s.Gitterschnitte.size());

    const auto [links, rechts] = Endenprofile(fl, erstes);
    const TProfil& linkesEnde = ende(*links);
    const TProfil& rechtesEnde = ende(*rechts);

    const auto nasenY = [&s](int schnitt) {
        const TProfil& p = *s.Grundrissschnitte[schnitt];
        return p.Punkt(p.Anzahl() - 1)->Y;
    };
    const Extended y0 = nasenY(0);
    const Extended segmentlaenge = std::fabs(nasenY(c - 1) - y0);
    const Extended station = std::fabs((nasenY(k) + nasenY(k + 1)) / 2.0L - y0);

    TStreifenprofil ergebnis;
    ergebnis.Profil = std::make_unique<TProfil>();
    ergebnis.Profil->Mischen(&linkesEnde, 0.0L, &rechtesEnde, segmentlaenge, station);
    ergebnis.Klappentiefe = Interpolieren(station, 0.0L, s.KlappentiefeLinks, segmentlaenge, s.KlappentiefeRechts);
    ergebnis.Klappenausschlag = s.Klappenausschlag;

    // The camber lines without flap deflection span the strip's quadrilateral.
    const TProfil& schnittK = *s.Gitterschnitte[k];
    const TProfil& schnittK1 = *s.Gitterschnitte[k + 1];
    TPAN viereck;
    const auto ecke = [&viereck](int i, const TKoordinate& p) { viereck.SetzeEcke(i, p.X, p.Y, p.Z); };
    ecke(0, *schnittK.Punkt(0));
    ecke(1, *schnittK1.Punkt(0));
    ecke(2, *schnittK1.Punkt(schnittK1.Anzahl() - 1));
    ecke(3, *schnittK.Punkt(schnittK.Anzahl() - 1));
    viereck.Aktualisiere();
    ergebnis.Normale = viereck.Normale;
    return ergebnis;
}

/// The end profiles of the strips of one evaluation, each resampled once: the strips of a segment
/// (and of its mirror) all blend the same two, which Endprofil would otherwise make anew for every
/// strip. With a store, profiles met in an earlier evaluation are not resampled again.
class TEndprofile {
public:
    template <class TStreifenliste>
    TEndprofile(const TStreifenliste& streifen, TEndprofilvorrat* vorrat)
    {
        std::vector<const TProfil*> quellen;
        for (const auto& st : streifen) {
            const auto [links, rechts] = Endenprofile(*st.Flaeche, *st.Erstes);
            for (const TProfil* p : {links, rechts})
                if (p != nullptr && std::find(quellen.begin(), quellen.end(), p) == quellen.end()) quellen.push_back(p);
        }
        if (vorrat != nullptr) {
            const std::vector<const TProfil*> enden = vorrat->Endprofile(quellen);
            for (std::size_t i = 0; i < quellen.size(); ++i) tabelle_.emplace(quellen[i], enden[i]);
            return;
        }
        for (const TProfil* p : quellen) {
            eigene_.push_back(Endprofil(*p));
            tabelle_.emplace(p, eigene_.back().get());
        }
    }

    /// Safe on several threads: the table is only read after construction.
    const TProfil& operator()(const TProfil& profil) const { return *tabelle_.at(&profil); }

private:
    std::map<const TProfil*, const TProfil*> tabelle_;
    std::vector<std::unique_ptr<TProfil>> eigene_;
};

/// Bitwise equality of two reals (a zero keeps its sign, a NaN is never equal).
bool Gleich(Extended a, Extended b) { return a == b && std::signbit(a) == std::signbit(b); }

/// Most profiles a store keeps beyond those one evaluation asks for.
constexpr std::size_t MaxVorratsprofile = 64;

}  // namespace

struct TEndprofilvorrat::TEintrag {
    std::vector<TKoordinate> Punkte;
    std::string Titel;
    std::string Dateiname;
    std::array<Extended, TProfil::AnzahlBeiwerte> Beiwerte{};
    std::unique_ptr<TProfil> Ende;

    /// Endprofil reads the points, and the end profile carries title, file name and values.
    bool Fuer(const TProfil& p) const
    {
        const std::vector<TKoordinate>& q = p.Punkte();
        if (q.size() != Punkte.size() || p.Titel != Titel || p.Dateiname != Dateiname) return false;
        for (std::size_t i = 0; i < Beiwerte.size(); ++i)
            if (!Gleich(p.Beiwerte[i], Beiwerte[i])) return false;
        for (std::size_t i = 0; i < q.size(); ++i)
            if (!Gleich(q[i].X, Punkte[i].X) || !Gleich(q[i].Y, Punkte[i].Y) || !Gleich(q[i].Z, Punkte[i].Z)) return false;
        return true;
    }
};

TEndprofilvorrat::TEndprofilvorrat() = default;
TEndprofilvorrat::~TEndprofilvorrat() = default;

std::vector<const TProfil*> TEndprofilvorrat::Endprofile(const std::vector<const TProfil*>& quellen)
{
    std::vector<char> gefragt(eintraege_.size(), 0);
    std::vector<const TProfil*> enden;
    for (const TProfil* q : quellen) {
        std::size_t e = 0;
        while (e < eintraege_.size() && !eintraege_[e]->Fuer(*q)) ++e;
        if (e == eintraege_.size()) {
            auto neu = std::make_unique<TEintrag>();
            neu->Punkte = q->Punkte();
            neu->Titel = q->Titel;
            neu->Dateiname = q->Dateiname;
            neu->Beiwerte = q->Beiwerte;
            neu->Ende = Endprofil(*q);
            eintraege_.push_back(std::move(neu));
            gefragt.push_back(0);
        }
        gefragt[e] = 1;
        enden.push_back(eintraege_[e]->Ende.get());
    }
    // Dropping entries moves no end profile: the pointers handed out stay valid.
    if (eintraege_.size() > quellen.size() + MaxVorratsprofile) {
        std::size_t behalten = 0;
        for (std::size_t e = 0; e < eintraege_.size(); ++e)
            if (gefragt[e]) eintraege_[behalten++] = std::move(eintraege_[e]);
        eintraege_.resize(behalten);
    }
    return enden;
}

TStreifenprofil StreifenProfil(const TFLAECHE& fl, const TPAN& erstes)
{
    std::vector<std::unique_ptr<TProfil>> enden;
    return StreifenProfilAus(fl, erstes, [&enden](const TProfil& p) -> const TProfil& {
        enden.push_back(Endprofil(p));
        return *enden.back();
    });
}

namespace {

/// The profile results of one strip before they go into its slots.
struct TStreifenauswertung {
    Extended AlfaGeometrisch = 0.0L;
    Extended AlfaEffektiv = 0.0L;
    TStreifenergebnis Ergebnis;
};

/// One strip of the evaluation: its surface, its row and its leading-edge panel.
struct TStreifen {
    TFLAECHE* Flaeche = nullptr;
    int Zeile = 0;
    const TPAN* Erstes = nullptr;
};

/// The profile analysis of one strip. It only reads the model, so strips may be analysed on
/// several threads at once.
TStreifenauswertung StreifenAuswerten(const TFLUGZEUG& f, const TStreifen& streifen, const TEndprofile& enden,
                                       bool blasenwiderstand, TPanelarithmetik arithmetik)
{
    const TFLAECHE& fl = *streifen.Flaeche;
    const int j = streifen.Zeile;
    TStreifenprofil sp = StreifenProfilAus(fl, *streifen.Erstes, std::cref(enden));
    const TSEGMENT& segment = *fl.Segmente.Get(streifen.Erstes->Segment);
    const Extended ausschlag = segment.Klappeninverse ? -sp.Klappenausschlag : sp.Klappenausschlag;

    TStreifenauswertung a;
    const Extended x = Skalarprodukt3D(f.Anstroemrichtung, sp.Normale);
    a.AlfaGeometrisch = std::atan2(x, std::sqrt(1.0L - x * x)) * GradProRad;
    a.AlfaEffektiv = a.AlfaGeometrisch - Slot(fl, j, SlotAi);

    // Without flight speed (an aircraft without horizontal area) or with an infinite one (zero
    // lift) a strip has no Reynolds number the stall model can work with: its profile values stay
    // undefined instead of being taken from logarithms of 0 or of infinity, and it raises no stall
    // or bubble warning.
    const Extended re = Slot(fl, j, SlotRe);
    TStreifenergebnis& e = a.Ergebnis;
    if (AnalysierbareReynoldszahl(re)) {
        e = StreifenAnalyse(*sp.Profil, sp.Klappentiefe, ausschlag, re, a.AlfaEffektiv, blasenwiderstand, arithmetik);
    } else {
        const Extended undefiniert = std::numeric_limits<Extended>::quiet_NaN();
        e.AlfaMin = e.AlfaMax = e.CaMin = e.CaMax = e.Cw = e.XOben = e.XUnten = undefiniert;
    }
    return a;
}

void StreifenslotsSetzen(TFLAECHE& fl, int j, const TStreifenauswertung& a)
{
    const TStreifenergebnis& e = a.Ergebnis;
    SetzeSlot(fl, j, SlotAlfaGeometrisch, a.AlfaGeometrisch);
    SetzeSlot(fl, j, SlotAlfaEffektiv, a.AlfaEffektiv);
    SetzeSlot(fl, j, SlotAlfaMin, e.AlfaMin);
    SetzeSlot(fl, j, SlotAlfaMax, e.AlfaMax);
    SetzeSlot(fl, j, SlotXOben, e.XOben);
    SetzeSlot(fl, j, SlotXUnten, e.XUnten);
    SetzeSlot(fl, j, SlotCaMax, e.CaMax);
    SetzeSlot(fl, j, SlotCaMin, e.CaMin);
    SetzeSlot(fl, j, SlotCwv, e.Cw);
    SetzeSlot(fl, j, SlotBlaseOben, e.BlaseOben ? 1.0L : 0.0L);
    SetzeSlot(fl, j, SlotBlaseUnten, e.BlaseUnten ? 1.0L : 0.0L);

    const Extended ca = Slot(fl, j, SlotCa);
    SetzeSlot(fl, j, SlotAbrissOben, ca > e.CaMax ? 1.0L : 0.0L);
    SetzeSlot(fl, j, SlotAbrissUnten, ca < e.CaMin ? 1.0L : 0.0L);
}

/// Analyses every strip, on the calling thread with an event turn and a stop check per strip, or in
/// contiguous bands on worker threads while the calling thread keeps the event loop turning. Both
/// bars follow the strips done. False when a stop ended it.
bool StreifenAnalysieren(const TFLUGZEUG& f, const std::vector<TStreifen>& streifen, std::vector<TStreifenauswertung>& auswertung,
                         THost& host, bool blasenwiderstand, int threads, TPanelarithmetik arithmetik, TEndprofilvorrat* vorrat)
{
    const int n = static_cast<int>(streifen.size());
    auswertung.assign(streifen.size(), TStreifenauswertung{});
    const TEndprofile enden(streifen, vorrat);
    const auto fortschritt = [&host, n](int r) {
        host.Fortschritt(TFortschrittsbalken::Haupt, r, n);
        host.Fortschritt(TFortschrittsbalken::Neben, r, n);
    };
    if (threads <= 1 || n < 2) {
        for (int i = 0; i < n; ++i) {
            host.Ereignisschleife();
            if (host.Flags.Stoppanforderung) return false;
            fortschritt(i + 1);
            auswertung[i] = StreifenAuswerten(f, streifen[i], enden, blasenwiderstand, arithmetik);
        }
        return true;
    }
    threads = std::min(threads, n);
    std::atomic<int> erledigt{0};
    std::vector<std::unique_ptr<TArbeiter>> arbeiter;
    for (int t = 0; t < threads; ++t) {
        const int von = n * t / threads;
        const int bis = n * (t + 1) / threads;
        arbeiter.push_back(std::make_unique<TArbeitsauftrag>([&, von, bis] {
            for (int i = von; i < bis && !host.Flags.Stoppanforderung; ++i) {
                auswertung[i] = StreifenAuswerten(f, streifen[i], enden, blasenwiderstand, arithmetik);
                erledigt.fetch_add(1, std::memory_order_relaxed);
            }
        }));
    }
    LassArbeiten(arbeiter, host, [&] { fortschritt(erledigt.load(std::memory_order_relaxed)); });
    return !host.Flags.Stoppanforderung;
}

}  // namespace

bool ProfilAuswertung(TSZENE& szene, THost& host, bool blasenwiderstand, int threads,
                      std::vector<TKlappenwarnung>* klappenwarnungen, TPanelarithmetik arithmetik, TEndprofilvorrat* vorrat)
{
    TFLUGZEUG& f = *szene.Flugzeug;
    host.StatustextNr(64);
    std::vector<TStreifen> streifen;
    std::vector<int> flaechennummer;
    for (int i = 0; i < f.Flaechen.Count(); ++i) {
        TFLAECHE* fl = f.Flaechen.Get(i);
        for (int j = 0; j < fl->Panelraster.RowCount(); ++j)
            if (const TPAN* erstes = fl->Panelraster.Get(j, 0)) {
                streifen.push_back({fl, j, erstes});
                flaechennummer.push_back(i);
            }
    }
    const int streifenzahl = static_cast<int>(streifen.size());
    host.Fortschritt(TFortschrittsbalken::Haupt, 1, streifenzahl);
    host.Fortschritt(TFortschrittsbalken::Neben, 1, streifenzahl);

    const auto fortschrittZurueck = [&host] {
        host.Fortschritt(TFortschrittsbalken::Haupt, 0, 0);
        host.Fortschritt(TFortschrittsbalken::Neben, 0, 0);
    };

    std::vector<TStreifenauswertung> auswertung;
    if (!StreifenAnalysieren(f, streifen, auswertung, host, blasenwiderstand, threads, arithmetik, vorrat)) {
        fortschrittZurueck();
        host.Flags.RechnungLaeuft = false;
        host.NeuZeichnen();
        host.Statustext("");
        return false;
    }
    for (std::size_t i = 0; i < streifen.size(); ++i) {
        StreifenslotsSetzen(*streifen[i].Flaeche, streifen[i].Zeile, auswertung[i]);
        if (klappenwarnungen && auswertung[i].Ergebnis.KlappeOhneScharnier)
            klappenwarnungen->push_back({flaechennummer[i], streifen[i].Zeile});
    }

    // Viscous drag of every surface and of the aircraft, with its moments: the drag of a strip acts
    // at the midpoint of its trailing edge.
    const T3Vektor bezug = f.Momentenbezugspunkt;
    TReibungssummen summe;
    for (const auto& flaeche : f.Flaechen) {
        TFLAECHE& fl = *flaeche;
        Extended flaechensumme = 0.0L;
        for (int j = 0; j < fl.Panelraster.RowCount(); ++j) {
            const Extended w = Slot(fl, j, SlotCwv) * Slot(fl, j, SlotStreifenbreite) * Slot(fl, j, SlotStreifentiefe);
            const TErgebnis* hinterkante = fl.Ergebnisraster.Get(j, SlotHinterkante);
            const T3Vektor t = hinterkante ? hinterkante->Punkt : T3Vektor{};
            flaechensumme += w;
            summe.MomentZNull += w * t.y;
            summe.MomentYNull += w * t.z;
            summe.MomentZ += w * (t.y - bezug.y);
            summe.MomentY += w * (t.z - bezug.z);
        }
        summe.Widerstand += flaechensumme;
        fl.CWv = flaechensumme / fl.FlaecheWahr;
        fl.CW = fl.CWi + fl.CWv;
        fl.Gleitzahl = fl.CA * fl.FlaecheHorizontal / (fl.CW * fl.FlaecheWahr);
        fl.Steigzahl = Potenz(std::fabs(fl.CA * fl.FlaecheHorizontal / fl.FlaecheWahr), 1.5L) / fl.CW;
    }
    const Extended aw = f.FlaecheWahrGesamt;
    const Extended lu = f.Bezugstiefe;
    f.CWv = summe.Widerstand / aw;
    f.CW = (f.CWi * aw + f.CWv * aw + f.InterferenzWiderstand * aw + f.RumpfWiderstand * f.RumpfQuerschnittflaeche) / aw;

    // The pitching coefficients keep their lifting-area reference while the added term uses AW.
    f.CmzNullpunkt += summe.MomentZNull / aw / lu;
    f.CmyNullpunkt += summe.MomentYNull / aw / lu;
    f.Cmz += summe.MomentZ / aw / lu;
    f.Cmy += summe.MomentY / aw / lu;

    Flugleistungen(f);
    fortschrittZurueck();
    host.Flags.ProfilauswertungGueltig = true;
    Schubberechnung(f);
    return true;
}

std::string Warnungszeile(const std::string& erste, std::size_t anzahl)
{
    if (anzahl == 0) return {};
    std::string zeile = Sprachwahl("Warnung: ", "Warning: ") + erste;
    if (anzahl > 1) zeile += " (+" + std::to_string(anzahl - 1) + ")";
    return zeile;
}

std::string Klappenwarnungstext(const TKlappenwarnung& w)
{
    return Sprachwahl("Fläche ", "surface ") + std::to_string(w.Flaeche) + Sprachwahl(", Streifen ", ", strip ") +
           std::to_string(w.Streifen) +
           Sprachwahl(": die ausgeschlagene Klappe trifft das Profil nicht (kein Scharnierschnitt); der Streifen ist "
                      "ohne Ausschlag gerechnet",
                      ": the deflected flap does not meet the profile (no hinge crossing); the strip was computed "
                      "without deflection");
}
