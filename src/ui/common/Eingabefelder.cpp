// The input fields of the main window's pages and their commit protocol.
#include "ui/common/Eingabefelder.h"

#include <QActionGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/Fehler.h"
#include "common/Host.h"
#include "common/Zahlentext.h"

char Dezimaltrenner() { return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.'; }

std::string Feldzahl(Extended wert, char trennzeichen) { return RealToText(wert, 0, 5, trennzeichen); }

TEingabefelder::TEingabefelder(QWidget* eltern, TDokument& dokument) : QObject(eltern), eltern_(eltern), dokument_(dokument)
{
    schrittmenue_ = new QMenu(eltern);
    schrittmenue_->setObjectName(QStringLiteral("Schrittmenue"));
    auto* gruppe = new QActionGroup(schrittmenue_);
    for (auto [name, text, schritt] : {std::tuple{"Schritt000001", "0,00001  ", 0.00001L}, std::tuple{"Schritt00001", "0,0001 ", 0.0001L},
                                       std::tuple{"Schritt0001", "0,001", 0.001L}, std::tuple{"Schritt001", "0,01", 0.01L},
                                       std::tuple{"Schritt01", "0,1", 0.1L}, std::tuple{"Schritt1", "1", 1.0L}}) {
        QAction* a = schrittmenue_->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        a->setChecked(schritt == Schrittweite);
        gruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, schritt = schritt] { Schrittweite = schritt; });
    }
}

QLineEdit* TEingabefelder::Feld(QFormLayout* form, TFeld feld, const QString& name, const QString& beschriftung)
{
    const TFeldinfo info = Feldinfo(feld);
    const TFeldart art = info.Wert == TFeldwert::Text ? TFeldart::Text
                         : info.Wert == TFeldwert::Ganzzahl ? TFeldart::Ganzzahl : TFeldart::Zahl;
    QLineEdit* edit = Anlegen(form, name, beschriftung, art);
    felder_.push_back({edit, [this, feld](char t) { return dokument_.FeldText(feld, {}, t); },
                       [this, feld](const std::string& text) {
                           const TAntwort antwort = dokument_.FeldSetzen(feld, {}, text);
                           if (!antwort && !antwort.Grund.empty()) dokument_.Host().Statustext(antwort.Grund);
                           return bool(antwort);
                       },
                       art, {info.Min, info.Max}});
    return edit;
}

QLineEdit* TEingabefelder::Feld(QFormLayout* form, const QString& name, const QString& beschriftung,
                                std::function<std::string(char)> lesen,
                                std::function<bool(TBearbeitung&, const std::string&)> speichern, TFeldart art)
{
    QLineEdit* edit = Anlegen(form, name, beschriftung, art);
    felder_.push_back({edit, std::move(lesen),
                       [this, speichern = std::move(speichern)](const std::string& text) {
                           const TAntwort antwort = dokument_.Bearbeiten([&](TBearbeitung& b) { return speichern(b, text); });
                           if (!antwort) {
                               if (!antwort.Grund.empty()) dokument_.Host().Statustext(antwort.Grund);
                               return false;
                           }
                           dokument_.Host().Aktualisieren();
                           dokument_.Host().NeuZeichnen();
                           return true;
                       },
                       art});
    return edit;
}

QLineEdit* TEingabefelder::Anlegen(QFormLayout* form, const QString& name, const QString& beschriftung, TFeldart art)
{
    auto* edit = new QLineEdit(eltern_);
    edit->setObjectName(name);
    edit->setMinimumWidth(90);
    auto* label = new QLabel(beschriftung, eltern_);
    label->setObjectName(QStringLiteral("L_") + name);
    label->setBuddy(edit);
    if (Drehknoepfe && art != TFeldart::Text) {
        // The spin buttons beside the field; their pop-up menu sets the step of all of them.
        auto* zeile = new QHBoxLayout;
        zeile->setSpacing(0);
        zeile->addWidget(edit, 1);
        auto* knoepfe = new QVBoxLayout;
        knoepfe->setSpacing(0);
        for (auto [vorsilbe, pfeil, richtung] : {std::tuple{"Hoch_", Qt::UpArrow, 1}, std::tuple{"Runter_", Qt::DownArrow, -1}}) {
            auto* k = new QToolButton(eltern_);
            k->setObjectName(QString::fromLatin1(vorsilbe) + name);
            k->setArrowType(pfeil);
            k->setFixedSize(18, 11);
            k->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(k, &QToolButton::clicked, this, [this, edit, richtung = richtung] { Drehen(edit, richtung); });
            connect(k, &QToolButton::customContextMenuRequested, this,
                    [this, k](const QPoint& punkt) { schrittmenue_->popup(k->mapToGlobal(punkt)); });
            knoepfe->addWidget(k);
        }
        zeile->addLayout(knoepfe);
        form->addRow(label, zeile);
    } else {
        form->addRow(label, edit);
    }
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { Feldeingabe(edit); });
    return edit;
}

TEingabefelder::TEintrag* TEingabefelder::Suchen(QLineEdit* feld)
{
    auto it = std::find_if(felder_.begin(), felder_.end(), [feld](const TEintrag& f) { return f.Edit == feld; });
    return it == felder_.end() ? nullptr : &*it;
}

bool TEingabefelder::Feldeingabe(QLineEdit* feld)
{
    TEintrag* f = Suchen(feld);
    if (!f || !feld->isModified()) return false;
    const QString text = feld->text();
    if (Zurueckstellen && Zurueckstellen([this, feld, text] {
            feld->setText(text);
            feld->setModified(true);
            Feldeingabe(feld);
        }))
        return false;
    if (!f->Uebernehmen(feld->text().toStdString())) {
        // The model kept its value, and the field shows it again, selected for the user to correct.
        feld->setText(QString::fromStdString(f->Lesen(Dezimaltrenner())));
        feld->setModified(false);
        feld->selectAll();
        feld->setFocus();
        return false;
    }
    feld->setModified(false);
    return true;
}

void TEingabefelder::Drehen(QLineEdit* feld, int richtung)
{
    TEintrag* f = Suchen(feld);
    if (!f || !dokument_.Flugzeug() || dokument_.RechnungLaeuft()) return;
    Extended wert = 0.0L;
    try {
        wert = TextToReal(feld->text().toStdString());
    } catch (const EKonvertierung&) {
        dokument_.Host().Fehlertext(2);
        feld->setFocus();
        return;
    }
    // Whole-number fields (panel counts, iterations) step by one.
    const bool ganz = f->Art == TFeldart::Ganzzahl;
    wert = std::clamp(wert + richtung * (ganz ? 1.0L : Schrittweite), f->Grenzen.first, f->Grenzen.second);
    feld->setText(ganz ? QString::number(std::llround(wert)) : QString::fromStdString(Feldzahl(wert, Dezimaltrenner())));
    feld->setModified(true);
    Feldeingabe(feld);
}

void TEingabefelder::Aktualisieren()
{
    const char t = Dezimaltrenner();
    for (const TEintrag& f : felder_) {
        // A field the user is typing into keeps the text until it is committed.
        if (f.Edit->hasFocus() && f.Edit->isModified()) continue;
        f.Edit->setText(QString::fromStdString(f.Lesen(t)));
        f.Edit->setModified(false);
    }
}

std::vector<QLineEdit*> TEingabefelder::Felder() const
{
    std::vector<QLineEdit*> alle;
    for (const TEintrag& f : felder_) alle.push_back(f.Edit);
    return alle;
}
