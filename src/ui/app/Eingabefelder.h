// The input fields of the main window's pages: the commit of a typed value into the model, the spin
// buttons with their common step and its pop-up menu, and the refresh of every field from the model.
#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/Extended.h"

class QFormLayout;
class QLineEdit;
class QMenu;
class QWidget;
class THost;

/// What an input field changes beyond its own value.
enum class TNeuaufbau { Keiner, Flaeche, Gitter, Masse };
/// What an input field holds; numbers of the aircraft and wing pages get spin buttons.
enum class TFeldart { Text, Zahl, Ganzzahl };

/// The locale's decimal separator as the fields show numbers.
char Dezimaltrenner();
/// A field's value as the window writes it: 5 decimals, no width limit.
std::string Feldzahl(Extended wert, char trennzeichen);

class TEingabefelder : public QObject {
    Q_OBJECT

public:
    /// `eltern` owns the fields' widgets; `host` shows the error texts of a text that is no number.
    TEingabefelder(QWidget* eltern, THost& host);

    /// Whether a field may commit now (an aircraft exists and no computation runs).
    std::function<bool()> Bereit;
    /// After a field's value was stored: the rebuild it asks for, snapshot, refresh and redraw.
    std::function<void(TNeuaufbau)> Uebernommen;

    /// The step of every spin button, chosen in their pop-up menu.
    Extended Schrittweite = 0.1L;
    /// Fields made while set get spin buttons.
    bool Drehknoepfe = false;

    QLineEdit* Feld(QFormLayout* form, const QString& name, const QString& beschriftung,
                    std::function<std::string(char)> lesen, std::function<bool(const std::string&)> uebernehmen,
                    TNeuaufbau aufbau, TFeldart art = TFeldart::Zahl);
    /// Where the spin buttons of the field made last stop.
    void GrenzenSetzen(Extended unten, Extended oben);
    /// The commit protocol of one input field; returns whether the model took the value.
    bool Feldeingabe(QLineEdit* feld);
    /// A spin button's click: the field's number plus or minus the step, committed as typed.
    void Drehen(QLineEdit* feld, int richtung);
    /// Every field anew from the model.
    void Aktualisieren();

private:
    struct TFeld {
        QLineEdit* Edit = nullptr;
        std::function<std::string(char)> Lesen;              ///< model value as text; empty when absent
        std::function<bool(const std::string&)> Uebernehmen;  ///< checks and stores, raising the error text
        TNeuaufbau Aufbau = TNeuaufbau::Keiner;
        TFeldart Art = TFeldart::Zahl;
        std::pair<Extended, Extended> Grenzen{-1e300L, 1e300L};
    };
    TFeld* Suchen(QLineEdit* feld);

    QWidget* eltern_;
    THost& host_;
    QMenu* schrittmenue_ = nullptr;
    std::vector<TFeld> felder_;
};
