// velion-cli profile: reads a ".dat" coordinate file and reports its title, point count, the six
// consistency checks and the ten characteristic values; with --alpha the panel method's lift,
// pressure drag and moments over a range of angles, with --re also the viscous strip analysis at
// each angle. Text or one JSON object.
//
// The polar is computed on the contour the aircraft's strips use (resampled, nose point inserted),
// not on the raw file points: a coarse file, a missing nose point or an open trailing edge give
// absurd or undefined values on the raw points and nothing of the kind inside the aircraft. A value
// that is still not finite or beyond what a section can give is printed as the failure code of its
// row, and the command ends with exit code 1.
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/Aufrufsprache.h"
#include "cli/Befehle.h"
#include "cli/Bericht.h"
#include "cli/KonsolenHost.h"
#include "common/Fehler.h"
#include "evaluation/Profilauswertung.h"
#include "common/Zahlentext.h"
#include "profile/Grenzschichtanalyse.h"
#include "profile/PanelVerfahren.h"
#include "profile/Profilbeiwerte.h"
#include "profile/Streifenanalyse.h"
#include "profile/T_Profil.h"

namespace {

/// Most angles one --alpha range may ask for.
constexpr int MaxWinkel = 10000;

struct TProfilOptionen {
    std::string Datei;
    bool Json = false;
    std::string Alpha;
    std::string Re;
    bool Blase = false;
    std::string Loeser = "schnell";  ///< "schnell": the panel method in double; "genau": in Extended
    std::string Sprache;
};

struct TPruefzeile {
    const char* Name;
    bool TProfilpruefung::*Feld;
};

constexpr TPruefzeile Pruefzeilen[] = {
    {"Nasenhoehe", &TProfilpruefung::Nasenhoehe},         {"Endleistenmitte", &TProfilpruefung::Endleistenmitte},
    {"Nasenposition", &TProfilpruefung::Nasenposition},   {"EndleisteOben", &TProfilpruefung::EndleisteOben},
    {"EndleisteUnten", &TProfilpruefung::EndleisteUnten}, {"EinPunktBeiXNull", &TProfilpruefung::EinPunktBeiXNull}};

/// The results at one angle of attack: the panel method, and the strip analysis when asked for.
struct TWinkelergebnis {
    Extended Alfa = 0.0L;
    TPanelKraefte Kraefte;
    std::optional<TStreifenergebnis> Streifen;
};

Extended LiesZahl(const std::string& text, const char* option)
{
    try {
        return TextToReal(text);
    } catch (const EKonvertierung&) {
        throw EVelionFehler(std::string(option) + Sprachwahl(" erwartet eine Zahl, nicht \"",
                                                             " expects a number, not \"") + text + "\"");
    }
}

// "A" or "A:B:SCHRITT": the angles from A towards B in steps of |SCHRITT|, B included when a step
// lands on it within rounding.
std::vector<Extended> Winkelliste(const std::string& text)
{
    const std::size_t erster = text.find(':');
    if (erster == std::string::npos) return {LiesZahl(text, "--alpha")};
    const std::size_t zweiter = text.find(':', erster + 1);
    if (zweiter == std::string::npos || text.find(':', zweiter + 1) != std::string::npos)
        throw EVelionFehler(Sprachwahl("--alpha erwartet A oder A:B:SCHRITT, nicht \"",
                                       "--alpha expects A or A:B:STEP, not \"") +
                            text + "\"");
    const Extended a = LiesZahl(text.substr(0, erster), "--alpha");
    const Extended b = LiesZahl(text.substr(erster + 1, zweiter - erster - 1), "--alpha");
    const Extended schritt = std::fabs(LiesZahl(text.substr(zweiter + 1), "--alpha"));
    if (!std::isfinite(a) || !std::isfinite(b) || !(schritt > 0.0L) || !std::isfinite(schritt))
        throw EVelionFehler(Sprachwahl("--alpha: endliche Grenzen und ein Schritt ungleich 0 erwartet, nicht \"",
                                       "--alpha: finite limits and a step other than 0 expected, not \"") +
                            text + "\"");
    const Extended anzahl = std::floor(std::fabs(b - a) / schritt + 1e-9L) + 1.0L;
    if (anzahl > MaxWinkel)
        throw EVelionFehler("--alpha \"" + text + Sprachwahl("\" ergibt mehr als ", "\" gives more than ") +
                            std::to_string(MaxWinkel) + Sprachwahl(" Winkel", " angles"));
    const Extended richtung = b < a ? -1.0L : 1.0L;
    std::vector<Extended> winkel;
    for (int k = 0; k < static_cast<int>(anzahl); ++k) winkel.push_back(a + richtung * k * schritt);
    return winkel;
}

std::vector<TWinkelergebnis> Polare(TProfil& profil, const TProfilOptionen& optionen)
{
    std::vector<TWinkelergebnis> polare;
    if (optionen.Alpha.empty()) return polare;
    const std::vector<Extended> winkel = Winkelliste(optionen.Alpha);
    std::optional<Extended> re;
    if (!optionen.Re.empty()) {
        re = LiesZahl(optionen.Re, "--re");
        if (!(*re > 0.0L) || !std::isfinite(*re))
            throw EVelionFehler(Sprachwahl("--re erwartet eine positive Reynoldszahl, nicht \"",
                                           "--re expects a positive Reynolds number, not \"") +
                                optionen.Re + "\"");
    }
    if (profil.Anzahl() < 3)
        throw EVelionFehler(optionen.Datei +
                            Sprachwahl(": das Panelverfahren braucht mindestens 3 Punkte, die Datei hat ",
                                       ": the panel method needs at least 3 points, the file has ") +
                            std::to_string(profil.Anzahl()));
    if (profil.Anzahl() > PanelverfahrenHoechstpunkte)
        throw EVelionFehler(optionen.Datei +
                            Sprachwahl(": das Panelverfahren rechnet mit höchstens ",
                                       ": the panel method computes with at most ") +
                            std::to_string(PanelverfahrenHoechstpunkte) +
                            Sprachwahl(" Punkten, die Datei hat ",
                                       " points, the file has ") + std::to_string(profil.Anzahl()) +
                            Sprachwahl("; bitte die Punkte ausdünnen", "; please thin out the points"));
    const TPanelarithmetik arithmetik =
        optionen.Loeser == "genau" ? TPanelarithmetik::Erweitert : TPanelarithmetik::Double;
    const std::unique_ptr<TProfil> kontur = Endprofil(profil);
    // The contour is the same at every angle: its system is decomposed once.
    const TPanelsystem system(*kontur, arithmetik);
    for (const Extended alfa : winkel) {
        TWinkelergebnis e;
        e.Alfa = alfa;
        system.Loesen(*kontur, alfa);
        e.Kraefte = PanelKraefte(*kontur, alfa);
        if (re) e.Streifen = StreifenAnalyse(*kontur, 0.0L, 0.0L, *re, alfa, optionen.Blase, arithmetik);
        polare.push_back(e);
    }
    return polare;
}

// Failure codes of a row (or a characteristic value) whose value must not be printed as a number.
constexpr const char* CodeNichtEndlich = "NICHT_ENDLICH";
constexpr const char* CodeUnplausibel = "UNPLAUSIBEL";

/// One printed value with the range a 2D section can give (generous: only nonsense lies outside).
struct TWert {
    const char* Name;
    Extended Wert;
    Extended Min;
    Extended Max;
    bool Gueltig() const { return std::isfinite(Wert) && Wert >= Min && Wert <= Max; }
};

constexpr Extended Unbegrenzt = 1e300L;

std::vector<TWert> Zeilenwerte(const TWinkelergebnis& e)
{
    std::vector<TWert> w = {{"Alfa", e.Alfa, -Unbegrenzt, Unbegrenzt},
                            {"Ca", e.Kraefte.Ca, -10.0L, 10.0L},
                            {"Cwp", e.Kraefte.Cwp, -1.0L, 1.0L},
                            {"MNase", e.Kraefte.MNase, -10.0L, 10.0L},
                            {"M25", e.Kraefte.M25, -10.0L, 10.0L}};
    if (e.Streifen) {
        const TStreifenergebnis& s = *e.Streifen;
        w.insert(w.end(), {{"AlfaMin", s.AlfaMin, -90.0L, 90.0L},
                           {"AlfaMax", s.AlfaMax, -90.0L, 90.0L},
                           {"CaMin", s.CaMin, -10.0L, 10.0L},
                           {"CaMax", s.CaMax, -10.0L, 10.0L},
                           {"Cw", s.Cw, 0.0L, 1.0L},
                           {"XOben", s.XOben, -0.5L, 1.5L},
                           {"XUnten", s.XUnten, -0.5L, 1.5L}});
    }
    return w;
}

/// The failure code of a row: empty when every value is finite and plausible.
std::string Fehlercode(const std::vector<TWert>& werte)
{
    std::string code;
    for (const TWert& w : werte) {
        if (!std::isfinite(w.Wert)) return CodeNichtEndlich;
        if (!w.Gueltig()) code = CodeUnplausibel;
    }
    return code;
}

/// "Ca = 12877.3 (erlaubt -10 bis 10)" for each value the code stands for.
std::string Fehlerwerte(const std::vector<TWert>& werte)
{
    std::string text;
    for (const TWert& w : werte) {
        if (w.Gueltig()) continue;
        if (!text.empty()) text += ", ";
        text += std::string(w.Name) + " = " + RealToText(w.Wert, 0, 5, '.');
        if (std::isfinite(w.Wert))
            text += Sprachwahl(" (erwartet ", " (expected ") + RealToText(w.Min, 0, 0, '.') + Sprachwahl(" bis ", " to ") +
                    RealToText(w.Max, 0, 0, '.') + ")";
    }
    return text;
}

nlohmann::json Zahl(Extended wert)
{
    if (!std::isfinite(wert)) return CodeNichtEndlich;
    return static_cast<double>(wert);
}

nlohmann::json PruefungAlsJson(const TProfilpruefung& pruefung)
{
    nlohmann::json j;
    for (const TPruefzeile& z : Pruefzeilen) j[z.Name] = pruefung.*z.Feld;
    j["AnzahlXNull"] = pruefung.AnzahlXNull;
    j["AlleBestanden"] = pruefung.AlleBestanden();
    return j;
}

nlohmann::json PolareAlsJson(const std::vector<TWinkelergebnis>& polare)
{
    nlohmann::json liste = nlohmann::json::array();
    for (const TWinkelergebnis& e : polare) {
        const std::vector<TWert> werte = Zeilenwerte(e);
        const std::string code = Fehlercode(werte);
        nlohmann::json j;
        for (const TWert& w : werte)
            j[w.Name] = w.Gueltig() ? nlohmann::json(static_cast<double>(w.Wert)) : nlohmann::json(code);
        if (e.Streifen) {
            j["BlaseOben"] = e.Streifen->BlaseOben;
            j["BlaseUnten"] = e.Streifen->BlaseUnten;
        }
        if (!code.empty()) {
            j["Fehlercode"] = code;
            j["Fehler"] = Fehlerwerte(werte);
        }
        liste.push_back(j);
    }
    return liste;
}

std::string PolarkonturText()
{
    return Sprachwahl("berechnet auf der Kontur, mit der das Flugzeug rechnet (auf ", "computed on the contour the aircraft computes with (resampled to ") +
           std::to_string(StreifenprofilPunkte) +
           Sprachwahl(" Punkte neu verteilt, Nasenpunkt eingefügt)", " points, nose point inserted)");
}

// The values as the profile windows list them: output texts 161 to 170 as labels (the code name
// where the language has no text), " = ", 5 decimals and the unit.
void DruckeBeiwerte(const TProfil& beiwerte, const std::string& sprache)
{
    const TKonsolenHost host(false, sprache);
    std::cout << Sprachwahl("Beiwerte:", "Characteristic values:") << '\n';
    for (int i = 0; i < TProfil::AnzahlBeiwerte; ++i) {
        const std::string text = host.Ausgabetext(161 + i);
        const Extended wert = beiwerte.Beiwert(i);
        std::cout << "  " << (text.empty() ? TProfil::Beiwertnamen[i] : text) << " = "
                  << (std::isfinite(wert) ? RealToText(wert, 0, 5) + Beiwerteinheiten[i] : std::string(CodeNichtEndlich)) << '\n';
    }
}

// The polar as a table whose columns are as wide as their widest cell, so that no magnitude runs
// two columns together; a value that is not valid shows its row's failure code.
void DruckePolare(const std::vector<TWinkelergebnis>& polare)
{
    const bool streifen = polare.front().Streifen.has_value();
    std::vector<std::vector<std::string>> tabelle;
    std::vector<std::string> kopf = {"Alfa", "Ca", "Cwp", "MNase", "M25"};
    if (streifen)
        kopf.insert(kopf.end(), {"AlfaMin", "AlfaMax", "CaMin", "CaMax", "Cw", "XOben", "XUnten", "BlaseOben", "BlaseUnten"});
    tabelle.push_back(kopf);
    std::vector<std::string> fehler;
    for (const TWinkelergebnis& e : polare) {
        const std::vector<TWert> werte = Zeilenwerte(e);
        const std::string code = Fehlercode(werte);
        std::vector<std::string> zeile;
        for (const TWert& w : werte) zeile.push_back(w.Gueltig() ? RealToText(w.Wert, 0, 5) : code);
        if (e.Streifen) {
            const std::string ja = Sprachwahl("ja", "yes"), nein = Sprachwahl("nein", "no");
            zeile.push_back(e.Streifen->BlaseOben ? ja : nein);
            zeile.push_back(e.Streifen->BlaseUnten ? ja : nein);
        }
        tabelle.push_back(zeile);
        if (!code.empty()) fehler.push_back("  Alfa " + RealToText(e.Alfa, 0, 5) + ": " + code + ": " + Fehlerwerte(werte));
    }
    std::vector<std::size_t> breite(kopf.size(), 11);
    for (const auto& zeile : tabelle)
        for (std::size_t k = 0; k < zeile.size(); ++k) breite[k] = std::max(breite[k], zeile[k].size() + 2);
    std::cout << Sprachwahl("Polare: ", "Polar: ") << PolarkonturText() << '\n';
    for (const auto& zeile : tabelle) {
        for (std::size_t k = 0; k < zeile.size(); ++k) std::cout << std::setw(static_cast<int>(breite[k])) << zeile[k];
        std::cout << '\n';
    }
    for (const std::string& f : fehler) std::cout << f << '\n';
}

void DruckeText(const TProfil& profil, const TProfilpruefung& pruefung, const TProfil& beiwerte,
                const std::vector<TWinkelergebnis>& polare, const std::string& endleiste, const std::string& sprache)
{
    std::cout << Sprachwahl("Titel: ", "Title: ") << profil.Titel << '\n'
              << Sprachwahl("Dateiname: ", "File name: ") << profil.Dateiname << '\n'
              << Sprachwahl("Anzahl: ", "Count: ") << profil.Anzahl() << '\n'
              << Sprachwahl("Pruefung:", "Check:") << '\n';
    for (const TPruefzeile& z : Pruefzeilen)
        std::cout << "  " << z.Name << ": "
                  << (pruefung.*z.Feld ? Sprachwahl("bestanden", "passed") : Sprachwahl("NICHT bestanden",
                                                                                        "NOT passed")) << '\n';
    std::cout << "  AnzahlXNull: " << pruefung.AnzahlXNull << '\n';
    DruckeBeiwerte(beiwerte, sprache);
    if (!endleiste.empty()) std::cout << Sprachwahl("Warnung: ", "Warning: ") << endleiste << '\n';
    if (!polare.empty()) DruckePolare(polare);
}

int ProfilBefehl(const TProfilOptionen& optionen)
{
    TProfil profil;
    const std::vector<std::string> hinweise = profil.LoadDat(optionen.Datei);
    for (const std::string& h : hinweise) std::cerr << Sprachwahl("Warnung: ", "Warning: ") << h << '\n';
    const TProfilpruefung pruefung = profil.Pruefen();
    // The values come from a copy: their computation inserts a missing nose point, and the count,
    // the checks and the values describe the contour as the file has it.
    TProfil beiwerte;
    beiwerte.Assign(&profil);
    BerechneBeiwerte(beiwerte);
    const std::vector<TWinkelergebnis> polare = Polare(profil, optionen);
    std::string endleiste = profil.EndleistenHinweis();
    if (!endleiste.empty() && !polare.empty())
        endleiste += Sprachwahl("; die Polare gilt für die Kontur, mit der das Flugzeug rechnet und die bis X = 1 reicht",
                                "; the polar holds for the contour the aircraft computes with, which reaches X = 1");

    int ungueltig = 0;
    for (const TWinkelergebnis& e : polare)
        if (!Fehlercode(Zeilenwerte(e)).empty()) ++ungueltig;
    bool beiwerteEndlich = true;
    for (int i = 0; i < TProfil::AnzahlBeiwerte; ++i) beiwerteEndlich = beiwerteEndlich && std::isfinite(beiwerte.Beiwert(i));

    if (optionen.Json) {
        nlohmann::json j;
        j["Titel"] = profil.Titel;
        j["Dateiname"] = profil.Dateiname;
        j["Anzahl"] = profil.Anzahl();
        j["Pruefung"] = PruefungAlsJson(pruefung);
        nlohmann::json werte;
        for (int i = 0; i < TProfil::AnzahlBeiwerte; ++i) werte[TProfil::Beiwertnamen[i]] = Zahl(beiwerte.Beiwert(i));
        j["Beiwerte"] = werte;
        nlohmann::json alle = nlohmann::json::array();
        for (const std::string& h : hinweise) alle.push_back(h);
        if (!endleiste.empty()) alle.push_back(endleiste);
        j["Hinweise"] = alle;
        j["Polare"] = PolareAlsJson(polare);
        if (!polare.empty()) j["Polarkontur"] = PolarkonturText();
        std::cout << JsonText(j) << '\n';
    } else {
        DruckeText(profil, pruefung, beiwerte, polare, endleiste, optionen.Sprache);
    }
    if (ungueltig == 0 && beiwerteEndlich) return 0;
    std::cerr << Aufruftext(302, "Fehler: %1",
                            {optionen.Datei + ": " +
                             (beiwerteEndlich ? std::string() : Sprachwahl("Beiwerte nicht endlich", "characteristic values not finite") +
                                                                    std::string(ungueltig > 0 ? "; " : "")) +
                             (ungueltig == 0 ? std::string()
                                             : std::to_string(ungueltig) + Sprachwahl(" von ", " of ") + std::to_string(polare.size()) +
                                                   Sprachwahl(" Winkeln ohne gültige Werte (", " angles without valid values (") +
                                                   CodeNichtEndlich + Sprachwahl(": nicht endlich, ", ": not finite, ") + CodeUnplausibel +
                                                   Sprachwahl(": außerhalb dessen, was ein Profil ergeben kann)",
                                                              ": beyond what a section can give)"))})
              << '\n';
    return 1;
}

// The viscous analysis (--modell grenzschicht): one row per angle; an angle whose Newton iteration
// does not converge shows no numbers and makes the command fail.
int GrenzschichtBefehl(const TProfilOptionen& optionen, double nKrit)
{
    if (optionen.Alpha.empty() || optionen.Re.empty())
        throw EVelionFehler(Sprachwahl("--modell grenzschicht braucht --alpha und --re",
                                       "--modell grenzschicht needs --alpha and --re"));
    const Extended re = LiesZahl(optionen.Re, "--re");
    if (!(re > 0.0L) || !std::isfinite(re))
        throw EVelionFehler(Sprachwahl("--re erwartet eine positive Reynoldszahl, nicht \"",
                                       "--re expects a positive Reynolds number, not \"") + optionen.Re + "\"");
    if (!(nKrit > 0.0) || !std::isfinite(nKrit))
        throw EVelionFehler(Sprachwahl("--ncrit erwartet eine positive Zahl", "--ncrit expects a positive number"));
    const std::vector<Extended> winkel = Winkelliste(optionen.Alpha);
    // Until the model holds against measurements on every kind of section, every call says so.
    std::cerr << Sprachwahl("Warnung: das Grenzschichtmodell ist im Aufbau; seine Werte sind noch nicht an Messungen geprüft "
                            "und können zwischen benachbarten Winkeln springen",
                            "Warning: the boundary-layer model is being built; its values are not yet checked against "
                            "measurements and may jump between neighbouring angles")
              << '\n';
    TProfil profil;
    for (const std::string& h : profil.LoadDat(optionen.Datei)) std::cerr << Sprachwahl("Warnung: ", "Warning: ") << h << '\n';
    TGrenzschichtanalyse analyse(profil, static_cast<double>(re), nKrit);
    if (!analyse.Gueltig())
        throw EVelionFehler(optionen.Datei + Sprachwahl(": die Kontur ergibt kein lösbares Panelsystem",
                                                        ": the contour gives no solvable panel system"));
    std::vector<TGrenzschichtpunkt> punkte;
    for (const Extended a : winkel) punkte.push_back(analyse.Rechnen(static_cast<double>(a)));
    int offen = 0;
    for (const TGrenzschichtpunkt& p : punkte) offen += p.Konvergiert ? 0 : 1;
    if (optionen.Json) {
        nlohmann::json liste = nlohmann::json::array();
        for (const TGrenzschichtpunkt& p : punkte) {
            nlohmann::json j;
            j["Alfa"] = p.Alfa;
            j["Konvergiert"] = p.Konvergiert;
            for (const auto& [name, wert] : {std::pair<const char*, double>{"Ca", p.Ca}, {"Cw", p.Cw}, {"Cwp", p.Cwp}, {"Cm", p.Cm},
                                             {"XUmschlagOben", p.XUmschlagOben}, {"XUmschlagUnten", p.XUmschlagUnten}})
                j[name] = p.Konvergiert ? nlohmann::json(wert) : nlohmann::json(nullptr);
            liste.push_back(j);
        }
        nlohmann::json j;
        j["Titel"] = profil.Titel;
        j["Dateiname"] = profil.Dateiname;
        j["Modell"] = "grenzschicht";
        j["Re"] = static_cast<double>(re);
        j["NKrit"] = nKrit;
        j["Polare"] = liste;
        std::cout << JsonText(j) << '\n';
    } else {
        std::cout << Sprachwahl("Titel: ", "Title: ") << profil.Titel << '\n'
                  << Sprachwahl("Grenzschichtmodell, Re = ", "Boundary-layer model, Re = ") << RealToText(re, 0, 0)
                  << ", NKrit = " << RealToText(nKrit, 0, 2) << '\n';
        const std::vector<std::string> kopf = {"Alfa", "Ca", "Cw", "Cwp", "Cm", "XUmschlagOben", "XUmschlagUnten", "Konvergiert"};
        for (const std::string& k : kopf) std::cout << std::setw(static_cast<int>(k.size()) + 2 > 11 ? static_cast<int>(k.size()) + 2 : 11) << k;
        std::cout << '\n';
        for (const TGrenzschichtpunkt& p : punkte) {
            const double werte[] = {p.Alfa, p.Ca, p.Cw, p.Cwp, p.Cm, p.XUmschlagOben, p.XUmschlagUnten};
            for (std::size_t k = 0; k < 7; ++k) {
                const int breite = static_cast<int>(kopf[k].size()) + 2 > 11 ? static_cast<int>(kopf[k].size()) + 2 : 11;
                std::cout << std::setw(breite) << (k == 0 || p.Konvergiert ? RealToText(werte[k], 0, 5) : std::string("-"));
            }
            std::cout << std::setw(13) << (p.Konvergiert ? Sprachwahl("ja", "yes") : Sprachwahl("nein", "no")) << '\n';
        }
    }
    if (offen == 0) return 0;
    std::cerr << Aufruftext(302, "Fehler: %1",
                            {optionen.Datei + ": " + std::to_string(offen) + Sprachwahl(" von ", " of ") + std::to_string(punkte.size()) +
                             Sprachwahl(" Winkeln nicht konvergiert", " angles not converged")})
              << '\n';
    return 1;
}

}  // namespace

