// The page "Flugzeug": designer, name, view position and angles, additional masses, "Neu" and the
// scaling of the whole aircraft.
#include "ui/app/Hauptfenster.h"

#include <QLineEdit>
#include <QPushButton>

#include "model/Eingabegrenzen.h"
#include "ui/app/Seitenbau.h"
#include "ui/dialogs/Skalierfenster.h"

QWidget* THauptfenster::SeiteFlugzeug()
{
    auto* seite = new QWidget(this);
    seite->setObjectName(QStringLiteral("SeiteFlugzeug"));
    felder_->Drehknoepfe = true;
    auto* l = new QVBoxLayout(seite);
    QGroupBox* g = Gruppe(seite, "AktuellesFlugzeug", QStringLiteral("Aktuelles Flugzeug"));
    QFormLayout* f = Formular(g);
    FELD_TEXT(f, "Konstrukteur", "Name Konstrukteur", FlugzeugVon, Konstrukteur);
    FELD_TEXT(f, "FlugzeugBezeichnung", "Bezeichnung Flugzeug", FlugzeugVon, Bezeichnung);
    FELD_REAL(f, "AnsichtX", "Pos. X in m", FlugzeugVon, AnsichtPosition.x, Frei, TNeuaufbau::Keiner);
    FELD_REAL(f, "AnsichtY", "Pos. Y in m", FlugzeugVon, AnsichtPosition.y, Frei, TNeuaufbau::Keiner);
    FELD_REAL(f, "AnsichtZ", "Pos. Z in m", FlugzeugVon, AnsichtPosition.z, Frei, TNeuaufbau::Keiner);
    FELD_REAL(f, "BetrachtungX", "Betrachtungswinkel X  in °", FlugzeugVon, Betrachtungswinkel.x, Frei, TNeuaufbau::Keiner);
    FELD_REAL(f, "BetrachtungY", "Betrachtungswinkel Y  in °", FlugzeugVon, Betrachtungswinkel.y, Frei, TNeuaufbau::Keiner);
    FELD_REAL(f, "ZusMassen", "zus. Massen in kg", FlugzeugVon, ZusaetzlicheMassen, Masse, TNeuaufbau::Masse);
    auto* knoepfe = new QHBoxLayout;
    QPushButton* neu = Knopf(QStringLiteral("FlugzeugNeu"), QStringLiteral("Neu"));
    connect(neu, &QPushButton::clicked, this, &THauptfenster::FlugzeugNeu);
    knoepfe->addWidget(neu);
    QPushButton* skalierung = Knopf(QStringLiteral("FlugzeugSkalierung"), QStringLiteral("Skalierung "));
    connect(skalierung, &QPushButton::clicked, this, [this] { findChild<TSkalierfenster*>()->Oeffnen(true); });
    knoepfe->addWidget(skalierung);
    f->addRow(knoepfe);
    l->addWidget(g);
    l->addStretch(1);
    felder_->Drehknoepfe = false;
    return seite;
}
