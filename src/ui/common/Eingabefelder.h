// The input fields of the main window's pages: the commit of a typed value into the model, the spin
// buttons with their common step and its pop-up menu, and the refresh of every field from the model.
#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Dokument.h"
#include "common/Extended.h"

class QFormLayout;
class QLineEdit;
class QMenu;
class QWidget;

/// What an input field holds; numbers of the aircraft and wing pages get spin buttons.
enum class TFeldart { Text, Zahl, Ganzzahl };

/// The locale's decimal separator as the fields show numbers.
char Dezimaltrenner();
/// A field's value as the window writes it: 5 decimals, no width limit.
std::string Feldzahl(Extended wert, char trennzeichen);

class TEingabefelder : public QObject {
    Q_OBJECT

public:
    /// `eltern` owns the fields' widgets; the document stores their values.
    TEingabefelder(QWidget* eltern, TDokument& dokument);

    /// Asked before a typed value is stored: true when a computation that gives way to edits was
    /// stopped and the commit (given, with the typed text) will run once it has ended.
    std::function<bool(std::function<void()>)> Zurueckstellen;

    /// The step of every spin button, chosen in their pop-up menu.
    Extended Schrittweite = 0.1L;
    /// Fields made while set get spin buttons.
    bool Drehknoepfe = false;

    /// A field of the document: its text, its check and editor sequence, its spin-button bounds.
    QLineEdit* Feld(QFormLayout* form, TFeld feld, const QString& name, const QString& beschriftung);
    /// A field of a page's own: `speichern` checks the text and stores it as an editing operation of
    /// the document (refused while a computation runs; a snapshot, refresh and redraw follow).
    QLineEdit* Feld(QFormLayout* form, const QString& name, const QString& beschriftung,
                    std::function<std::string(char)> lesen, std::function<bool(TBearbeitung&, const std::string&)> speichern,
                    TFeldart art = TFeldart::Zahl);
    /// The commit protocol of one input field; returns whether the model took the value.
    bool Feldeingabe(QLineEdit* feld);
    /// A spin button's click: the field's number plus or minus the step, committed as typed.
    void Drehen(QLineEdit* feld, int richtung);
    /// Every field anew from the model.
    void Aktualisieren();
    /// Every field's edit widget, to grey them while a computation runs.
    std::vector<QLineEdit*> Felder() const;

private:
    struct TEintrag {
        QLineEdit* Edit = nullptr;
        std::function<std::string(char)> Lesen;              ///< model value as text; empty when absent
        std::function<bool(const std::string&)> Uebernehmen;  ///< checks and stores, raising the error text
        TFeldart Art = TFeldart::Zahl;
        std::pair<Extended, Extended> Grenzen{-1e300L, 1e300L};
    };
    TEintrag* Suchen(QLineEdit* feld);
    QLineEdit* Anlegen(QFormLayout* form, const QString& name, const QString& beschriftung, TFeldart art);

    QWidget* eltern_;
    TDokument& dokument_;
    QMenu* schrittmenue_ = nullptr;
    std::vector<TEintrag> felder_;
};
