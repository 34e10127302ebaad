// The page "Auslegungsberechnung": the flight state and design target, start and stop of the design
// computation, the drag settings, "Multithread" and "Wasser / Luft".
#include "ui/app/Hauptfenster.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/Undo.h"
#include "control/Auslegungsberechnung.h"
#include "model/Eingabegrenzen.h"
#include "model/Modellbearbeitung.h"
#include "ui/app/Seitenbau.h"
#include "ui/results/Ergebnisfenster.h"

QWidget* THauptfenster::SeiteAuslegung()
{
    auto* seite = new QWidget(this);
    seite->setObjectName(QStringLiteral("SeiteAuslegung"));
    auto* l = new QVBoxLayout(seite);
    QGroupBox* g = Gruppe(seite, "AuslegungStationaer", QStringLiteral("Auslegungsberechnung für den stationären Flug"));
    QFormLayout* f = Formular(g);
    FELD_REAL(f, "Anstellwinkel", "Anstellwinkel in °", FlugzeugVon, Anstellwinkel, Anstellwinkel, TNeuaufbau::Gitter);
    FELD_REAL(f, "AuslegungsCa", "Auslegungs CA", FlugzeugVon, AuslegungsCa, AuslegungsCa, TNeuaufbau::Keiner);
    FELD_REAL(f, "Stabilitaetsmass", "Stabilitätsmaß in % von lu", FlugzeugVon, Stabilitaetsmass, Stabilitaetsmass,
              TNeuaufbau::Keiner);
    FELD_REAL(f, "SchwerpunktX", "Schwerpunktlage X in m", FlugzeugVon, SchwerpunktX, Frei, TNeuaufbau::Keiner);
    FELD_REAL(f, "FlugGeschwindigkeit", "Fluggeschwindigkeit in m/s", FlugzeugVon, FlugGeschwindigkeit,
              FlugGeschwindigkeit, TNeuaufbau::Keiner);
    FELD_REAL(f, "Schiebewinkel", "Schiebewinkel in °", FlugzeugVon, Schiebewinkel, Schiebewinkel, TNeuaufbau::Gitter);
    felder_->Feld(f, QStringLiteral("Flughoehe"), QStringLiteral("Flughöhe in m"),
         [this](char t) { auto* o = FlugzeugVon(Szene.get()); return o ? Feldzahl(o->Flughoehe, t) : std::string(); },
         [this](const std::string& s) { auto* o = FlugzeugVon(Szene.get()); return o && FlughoeheEingeben(Host, *o, s); },
         TNeuaufbau::Keiner);
    FELD_GANZ(f, "MaxIteration", "Max. Iteration", FlugzeugVon, MaxIteration, MaxIteration, TNeuaufbau::Keiner);
    auto* laufzeile = new QHBoxLayout;
    start_ = Knopf(QStringLiteral("BerechnungStarten"), QStringLiteral("Berechnung starten"));
    stopp_ = Knopf(QStringLiteral("BerechnungStopp"), QStringLiteral("Berechnung Stopp"));
    stopp_->setEnabled(false);
    QPushButton* werte = Knopf(QStringLiteral("BerechneteWerte"), QStringLiteral("Berechnete Werte"));
    connect(start_, &QPushButton::clicked, this, &THauptfenster::BerechnungStarten);
    connect(stopp_, &QPushButton::clicked, this, [this] { Host.Flags.Stoppanforderung = true; });
    connect(werte, &QPushButton::clicked, this, [this] { ergebnisfenster_->Zeigen(); });
    laufzeile->addWidget(start_);
    laufzeile->addWidget(stopp_);
    laufzeile->addWidget(werte);
    f->addRow(laufzeile);
    l->addWidget(g);

    QGroupBox* w = Gruppe(seite, "Widerstandsberechnung", QStringLiteral("Einstellungen Widerstandsberechnung"));
    QFormLayout* wf = Formular(w);
    FELD_REAL(wf, "Interferenzwiderstand", "Interferenzwiderstand cw_int", FlugzeugVon, InterferenzWiderstand,
              InterferenzWiderstand, TNeuaufbau::Keiner);
    FELD_REAL(wf, "Rumpfquerschnitt", "Rumpfquerschnittfläche in m^2", FlugzeugVon, RumpfQuerschnittflaeche, Rumpf,
              TNeuaufbau::Keiner);
    FELD_REAL(wf, "RumpfWiderstand", "cw_Rumpf", FlugzeugVon, RumpfWiderstand, Rumpf, TNeuaufbau::Keiner);
    felder_->Feld(wf, QStringLiteral("Luftdichte"), QStringLiteral("rho [kg/m^3]"),
         [this](char t) { auto* o = FlugzeugVon(Szene.get()); return o ? Feldzahl(o->Luftdichte, t) : std::string(); },
         [this](const std::string& s) { auto* o = FlugzeugVon(Szene.get()); return o && LuftdichteEingeben(Host, *o, s); },
         TNeuaufbau::Keiner);
    multithread_ = new QCheckBox(QStringLiteral("Multithread"), w);
    multithread_->setObjectName(QStringLiteral("Multithread"));
    multithread_->setChecked(true);
    connect(multithread_, &QCheckBox::toggled, this, [this](bool an) { Einstellungen.MultithreadAktiv = an; });
    wasser_ = new QCheckBox(QStringLiteral("Wasser / Luft"), w);
    wasser_->setObjectName(QStringLiteral("WasserLuft"));
    connect(wasser_, &QCheckBox::clicked, this, [this](bool an) {
        if (TFLUGZEUG* fz = FlugzeugVon(Szene.get())) {
            WasserLuftSetzen(*fz, an);
            Geaendert = true;
            Host.SnapshotErstellen();
            Aktualisieren();
        }
    });
    wf->addRow(multithread_);
    wf->addRow(wasser_);
    l->addWidget(w);
    l->addStretch(1);
    return seite;
}

void THauptfenster::BerechnungStarten()
{
    if (!FlugzeugVon(Szene.get()) || Host.Flags.RechnungLaeuft) return;
    TAuslegungsoptionen optionen;
    optionen.Rechnen.Loeser.Multithread = multithread_->isChecked();
    optionen.Rechnen.Wasser = wasser_->isChecked();
    start_->setEnabled(false);
    stopp_->setEnabled(true);
    const TAuslegungsergebnis ergebnis = Auslegungsberechnung(*Szene, Schalter, Host, optionen);
    if (ergebnis.Ausgang == TAuslegungsausgang::Erfolg && Undo) {
        // The design changed the aircraft's flight state: a state of its own in the history. Its
        // results stay on show, they belong to this state.
        Undo->SnapshotErstellen(*Szene, Schalter, Host);
        Geaendert = true;
        UndoKnoepfe();
    }
    stopp_->setEnabled(false);
    start_->setEnabled(true);
    Host.Statustext({});
    Aktualisieren();
    NeuZeichnen();
    NachRechnungSchliessen();
}
