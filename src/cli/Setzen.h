// velion-cli's --setze KEY=VALUE: one value of the scene file, named by its key and place
// ("FLAECHE0.SEGMENT2.PROFILTIEFE=0.18", "FLUGZEUG.FLUGHOEHE=500", "WASSER=1", "STEIGWINKEL=3"),
// set through the document's operation for that input field, so a batch gives the scene the window
// gives for the same input.
#pragma once

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

class TDokument;

/// Adds the repeatable option --setze to `befehl`; the assignments land in `zuweisungen` in the
/// order given.
CLI::Option* SetzeOptionHinzufuegen(CLI::App& befehl, std::vector<std::string>& zuweisungen);

/// Applies one "KEY=VALUE" and returns a line for the report. Throws EVelionFehler naming the
/// assignment and the cause when the key or the place is unknown or the document refuses the value
/// (its error text has then been raised through the host).
std::string Setzen(TDokument& dokument, const std::string& zuweisung);

/// Applies every assignment in order.
void AllesSetzen(TDokument& dokument, const std::vector<std::string>& zuweisungen);
