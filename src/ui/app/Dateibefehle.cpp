// The main window's file commands: a new aircraft, opening (also from the recent files and by
// dropping a scene onto the window) and saving, each after asking about unsaved changes.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include <cstdio>

#include "common/Meldungssprache.h"
#include "ui/app/Hauptfenster.h"
#include "ui/view/Diagramm2D.h"

bool THauptfenster::Ungespeichertes()
{
    if (!Dokument().Geaendert()) return true;
    // YES saves first and goes on only when that worked; ABORT stays; NO drops the changes.
    const int antwort = Host.Fehlertext(6);
    if (antwort == KnopfABORT) return false;
    return antwort != KnopfYES || Speichern(false);
}

void THauptfenster::FlugzeugNeu()
{
    if (!SzeneErsetzbar([this] { FlugzeugNeu(); }) || !Antwort(Dokument().Neu())) return;
    diagramm2D_->MarkierungAufSegment();
    Fenstertitel();
    Aktualisieren();
    NeuZeichnen();
}

void THauptfenster::SzeneErsetzen(const std::filesystem::path& datei)
{
    if (SzeneErsetzbar([this, datei] { SzeneErsetzen(datei); })) SzeneOeffnen(datei);
}

bool THauptfenster::SzeneErsetzbar(const std::function<void()>& nochmal)
{
    if (NachStopp(nochmal)) return false;
    if (!Antwort(Dokument().RechnungLaeuft() ? TAntwort::Nein(TDokument::GrundRechnungLaeuft()) : TAntwort::Ja())) return false;
    return Ungespeichertes();
}

void THauptfenster::ZuletztGeoeffnet(const std::filesystem::path& datei)
{
    std::error_code fehler;
    const std::filesystem::path absolut = std::filesystem::absolute(datei, fehler);
    ZuletztGeoeffnetMerken(Einstellungen, (fehler ? datei : absolut).lexically_normal().string());
    ZuletztMenueAufbauen();
}

void THauptfenster::ZuletztMenueAufbauen()
{
    zuletztMenue_->clear();
    for (const std::string& datei : Einstellungen.ZuletztGeoeffnet) {
        QString text = QString::fromStdString(datei);
        // An ampersand in a file name is text, not the mark of a menu key.
        QAction* a = zuletztMenue_->addAction(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
        connect(a, &QAction::triggered, this, [this, datei] { SzeneErsetzen(datei); });
    }
    zuletztMenue_->setEnabled(!Einstellungen.ZuletztGeoeffnet.empty());
}

namespace {

/// The one local scene file a drag carries; empty when it carries anything else.
QString GezogeneSzene(const QMimeData* daten)
{
    if (!daten->hasUrls() || daten->urls().size() != 1) return {};
    const QUrl url = daten->urls().front();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QStringLiteral(".vel"), Qt::CaseInsensitive)) return {};
    return url.toLocalFile();
}

}  // namespace

void THauptfenster::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (!GezogeneSzene(ereignis->mimeData()).isEmpty()) ereignis->acceptProposedAction();
}

void THauptfenster::dropEvent(QDropEvent* ereignis)
{
    const QString datei = GezogeneSzene(ereignis->mimeData());
    if (datei.isEmpty()) return;
    ereignis->acceptProposedAction();
    SzeneErsetzen(datei.toStdString());
}

bool THauptfenster::SzeneOeffnen(const std::filesystem::path& datei)
{
    const TAntwort antwort = Dokument().Oeffnen(datei);
    if (!antwort) {
        // Without a person to answer (screenshots, tests) the reason goes to the error output.
        if (Host.AutomatischeAntwort != KnopfKeiner) std::fprintf(stderr, "%s\n", antwort.Grund.c_str());
        else QMessageBox::warning(this, QStringLiteral("VELION"), QString::fromStdString(antwort.Grund));
        Host.Statustext(antwort.Grund);
        return false;
    }
    Szenenverzeichnis = datei.parent_path();
    ZuletztGeoeffnet(datei);
    UndoKnoepfe();
    SzeneZeigen();
    return true;
}

bool THauptfenster::Speichern(bool unter)
{
    if (!Dokument().Flugzeug()) return false;
    std::filesystem::path ziel = Dokument().Datei();
    if (unter || ziel.empty()) {
        const QString name = QFileDialog::getSaveFileName(
            this, QString(), QString::fromStdString((Szenenverzeichnis / (Szene->Name + ".vel")).string()),
            QStringLiteral("Flugszene (*.vel)"));
        if (name.isEmpty()) return false;
        ziel = name.toStdString();
        if (ziel.extension() != ".vel") ziel += ".vel";
    }
    const TAntwort antwort = Dokument().SpeichernUnter(ziel);
    if (!antwort) {
        QMessageBox::warning(this, QStringLiteral("VELION"), QString::fromStdString(antwort.Grund));
        return false;
    }
    Szenenverzeichnis = ziel.parent_path();
    ZuletztGeoeffnet(ziel);
    Host.Statustext(QStringLiteral("%1 %2").arg(QString::fromStdString(Sprachwahl("gespeichert:", "saved:")), QString::fromStdString(ziel.string())).toStdString());
    Fenstertitel();
    return true;
}
