// The choice of surfaces and output unit of the building exports on the command line.
#include "cli/Exportauswahl.h"

#include <cmath>

#include "cli/Aufrufsprache.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "export/Exportflaechen.h"
#include "model/T_FLUGZEUG.h"

void ExportauswahlHinzufuegen(CLI::App& befehl, TExportauswahl& auswahl)
{
    befehl.add_option("--flaechen", auswahl.Flaechen, Sprachwahl("Indizes der Flächen, durch Komma getrennt (Vorgabe: alle)",
                                                                 "indices of the surfaces, separated by commas (default: all)"))
        ->delimiter(',');
    befehl.add_option("--einheit", auswahl.Einheit, Sprachwahl("Ausgabeeinheit", "output unit"))
        ->check(CLI::IsMember({"mm", "cm", "m", "inch"}))
        ->capture_default_str();
}

std::string AufloesungHilfe()
{
    const std::string bereich = std::to_string(KleinsteExportaufloesung) + Sprachwahl(" bis ", " to ") +
                                std::to_string(GroessteExportaufloesung);
    return Sprachwahl("Punktzahl N der exportierten Profilschnitte: die Kontur hat N + 1 Punkte (ein ungerades N zählt wie N - 1), ",
                      "point count N of the exported sections: the contour has N + 1 points (an odd N counts as N - 1), ") +
           bereich;
}

Extended Einheitenfaktor(const std::string& einheit)
{
    if (einheit == "m") return 1.0L;
    if (einheit == "cm") return 100.0L;
    if (einheit == "inch") return 39.37L;
    return 1000.0L;
}

void FlaechenWaehlen(TFLUGZEUG& flugzeug, const std::vector<int>& flaechen, bool TFLAECHE::*auswahl)
{
    for (int i : flaechen)
        if (!flugzeug.Flaechen.Get(i))
            throw EVelionFehler(Sprachwahl("--flaechen: die Fläche ",
                                           "--flaechen: there is no surface ") + std::to_string(i) +
                                Sprachwahl(" gibt es nicht (Indizes 0 bis ", " (indices 0 to ") +
                                std::to_string(flugzeug.Flaechen.Count() - 1) + ")");
    if (!flaechen.empty()) {
        for (const auto& f : flugzeug.Flaechen) f.get()->*auswahl = false;
        for (int i : flaechen) flugzeug.Flaechen.Get(i)->*auswahl = true;
    }
    // An empty drawing or body would pass for an export.
    for (const auto& f : flugzeug.Flaechen)
        if (f.get()->*auswahl) return;
    throw EVelionFehler(flugzeug.Flaechen.Count() == 0
                            ? Sprachwahl("das Flugzeug hat keine Fläche; nichts zu exportieren", "the aircraft has no surface; nothing to export")
                            : Sprachwahl("keine Fläche ist zum Export gewählt (--flaechen I,J wählt welche); nichts zu exportieren",
                                         "no surface is chosen for the export (--flaechen I,J chooses some); nothing to export"));
}

Extended Laenge(const std::string& option, const std::string& text, TEingabefeld feld)
{
    // The same check as the export window's field, with the range in words.
    const TEingabepruefung p = EingabePruefen(feld, text);
    if (p.Angenommen) return p.Wert;
    throw EVelionFehler(option + " " + text + Sprachwahl(": erwartet wird ", ": expected ") + Wertebereich(feld) + " m");
}
