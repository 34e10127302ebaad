// The shared parts of the building exports' windows.
#include "ui/dialogs/Bauexportwahl.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/Sprachtexte.h"
#include "common/Dateiendung.h"
#include "common/Fehler.h"
#include "common/Meldungssprache.h"
#include "common/Zahlentext.h"
#include "model/Eingabegrenzen.h"
#include "ui/common/Fensterumgebung.h"

QListWidget* Flaechenwahl(QWidget* eltern, TFensterumgebung& umgebung, bool TFLAECHE::*auswahl)
{
    auto* liste = new QListWidget(eltern);
    liste->setObjectName(QStringLiteral("Flaechenwahl"));
    QObject::connect(liste, &QListWidget::itemChanged, liste, [&umgebung, liste, auswahl](QListWidgetItem* item) {
        TFLUGZEUG* f = umgebung.Szene ? umgebung.Szene->Flugzeug.get() : nullptr;
        // The choice is no model change: it is not saved and takes no snapshot.
        if (TFLAECHE* fl = f ? f->Flaechen.Get(liste->row(item)) : nullptr) fl->*auswahl = item->checkState() == Qt::Checked;
    });
    return liste;
}

void FlaechenwahlFuellen(QListWidget* liste, const TFensterumgebung& umgebung, bool TFLAECHE::*auswahl)
{
    const QSignalBlocker still(liste);
    liste->clear();
    const TFLUGZEUG* f = umgebung.Szene ? umgebung.Szene->Flugzeug.get() : nullptr;
    for (int i = 0; f && i < f->Flaechen.Count(); ++i) {
        const TFLAECHE& fl = *f->Flaechen.Get(i);
        auto* item = new QListWidgetItem(QString::number(i) + QStringLiteral(") ") + QString::fromStdString(fl.Bezeichnung), liste);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(fl.*auswahl ? Qt::Checked : Qt::Unchecked);
    }
}

QComboBox* Einheitenwahl(QWidget* eltern)
{
    auto* wahl = new QComboBox(eltern);
    wahl->setObjectName(QStringLiteral("Ausgabeeinheit"));
    wahl->addItem(QStringLiteral("Meter [m]  Faktor 1"), 1.0);
    wahl->addItem(QStringLiteral("Millimeter [mm]  Faktor 1000"), 1000.0);
    wahl->addItem(QStringLiteral("Zoll [inch] Faktor 39,37"), 39.37);
    wahl->setCurrentIndex(1);
    return wahl;
}

Extended GewaehlterEinheitenfaktor(const QComboBox* wahl)
{
    // The items' factors as the core writes them, not via double.
    switch (wahl->currentIndex()) {
    case 0: return 1.0L;
    case 2: return 39.37L;
    default: return 1000.0L;
    }
}

std::optional<int> Exportaufloesung(QLineEdit* feld, TFensterumgebung& umgebung)
{
    const TEingabepruefung p = EingabePruefen(TEingabefeld::Exportaufloesung, feld->text().trimmed().toStdString());
    if (p.Angenommen) return int(p.Wert);
    umgebung.Host.Fehlertext(p.Fehlertext);
    // Text that is no whole number is replaced; a number too small is left to be corrected.
    if (p.Fehlertext == 46) feld->setText(QStringLiteral("30"));
    else feld->setFocus();
    return std::nullopt;
}

std::filesystem::path Exportordner(const TFensterumgebung& umgebung)
{
    return umgebung.Szenenverzeichnis.empty() ? Programmverzeichnis() : umgebung.Szenenverzeichnis;
}

void ExportfensterZeigen(QWidget* fenster, QListWidget* flaechen, QPushButton* speichern, const TFensterumgebung& umgebung,
                         bool TFLAECHE::*auswahl)
{
    FlaechenwahlFuellen(flaechen, umgebung, auswahl);
    speichern->setEnabled(flaechen->count() > 0);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

void SpeichernAnbinden(QWidget* fenster, QPushButton* speichern, TFensterumgebung& umgebung, const std::string& endung,
                       const QString& filter, std::function<bool()> pruefen,
                       std::function<bool(const std::filesystem::path&)> exportieren)
{
    QObject::connect(speichern, &QPushButton::clicked, fenster, [fenster, &umgebung, endung, filter, pruefen, exportieren] {
        // A wrong field is reported before the user has chosen a file.
        if (!pruefen()) return;
        const QString name = QFileDialog::getSaveFileName(
            fenster, QString(), QString::fromStdString((Exportordner(umgebung) / (umgebung.Szene->Name + endung)).string()), filter);
        if (name.isEmpty()) return;
        const std::filesystem::path datei = DateinameMitEndung(name.toStdString(), endung);
        if (!exportieren(datei)) return;
        umgebung.Host.Statustext(Sprachwahl("geschrieben: ", "written: ") + datei.string());
        fenster->hide();
    });
}
