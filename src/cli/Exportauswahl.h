// What the two building exports of the command line share: the choice of surfaces and of the
// output unit.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "common/Extended.h"
#include "model/Eingabegrenzen.h"
#include "model/T_FLAECHE.h"

class TFLUGZEUG;

struct TExportauswahl {
    std::vector<int> Flaechen;  ///< surface indices; empty: every surface as the scene has it
    std::string Einheit = "mm";
};

/// The largest --aufloesung the building exports take: beyond it the resampled ribs would exceed the
/// point count a profile holds, found only after minutes of work.
inline constexpr int GroessteExportaufloesung = 20000;

/// The help of --aufloesung: what the number means and its range.
std::string AufloesungHilfe();

/// Adds --flaechen I,J,... and --einheit mm|cm|m|inch to a subcommand.
void ExportauswahlHinzufuegen(CLI::App& befehl, TExportauswahl& auswahl);

/// Metres to the chosen unit.
Extended Einheitenfaktor(const std::string& einheit);

/// Marks the chosen surfaces in `auswahl` (DxfAuswahl or StlAuswahl) and clears the mark of all
/// others; without a choice the scene's marks stay. Throws EVelionFehler for an index the aircraft
/// does not have and when no surface is left marked (an empty file would pass for an export).
void FlaechenWaehlen(TFLUGZEUG& flugzeug, const std::vector<int>& flaechen, bool TFLAECHE::*auswahl);

/// A length given as number text ("." or ",") within the limits of `feld`; throws EVelionFehler naming
/// the option and the range.
Extended Laenge(const std::string& option, const std::string& text, TEingabefeld feld);