void RegistriereProfile(CLI::App& app, TLauf& lauf)
{
    auto optionen = std::make_shared<TProfilOptionen>();
    CLI::App* befehl = app.add_subcommand(
        "profile", Sprachwahl("Profildatei (.dat) lesen: Titel, Punktzahl, Prüfungen, Beiwerte; 2D-Analyse mit --alpha und --re",
                              "read an airfoil file (.dat): title, point count, checks, characteristic values; 2D analysis with --alpha and --re"));
    befehl->add_option("DATEI", optionen->Datei, Sprachwahl("Profilkoordinaten (.dat)",
                                                            "airfoil coordinates (.dat)"))->required();
    befehl->add_flag("--json", optionen->Json, Sprachwahl("ein JSON-Objekt auf stdout", "one JSON object on stdout"));
    CLI::Option* alpha = befehl->add_option(
        "--alpha", optionen->Alpha, Sprachwahl("Anstellwinkel in °: A oder A:B:SCHRITT; Panelverfahren (Ca, Cwp, Momente) je Winkel",
                                               "angle of attack in °: A or A:B:STEP; panel method (Ca, Cwp, moments) per angle"));
    CLI::Option* re = befehl->add_option("--re", optionen->Re, Sprachwahl("Reynoldszahl: dazu die Streifenanalyse je Winkel",
                                                                          "Reynolds number: adds the strip analysis per angle"))->needs(alpha);
    befehl->add_flag("--blase", optionen->Blase, Sprachwahl("Streifenanalyse mit Blasenwiderstand",
                                                            "strip analysis with bubble drag"))->needs(re);
    befehl->add_option("--loeser", optionen->Loeser,
                       Sprachwahl("schnell: Panelverfahren in double (Vorgabe); genau: alles in Extended",
                                  "schnell: panel method in double (default); genau: everything in Extended"))
        ->check(CLI::IsMember({"schnell", "genau"}));
    SpracheOptionHinzufuegen(*befehl, optionen->Sprache);
    auto modell = std::make_shared<std::string>("streifen");
    auto nKrit = std::make_shared<double>(9.0);
    CLI::Option* modellOption =
        befehl->add_option("--modell", *modell, Sprachwahl("2D-Modell: streifen (Vorgabe) oder grenzschicht (gekoppelte Grenzschicht; im Aufbau, "
                                                           "konvergiert noch nicht bei jedem Profil)",
                                                           "2D model: streifen (default) or grenzschicht (coupled boundary layer; being "
                                                           "built, does not converge for every section yet)"))
            ->check(CLI::IsMember({"streifen", "grenzschicht"}));
    befehl->add_option("--ncrit", *nKrit, Sprachwahl("Anfachungsgrenze N des e^N-Umschlags (Vorgabe 9)",
                                                     "amplification limit N of the e^N transition (default 9)"))->needs(modellOption);
    befehl->callback([optionen, modell, nKrit, &lauf] {
        if (*modell == "grenzschicht")
            lauf = [optionen, nKrit] { return GrenzschichtBefehl(*optionen, *nKrit); };
        else
            lauf = [optionen] { return ProfilBefehl(*optionen); };
    });
}
