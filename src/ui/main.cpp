// velion: the desktop program. "velion [SCENE.vel]" opens the main window with the scene;
// "velion --bildschirmelemente" lists the captions for a language file;
// "velion --bildschirmfoto FILE.png [--seite NAME] [--berechnen] [SCENE.vel]" renders it into a picture;
// "--sprache NAME" chooses the language as its item of the "Sprachen" menu does;
// "--ansicht 3d|2d" renders only that drawing with its controls, "--ansicht polaren" the polar
// window's chart after the scene's total-polar series ("polarentabelle" its table), "--knopf NAME" presses a display
// toggle first and "--betrachtung WX,WY,WZ,ABSTAND" sets the 3D view's angles and distance (0: fitted).
// The picture is made without a person at the screen: a message that would open a dialog goes to
// stderr and ends the run with 2 (bad input) or 1 (the computation or the picture failed).
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QTabWidget>
#include <QStringList>

#include <array>
#include <iostream>
#include <optional>

#include "app/Sprachtexte.h"
#include "common/Speicher.h"
#include "ui/app/Bildschirmelemente.h"
#include "ui/app/Hauptfenster.h"
#include "ui/polar/Polarfenster.h"
#include "ui/polar/SeiteGesamtpolaren.h"
#include "ui/app/Schriftinfo.h"
#include "ui/results/Ergebnisfenster.h"
#include "ui/settings/Farbtabelle.h"
#include "ui/settings/Verzeichnisfenster.h"
#include "ui/view/Ansicht3D.h"

namespace {

/// Exit codes of the screenshot mode.
constexpr int FehlerRechnung = 1;
constexpr int FehlerEingabe = 2;

/// Nobody answers a dialog in the screenshot mode: each one that opens is closed at once and its
/// text kept, and the error texts the host answered by itself are collected too, so that the run
/// can write them to stderr and end.
class TMeldungswache : public QObject {
public:
    explicit TMeldungswache(const TFensterHost& host) : host_(host) { qApp->installEventFilter(this); }

