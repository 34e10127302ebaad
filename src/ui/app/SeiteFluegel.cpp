// The page "Flügel": the root of the current surface with its tabs, the wing half, the current
// segment with its tabs, the profile commands, and the choice of surface and segment.
#include "ui/app/Hauptfenster.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "geometry/Flaechenbearbeitung.h"
#include "geometry/Profilbefehle.h"
#include "model/Eingabegrenzen.h"
#include "model/Modellbearbeitung.h"
#include "ui/app/Auswahlzeile.h"
#include "ui/app/Seitenbau.h"
#include "ui/dialogs/Ellipsendialog.h"
#include "ui/dialogs/Importdialog.h"
#include "ui/dialogs/Profilauswahl.h"
#include "ui/dialogs/Skalierfenster.h"
#include "ui/settings/Farbtabelle.h"
#include "ui/view/Diagramm2D.h"

QWidget* THauptfenster::SeiteFluegel()
{
    auto* seite = new QWidget(this);
    seite->setObjectName(QStringLiteral("SeiteFluegel"));
    felder_->Drehknoepfe = true;
    auto* l = new QVBoxLayout(seite);

    QGroupBox* wurzel = Gruppe(seite, "Wurzel", QStringLiteral("Wurzel"));
    auto* wl = new QVBoxLayout(wurzel);
    auto* wahl = new QHBoxLayout;
    flaechennummer_ = Auswahlzeile(
        wurzel, wahl, QStringLiteral("Flaechennummer"), QStringLiteral("Flaeche"), [this](int schritt) { FlaecheWaehlen(schritt); },
        [this](const QString& text) {
            if (TFLUGZEUG* f = FlugzeugVon(Szene.get()))
                if (IndexUebernehmen(text.toStdString(), f->Flaechen.Count(), f->AktuelleFlaeche)) {
                    Aktualisieren();
                    NeuZeichnen();
                }
        });
    for (auto [name, text, operation] : {std::tuple{"FlaecheNeu", "Neu", &::FlaecheNeu},
                                         std::tuple{"FlaecheLoeschen", "Löschen", &::FlaecheLoeschen},
                                         std::tuple{"FlaecheKopie", "Kopie", &::FlaecheKopie}})
        wahl->addWidget(Bearbeitungsknopf(QString::fromLatin1(name), QString::fromUtf8(text), operation));
    QPushButton* import = Knopf(QStringLiteral("FlaecheImport"), QStringLiteral("Import"));
    connect(import, &QPushButton::clicked, new TImportdialog(*this), &TImportdialog::Oeffnen);
    wahl->addWidget(import);
    auto* skalierfenster = new TSkalierfenster(*this);
    QPushButton* skalierung = Knopf(QStringLiteral("FlaecheSkalierung"), QStringLiteral("Skalierung"));
    connect(skalierung, &QPushButton::clicked, skalierfenster, [skalierfenster] { skalierfenster->Oeffnen(false); });
    wahl->addWidget(skalierung);
    wahl->addStretch(1);
    wl->addLayout(wahl);

    auto* wr = new QTabWidget(wurzel);
    wr->setObjectName(QStringLiteral("WurzelReiter"));
    QFormLayout* f = Reiter(wr, "WurzelBezMasse", QStringLiteral("Bez./Masse"));
    FELD_TEXT(f, "FlaecheBezeichnung", "Bezeichnung des Flügels", FlaecheVon, Bezeichnung);
    FELD_REAL(f, "FlaecheMasse", "Masse des Flügels in kg", FlaecheVon, Masse, Masse, TNeuaufbau::Masse);
    f = Reiter(wr, "WurzelPos", QStringLiteral("Pos."));
    FELD_REAL(f, "FlaecheX", "Pos. X in m", FlaecheVon, Position.x, Frei, TNeuaufbau::Gitter);
    FELD_REAL(f, "FlaecheY", "Pos. Y in m", FlaecheVon, Position.y, Frei, TNeuaufbau::Gitter);
    FELD_REAL(f, "FlaecheZ", "Pos. Z in m", FlaecheVon, Position.z, Frei, TNeuaufbau::Gitter);
    f = Reiter(wr, "WurzelProfilTiefe", QStringLiteral("Profil / Tiefe"));
    FELD_REAL(f, "WurzelTiefe", "Profiltiefe in m", FlaecheVon, Profiltiefe, Profiltiefe, TNeuaufbau::Flaeche);
    felder_->Feld(f, QStringLiteral("WurzelBezugspunkt"), QStringLiteral("Bezugspunkt für Profiltiefe in %"),
         [this](char t) { auto* o = FlaecheVon(Szene.get()); return o ? Feldzahl(o->BezugspunktProfiltiefe, t) : std::string(); },
         [this](const std::string& s) { auto* o = FlaecheVon(Szene.get()); return o && BezugspunktProfiltiefeEingeben(Host, *o, s); },
         TNeuaufbau::Flaeche);
    auto* profilauswahl = new TProfilauswahl(*this);
    // The profile commands of the root (false) and of the current segment (true).
    const auto profilknopf = [this](QHBoxLayout* zeile, const char* name, const char* text, std::function<void()> befehl) {
        QPushButton* k = Knopf(QString::fromLatin1(name), QString::fromUtf8(text));
        connect(k, &QPushButton::clicked, this, std::move(befehl));
        zeile->addWidget(k);
    };
    const auto invertieren = [this](bool segment) {
        Bearbeiten([segment](TBearbeitung& b) { return ProfilInvertieren(b, AktuellesProfilziel(b.Flugzeug, segment)); });
    };
    auto* profil = new QHBoxLayout;
    profilknopf(profil, "WurzelProfilWaehlen", "Profil wählen", [profilauswahl] { profilauswahl->Oeffnen(false); });
    profilknopf(profil, "WurzelProfilSpeichern", "Profil speichern unter", [profilauswahl] { profilauswahl->SpeichernUnter(false); });
    profilknopf(profil, "WurzelInvertieren", "invertieren", [invertieren] { invertieren(false); });
    f->addRow(profil);
    f = Reiter(wr, "WurzelPanels", QStringLiteral("Panels"));
    FELD_GANZ(f, "PanelsX", "Anz. Panels X Skelettfläche", FlaecheVon, AnzahlPanelsX, AnzahlPanels, TNeuaufbau::Flaeche);
    FELD_GANZ(f, "PanelsVolumen", "Anzahl Panels Volumendarstellung", FlaecheVon, AnzahlPanelsVolumendarstellung,
              AnzahlPanelsVolumendarstellung, TNeuaufbau::Flaeche);
    f = Reiter(wr, "WurzelWinkel", QStringLiteral("Winkel"));
    FELD_REAL(f, "Einstellwinkel", "Einstellwinkel des Flügels in °", FlaecheVon, Einstellwinkel, Einstellwinkel,
              TNeuaufbau::Flaeche);
    felder_->GrenzenSetzen(-90.0L, 90.0L);  // the spin buttons stop at the incidence's bounds
    FELD_REAL(f, "WurzelVerwindung", "Verwindungswinkel der Wurzel in °", FlaecheVon, Verwindungswinkel,
              Verwindungswinkel, TNeuaufbau::Flaeche);
    f = Reiter(wr, "WurzelEll", QStringLiteral("ell."));
    QPushButton* elliptisch = Knopf(QStringLiteral("Elliptisch"), QStringLiteral("Elliptische Fläche"));
    elliptisch->setToolTip(QStringLiteral("elliptischen Flügel erzeugen"));
    connect(elliptisch, &QPushButton::clicked, new TEllipsendialog(*this), &TEllipsendialog::Oeffnen);
    f->addRow(elliptisch);
    wl->addWidget(wr);
    l->addWidget(wurzel);

    QGroupBox* haelfte = Gruppe(seite, "Fluegelhaelfte", QStringLiteral("Flügelhälfte"));
    auto* hl = new QHBoxLayout(haelfte);
    hl->addWidget(Bearbeitungsknopf(QStringLiteral("Spiegeln"), QStringLiteral("Spiegeln"), &::FlaecheSpiegeln));
    hl->addWidget(Bearbeitungsknopf(QStringLiteral("HaelfteLoeschen"), QStringLiteral("Löschen"), &::FluegelhaelfteLoeschen));
    auto* immer = new QCheckBox(QStringLiteral("immer Spiegeln"), haelfte);
    immer->setObjectName(QStringLiteral("ImmerSpiegeln"));
    hl->addWidget(immer);
    schalterknoepfe_.emplace_back(immer, &TSchalter::ImmerSpiegeln);
    // The switch is stored with the scene: a change of it is a model change.
    connect(immer, &QCheckBox::clicked, this, [this](bool an) {
        Schalter.ImmerSpiegeln = an;
        if (FlugzeugVon(Szene.get())) Host.SnapshotErstellen();
    });
    hl->addStretch(1);
    l->addWidget(haelfte);

    QGroupBox* segment = Gruppe(seite, "Segment", QStringLiteral("Segment"));
    auto* sl = new QVBoxLayout(segment);
    auto* swahl = new QHBoxLayout;
    segmentnummer_ = Auswahlzeile(
        segment, swahl, QStringLiteral("Segmentnummer"), QStringLiteral("Segment"), [this](int schritt) { SegmentWaehlen(schritt); },
        [this](const QString& text) {
            if (TFLAECHE* fl = FlaecheVon(Szene.get()))
                if (IndexUebernehmen(text.toStdString(), fl->Segmente.Count(), fl->AktuellesSegment)) {
                    Aktualisieren();
                    NeuZeichnen();
                }
        });
    for (auto [name, text, operation] : {std::tuple{"SegmentNeuL", "Neu L", &::SegmentNeuLinks},
                                         std::tuple{"SegmentNeuR", "Neu R", &::SegmentNeuRechts},
                                         std::tuple{"SegmentLoeschen", "Löschen", &::SegmentLoeschen}})
        swahl->addWidget(Bearbeitungsknopf(QString::fromLatin1(name), QString::fromUtf8(text), operation));
    swahl->addStretch(1);
    sl->addLayout(swahl);

    auto* sr = new QTabWidget(segment);
    sr->setObjectName(QStringLiteral("SegmentReiter"));
    f = Reiter(sr, "SegmentReiterBreite", QStringLiteral("Breite"));
    felder_->Feld(f, QStringLiteral("Segmentbreite"), QStringLiteral("Segmentbreite in m"),
         [this](char t) { auto* o = SegmentVon(Szene.get()); return o ? Feldzahl(std::abs(o->Segmentbreite), t) : std::string(); },
         [this](const std::string& s) { auto* o = SegmentVon(Szene.get()); return o && SegmentbreiteEingeben(Host, *o, s); },
         TNeuaufbau::Flaeche);
    f = Reiter(sr, "SegmentProfilTiefe", QStringLiteral("Profil / Tiefe"));
    FELD_REAL(f, "SegmentTiefe", "Profiltiefe in m", SegmentVon, Profiltiefe, Profiltiefe, TNeuaufbau::Flaeche);
    felder_->Feld(f, QStringLiteral("SegmentBezugspunkt"), QStringLiteral("Bezugspunkt für Profiltiefe in %"),
         [this](char t) { auto* o = SegmentVon(Szene.get()); return o ? Feldzahl(o->BezugspunktProfiltiefe, t) : std::string(); },
         [this](const std::string& s) { auto* o = FlaecheVon(Szene.get()); return o && BezugspunktProfiltiefeEingeben(Host, *o, s); },
         TNeuaufbau::Flaeche);
    auto* sprofil = new QHBoxLayout;
    profilknopf(sprofil, "SegmentProfilWaehlen", "Profil wählen", [profilauswahl] { profilauswahl->Oeffnen(true); });
    profilknopf(sprofil, "SegmentProfilSpeichern", "Profil speichern unter", [profilauswahl] { profilauswahl->SpeichernUnter(true); });
    profilknopf(sprofil, "StrakEinbauen", "Strak einbauen", [this] { Bearbeiten(StrakEinbauen); });
    profilknopf(sprofil, "SegmentInvertieren", "invertieren", [invertieren] { invertieren(true); });
    f->addRow(sprofil);
    f = Reiter(sr, "SegmentVForm", QStringLiteral("V-Form"));
    FELD_REAL(f, "VWinkel", "V-Winkel in ° ", SegmentVon, VFormWinkel, Frei, TNeuaufbau::Flaeche);
    f = Reiter(sr, "SegmentPfeilung", QStringLiteral("Pfeilung"));
    FELD_REAL(f, "Pfeilwinkel", "Pfeilwinkel in °", SegmentVon, Pfeilwinkel, Pfeilwinkel, TNeuaufbau::Flaeche);
    felder_->Feld(f, QStringLiteral("Bezugslinie"), QStringLiteral("Bezugslinie in %"),
         [this](char t) { auto* o = SegmentVon(Szene.get()); return o ? Feldzahl(o->BezugspunktPfeilwinkel, t) : std::string(); },
         [this](const std::string& s) { auto* o = FlaecheVon(Szene.get()); return o && BezugspunktPfeilwinkelEingeben(Host, *o, s); },
         TNeuaufbau::Flaeche);
    f = Reiter(sr, "SegmentVerwindung", QStringLiteral("Verwindung"));
    FELD_REAL(f, "SegmentVerwindungswinkel", "Verwindung in °", SegmentVon, Verwindungswinkel, Verwindungswinkel,
              TNeuaufbau::Flaeche);
    f = Reiter(sr, "SegmentPanels", QStringLiteral("Panels"));
    FELD_GANZ(f, "PanelsY", "Anz. Panels Y Skelettfläche", SegmentVon, AnzahlPanelsY, AnzahlPanels, TNeuaufbau::Flaeche);
    f->addRow(Bearbeitungsknopf(QStringLiteral("Panelautomatik"), QStringLiteral("Panelautomatik"), &::Panelautomatik));
    f = Reiter(sr, "SegmentKlappen", QStringLiteral("Klappen"));
    FELD_REAL(f, "KlappentiefeLinks", "Klappentiefe links in %", SegmentVon, KlappentiefeLinks, KlappentiefeLinks,
              TNeuaufbau::Flaeche);
    FELD_REAL(f, "KlappentiefeRechts", "Klappentiefe rechts in %", SegmentVon, KlappentiefeRechts, KlappentiefeRechts,
              TNeuaufbau::Flaeche);
    FELD_REAL(f, "Klappenwinkel", "Klappenwinkel in °", SegmentVon, Klappenausschlag, Klappenausschlag,
              TNeuaufbau::Flaeche);
    QPushButton* gruppenwahl = Knopf(QStringLiteral("KlappengruppeWaehlen"), QStringLiteral("W"));
    gruppenwahl->setToolTip(QStringLiteral("Klappengruppe / Farbe wählen"));
    connect(gruppenwahl, &QPushButton::clicked, this, [this] {
        if (SegmentVon(Szene.get())) farbtabelle_->Zeigen(TFarbtabellenart::Klappengruppenwahl);
    });
    f->addRow(gruppenwahl);
    f = Reiter(sr, "SegmentSplitten", QStringLiteral("Splitten"));
    auto* teilung = new QButtonGroup(this);
    for (auto [name, text, art] : {std::tuple{"TiefeLinear", "Profiltiefe linear halten", TTeilungstiefe::ProfiltiefeLinearHalten},
                                   std::tuple{"HinterkanteGerade", "Hinterkante gerade", TTeilungstiefe::HinterkanteGerade}}) {
        auto* wahlknopf = new QRadioButton(QString::fromUtf8(text), this);
        wahlknopf->setObjectName(QString::fromLatin1(name));
        wahlknopf->setChecked(art == teilungstiefe_);
        teilung->addButton(wahlknopf);
        connect(wahlknopf, &QRadioButton::toggled, this, [this, art = art](bool an) {
            if (an) teilungstiefe_ = art;
        });
        f->addRow(wahlknopf);
    }
    auto* splitten = new QHBoxLayout;
    splitten->addWidget(Bearbeitungsknopf(QStringLiteral("Splitten"), QStringLiteral("Splitten 1/2"), [this](TBearbeitung& b) {
        return SegmentSplitten(b, 0.5L, teilungstiefe_);
    }));
    QPushButton* posY = Bearbeitungsknopf(QStringLiteral("SplittenPosY"), QStringLiteral("Splitten Pos. Y"), [this](TBearbeitung& b) {
        // The marker exactly at an end of the segment: nothing to split.
        if (SegmentSplittenPosY(b, Extended(diagramm2D_->Markierungsposition()), teilungstiefe_)) return true;
        QApplication::beep();
        return false;
    });
    posY->setToolTip(QStringLiteral("Das aktuelle Segment an der Position Y 2D-Grafik teilen"));
    splitten->addWidget(posY);
    splitten->addStretch(1);
    f->addRow(splitten);
    sl->addWidget(sr);
    l->addWidget(segment);
    l->addStretch(1);
    felder_->Drehknoepfe = false;
    return seite;
}

void THauptfenster::FlaecheWaehlen(int schritt)
{
    TFLUGZEUG* f = FlugzeugVon(Szene.get());
    if (!f || f->Flaechen.Count() == 0) return;
    f->AktuelleFlaeche = std::clamp(f->AktuelleFlaeche + schritt, 0, f->Flaechen.Count() - 1);
    diagramm2D_->MarkierungAufSegment();
    Aktualisieren();
    NeuZeichnen();
}

void THauptfenster::SegmentWaehlen(int schritt)
{
    TFLAECHE* fl = FlaecheVon(Szene.get());
    if (!fl || fl->Segmente.Count() == 0) return;
    fl->AktuellesSegment = std::clamp(fl->AktuellesSegment + schritt, 0, fl->Segmente.Count() - 1);
    diagramm2D_->MarkierungAufSegment();
    Aktualisieren();
    NeuZeichnen();
}