    /// Writes the messages since the last call to stderr; true when there was one.
    bool Melden()
    {
        bool gemeldet = false;
        for (; gesehen_ < host_.GezeigteFehlertexte.size(); ++gesehen_) {
            Ausgeben(QString::fromStdString(host_.Texte.Fehlertext(host_.GezeigteFehlertexte[gesehen_]).Text));
            gemeldet = true;
        }
        for (const QString& text : dialoge_) Ausgeben(text);
        gemeldet = gemeldet || !dialoge_.isEmpty();
        dialoge_.clear();
        return gemeldet;
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* dialog = qobject_cast<QDialog*>(objekt);
        if (ereignis->type() == QEvent::Show && dialog && dialog->isModal()) {
            const auto* box = qobject_cast<QMessageBox*>(dialog);
            dialoge_ << (box ? box->text() : dialog->windowTitle());
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void Ausgeben(QString text)
    {
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::cerr << "velion: " << text.trimmed().toStdString() << "\n";
    }

    const TFensterHost& host_;
    std::size_t gesehen_ = 0;
    QStringList dialoge_;
};

}  // namespace

int main(int argc, char* argv[])
{
    HeapBehalten();
    QApplication app(argc, argv);
    QStringList argumente = QApplication::arguments();
    argumente.removeFirst();

    QString bild, seite, ansicht, betrachtung, sprache;
    QStringList knoepfe;
    bool berechnen = false;
    QString szene;
    for (int i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (a == QStringLiteral("--bildschirmfoto") && i + 1 < argumente.size()) bild = argumente[++i];
        else if (a == QStringLiteral("--seite") && i + 1 < argumente.size()) seite = argumente[++i];
        else if (a == QStringLiteral("--ansicht") && i + 1 < argumente.size()) ansicht = argumente[++i].toLower();
        else if (a == QStringLiteral("--knopf") && i + 1 < argumente.size()) knoepfe << argumente[++i];
        else if (a == QStringLiteral("--betrachtung") && i + 1 < argumente.size()) betrachtung = argumente[++i];
        else if (a == QStringLiteral("--sprache") && i + 1 < argumente.size()) sprache = argumente[++i];
        else if (a == QStringLiteral("--berechnen")) berechnen = true;
        else if (a == QStringLiteral("--bildschirmelemente")) {
            // For translators: every control that shows text, as lines of the screen-element file.
            THauptfenster fenster;
            for (const std::string& z : BildschirmelementeAuflisten(
                     {&fenster, fenster.Ergebnisfenster(), fenster.SeiteGesamtpolaren()->Polarfenster()}))
                std::cout << z << "\n";
            return 0;
        }
        else if (a.endsWith(QStringLiteral(".vel"), Qt::CaseInsensitive)) szene = a;
        else {
            std::cerr << "velion: unbekanntes Argument " << a.toStdString()
                      << "\nAufruf: velion [--bildschirmfoto DATEI.png [--seite NAME | --ansicht 3d|2d|polaren|polarentabelle] [--knopf NAME]..."
                         " [--betrachtung WX,WY,WZ,ABSTAND] [--berechnen]] [--sprache NAME] [SZENE.vel]\n";
            return 2;
        }
    }
    const bool polaren = ansicht == QStringLiteral("polaren") || ansicht == QStringLiteral("polarentabelle");
    if (!ansicht.isEmpty() && ansicht != QStringLiteral("3d") && ansicht != QStringLiteral("2d") && !polaren) {
        std::cerr << "velion: --ansicht erwartet 3d, 2d, polaren oder polarentabelle, nicht " << ansicht.toStdString() << "\n";
        return 2;
    }
    std::array<double, 4> blick{};
    if (!betrachtung.isEmpty()) {
        const QStringList teile = betrachtung.split(QLatin1Char(','));
        bool gut = teile.size() == 4;
        for (int i = 0; gut && i < 4; ++i) blick[i] = teile[i].toDouble(&gut);
        if (!gut) {
            std::cerr << "velion: --betrachtung erwartet vier Zahlen WX,WY,WZ,ABSTAND, nicht " << betrachtung.toStdString()
                      << "\n";
            return 2;
        }
    }

    // The 3D view needs an OpenGL context; without one the program cannot start.
    if (!TAnsicht3D::OpenGLVerfuegbar()) {
        const QString meldung = QStringLiteral("Erzeugung des Renderingkontexts schlug fehl.");
        if (bild.isEmpty()) QMessageBox::critical(nullptr, QStringLiteral("VELION"), meldung);
        std::cerr << "velion: " << meldung.toStdString() << "\n";
        return 1;
    }

    THauptfenster fenster;
    // Installed first, so that even a message of the start-up is caught.
    std::optional<TMeldungswache> wache;
    if (!bild.isEmpty()) {
        wache.emplace(fenster.Host);
        fenster.Host.AutomatischeAntwort = KnopfOK;
    }
    SchriftinfoAnwenden(Programmverzeichnis(), QApplication::topLevelWidgets());
    if (!sprache.isEmpty()) fenster.SpracheWaehlen(sprache);
    if (bild.isEmpty()) {
        if (!szene.isEmpty()) fenster.SzeneOeffnen(szene.toStdString());
        fenster.show();
        return QApplication::exec();
    }

    const bool geladen = szene.isEmpty() || fenster.SzeneOeffnen(szene.toStdString());
    if (wache->Melden() || !geladen) return FehlerEingabe;
    fenster.show();
    QApplication::processEvents();
    // The 3D view fits a new aircraft on its first drawing; a camera given here comes after that.
    fenster.Ansicht3D()->Bild();
    QApplication::processEvents();

    if (berechnen) fenster.BerechnungStarten();
    if (wache->Melden()) return FehlerRechnung;
    // The picture of a window, unless a message came up while it was prepared.
    const auto speichern = [&](QWidget* w) {
        // A row that wraps asks the layouts above it for its height once its own pass is done; a few
        // turns of the event loop let every layout settle before the picture is taken.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        if (wache->Melden()) return FehlerRechnung;
        if (!w->grab().save(bild)) {
            std::cerr << "velion: " << bild.toStdString() << " konnte nicht geschrieben werden\n";
            return FehlerRechnung;
        }
        return 0;
    };
    for (const QString& name : knoepfe) {
        auto* knopf = fenster.findChild<QAbstractButton*>(name);
        if (!knopf || !knopf->isCheckable()) {
            std::cerr << "velion: kein Schalter " << name.toStdString() << "\n";
            return FehlerEingabe;
        }
        knopf->click();
    }
    if (!betrachtung.isEmpty() && fenster.Szene->Flugzeug) {
        // The aircraft centred for the new angles, then at the distance asked for (0: fitted).
        fenster.Szene->Flugzeug->Betrachtungswinkel = {blick[0], blick[1], blick[2]};
        fenster.Ansicht3D()->Einpassen();
        if (blick[3] != 0.0) fenster.Szene->Flugzeug->AnsichtPosition.z = blick[3];
        fenster.Aktualisieren();
        fenster.NeuZeichnen();
    }
    if (polaren) {
        // The series the scene's settings describe, then the window on its chart or table tab.
        TSeiteGesamtpolaren* polarseite = fenster.SeiteGesamtpolaren();
        fenster.SeiteZeigen(QStringLiteral("SeiteGesamtpolaren"));
        polarseite->Starten();
        TPolarfenster* polar = polarseite->Polarfenster();
        if (wache->Melden()) return FehlerRechnung;
        if (polar->Liste().Count() == 0) {
            std::cerr << "velion: die Gesamtpolare der Szene lieferte keine Polare\n";
            return FehlerRechnung;
        }
        polar->Zeigen();
        polar->Reiter()->setCurrentIndex(ansicht == QStringLiteral("polaren") ? 1 : 0);
        QApplication::processEvents();
        polar->Auffrischen();
        return speichern(polar);
    }
    if (!ansicht.isEmpty()) {
        // Only the one drawing, widened over the room of the other.
        const bool drei = ansicht == QStringLiteral("3d");
        fenster.findChild<QWidget*>(drei ? QStringLiteral("Gruppe2D") : QStringLiteral("Gruppe3D"))->hide();
        fenster.resize(1800, 900);
        return speichern(fenster.findChild<QWidget*>(drei ? QStringLiteral("Gruppe3D") : QStringLiteral("Gruppe2D")));
    }
    if (!seite.isEmpty()) {
        if (seite.compare(QStringLiteral("Berechnete Werte"), Qt::CaseInsensitive) == 0 ||
            seite.compare(QStringLiteral("Ergebnisfenster"), Qt::CaseInsensitive) == 0) {
            fenster.Ergebnisfenster()->Zeigen();
            return speichern(fenster.Ergebnisfenster());
        }
        // The settings windows, shown without their modal loop.
        QDialog* einstellungsfenster = nullptr;
        if (seite.compare(QStringLiteral("Verzeichnisse"), Qt::CaseInsensitive) == 0)
            einstellungsfenster = fenster.findChild<TVerzeichnisfenster*>();
        else if (seite.compare(QStringLiteral("Klappenfarben"), Qt::CaseInsensitive) == 0) {
            auto* tabelle = fenster.findChild<TFarbtabelle*>();
            tabelle->Fuellen(TFarbtabellenart::Klappenfarben);
            einstellungsfenster = tabelle;
        }
        if (einstellungsfenster) {
            einstellungsfenster->show();
            return speichern(einstellungsfenster);
        }
        if (!fenster.SeiteZeigen(seite)) {
            std::cerr << "velion: keine Seite " << seite.toStdString() << "\n";
            return FehlerEingabe;
        }
    }
    return speichern(&fenster);
}
