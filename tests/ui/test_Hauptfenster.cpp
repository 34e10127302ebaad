// The main window offscreen: loading the example sailplane, typing into a segment field, a value
// out of range, undo and redo, the design computation through its button, the editing buttons,
// the spin buttons, the settings and their file, the boss key and the screen-element file.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QScreen>
#include <QSplitter>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <fstream>
#include <sstream>

#include "app/Einstellungen.h"
#include "app/Sprachtexte.h"
#include "app/Undo.h"
#include "common/Host.h"
#include "common/Zahlentext.h"
#include "control/Stabilitaet.h"
#include "control/Stabilitaetsseite.h"
#include "model/Szenendatei.h"
#include "ui/app/Bildschirmelemente.h"
#include "ui/app/Hauptfenster.h"
#include "ui/polar/Polarfenster.h"
#include "ui/polar/SeiteGesamtpolaren.h"
#include "ui/results/Ergebnisfenster.h"
#include "ui/settings/Farbtabelle.h"
#include "ui/settings/Verzeichnisfenster.h"

// Expected segment counts of the current surface that are no change of the count before.
constexpr int Halbiert = 1000;     // the side of the current segment is gone
constexpr int NeueFlaeche = 1001;  // a new surface: two segments
constexpr int Andere = 1002;       // another surface became current: not compared

class THauptfensterTest : public QObject {
    Q_OBJECT

    /// Each window keeps its settings file and snapshots in a folder of its own.
    QTemporaryDir ordner_;

    /// Types `text` into the field and leaves it with the Enter key.
    static void Eintippen(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
    }

    static TFLAECHE* Flaeche(THauptfenster& f) { return f.Szene->Flugzeug->Flaechen.Get(f.Szene->Flugzeug->AktuelleFlaeche); }

    static void Klicken(THauptfenster& f, const char* name)
    {
        auto* k = f.findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY2(k && k->isEnabled(), name);
        QTest::mouseClick(k, Qt::LeftButton);
    }

    std::filesystem::path Datenordner() const { return ordner_.path().toStdString(); }

    /// Pairs of visible controls of `wurzel` that share pixels with a sibling; a tab bar's own
    /// buttons and what a scroll area scrolls may lie under others by design.
    static QStringList Ueberlappungen(QWidget* wurzel)
    {
        QStringList paare;
        for (QWidget* w : wurzel->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->isWindow() || qobject_cast<QTabBar*>(w) || qobject_cast<QTabBar*>(w->parentWidget()))
                continue;
            QList<QWidget*> geschwister;
            for (QObject* o : w->children())
                if (auto* k = qobject_cast<QWidget*>(o); k && k->isVisible() && !k->isWindow()) geschwister.append(k);
            for (int i = 0; i < geschwister.size(); ++i)
                for (int j = i + 1; j < geschwister.size(); ++j)
                    if (geschwister[i]->geometry().intersects(geschwister[j]->geometry()))
                        paare << geschwister[i]->objectName() + QStringLiteral("/") + geschwister[j]->objectName() +
                                     QStringLiteral(" in ") + w->objectName();
        }
        return paare;
    }

private slots:
    void SeglerEingebenRueckgaengigBerechnen()
    {
        THauptfenster fenster(nullptr, Datenordner());
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        auto* undo = fenster.findChild<QPushButton*>(QStringLiteral("Undo"));
        auto* redo = fenster.findChild<QPushButton*>(QStringLiteral("Redo"));
        QCOMPARE(fenster.Dokument().Undo()->UndoPosition(), 1);  // the loaded scene is the first state
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Flügel")));
        TFLAECHE* fl = Flaeche(fenster);
        const int segment = fl->AktuellesSegment;
        TSEGMENT* seg = fl->Segmente.Get(segment);
        QVERIFY(seg);
        const Extended tiefeVorher = seg->Profiltiefe;
        const Extended flaecheVorher = fl->FlaecheHorizontal;

        auto* tiefe = fenster.findChild<QLineEdit*>(QStringLiteral("SegmentTiefe"));
        QVERIFY(tiefe);
        fenster.findChild<QTabWidget*>(QStringLiteral("SegmentReiter"))->setCurrentIndex(1);
        Eintippen(tiefe, QStringLiteral("0,2345"));
        QVERIFY(seg->Profiltiefe == 0.2345L);
        QVERIFY(fl->FlaecheHorizontal != flaecheVorher);  // the lattice was rebuilt
        QVERIFY(fenster.Dokument().Geaendert());
        QCOMPARE(fenster.Dokument().Undo()->UndoPosition(), 2);
        QVERIFY(undo->isEnabled() && !redo->isEnabled());

        // Leaving the field again without an edit takes no snapshot.
        tiefe->setFocus();
        QTest::keyClick(tiefe, Qt::Key_Return);
        QCOMPARE(fenster.Dokument().Undo()->UndoPosition(), 2);

        const Extended flaecheNeu = fl->FlaecheHorizontal;
        Eintippen(tiefe, QStringLiteral("-1"));
        QCOMPARE(fenster.Host.GezeigteFehlertexte, std::vector<int>{3});
        QVERIFY(seg->Profiltiefe == 0.2345L);
        QVERIFY(fl->FlaecheHorizontal == flaecheNeu);
        QVERIFY(TextToReal(tiefe->text().toStdString()) == 0.2345L);  // the model's value again, to correct
        QCOMPARE(fenster.Dokument().Undo()->UndoPosition(), 2);

        Eintippen(tiefe, QStringLiteral("abc"));
        QCOMPARE(fenster.Host.GezeigteFehlertexte.back(), 2);
        QVERIFY(seg->Profiltiefe == 0.2345L);
        QCOMPARE(fenster.Dokument().Undo()->UndoPosition(), 2);

        // Undo brings the old chord back into a scene read from the snapshot, field and lattice with it.
        QTest::mouseClick(undo, Qt::LeftButton);
        fl = Flaeche(fenster);
        QVERIFY(fl->Segmente.Get(segment)->Profiltiefe == tiefeVorher);
        QVERIFY(fl->FlaecheHorizontal == flaecheVorher);
        QCOMPARE(TextToReal(tiefe->text().toStdString()), tiefeVorher);
        QVERIFY(!undo->isEnabled() && redo->isEnabled());
        QTest::mouseClick(redo, Qt::LeftButton);
        QVERIFY(Flaeche(fenster)->Segmente.Get(segment)->Profiltiefe == 0.2345L);
        QVERIFY(undo->isEnabled() && !redo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QVERIFY(Flaeche(fenster)->Segmente.Get(segment)->Profiltiefe == tiefeVorher);
        // A new state after an undo ends the redo chain.
        Eintippen(tiefe, QStringLiteral("0.3"));
        QVERIFY(Flaeche(fenster)->Segmente.Get(segment)->Profiltiefe == 0.3L);
        QCOMPARE(fenster.Dokument().Undo()->UndoPosition(), 2);
        QVERIFY(undo->isEnabled() && !redo->isEnabled());
        QVERIFY(!std::filesystem::exists(fenster.Dokument().Undo()->Snapshotdatei(3)));

        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Auslegungsberechnung")));
        QTest::mouseClick(fenster.findChild<QPushButton*>(QStringLiteral("BerechnungStarten")), Qt::LeftButton);
        QVERIFY(fenster.Host.Flags.ErgebnisseGueltig);
        // The design computation is a model change of its own in the history.
        QCOMPARE(fenster.Dokument().Undo()->UndoPosition(), 3);
        QVERIFY(undo->isEnabled() && !redo->isEnabled());
        QTest::mouseClick(fenster.findChild<QPushButton*>(QStringLiteral("BerechneteWerte")), Qt::LeftButton);
        TErgebnisfenster* werte = fenster.Ergebnisfenster();
        QVERIFY(werte->isVisible());
        QCOMPARE(werte->Reiter()->count(), fenster.Szene->Flugzeug->Flaechen.Count() + 1);

        // The CA line: the label of output text 14, " = " and the aircraft's lift coefficient.
        const QString ca = QString::fromStdString(fenster.Host.Ausgabetext(14));
        QVERIFY(!ca.isEmpty());
        const QString punkt = QLocale().decimalPoint();
        const QString erwartet = ca + QStringLiteral(" = ") +
            QString::fromStdString(RealToText(fenster.Szene->Flugzeug->AuslegungsCa, 0, 5, punkt == QStringLiteral(",") ? ',' : '.'));
        QVERIFY2(werte->Text().split(QLatin1Char('\n')).contains(erwartet), qPrintable(werte->Text()));
        const double caWert = static_cast<double>(fenster.Szene->Flugzeug->AuslegungsCa);
        QVERIFY(caWert > 0.05 && caWert < 2.0);

        const QString datei = QDir::temp().filePath(QStringLiteral("velion_ui_test.txt"));
        QVERIFY(werte->Speichern(datei));
        QVERIFY(QFile::exists(QDir::temp().filePath(QStringLiteral("velion_ui_test.VelOut"))));
        QFile::remove(QDir::temp().filePath(QStringLiteral("velion_ui_test.VelOut")));
        fenster.Host.AutomatischeAntwort = KnopfNO;  // no question about the changes at the end
    }

    void Bearbeitungsknoepfe_data()
    {
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("flaechen");   // change of the surface count
        QTest::addColumn<int>("segmente");   // change of the current surface's segment count, or one of the above
        QTest::addColumn<QList<int>>("fragen");
        QTest::addColumn<int>("schnappschuesse");
        QTest::newRow("Fläche neu") << QStringList{"FlaecheNeu"} << int(KnopfOK) << 1 << NeueFlaeche << QList<int>{} << 1;
        QTest::newRow("Fläche Kopie") << QStringList{"FlaecheKopie"} << int(KnopfOK) << 1 << 0 << QList<int>{} << 1;
        QTest::newRow("Fläche löschen") << QStringList{"FlaecheLoeschen"} << int(KnopfYES) << -1 << Andere << QList<int>{7} << 1;
        QTest::newRow("Fläche löschen, nein") << QStringList{"FlaecheLoeschen"} << int(KnopfNO) << 0 << 0 << QList<int>{7} << 0;
        QTest::newRow("Segment neu links") << QStringList{"SegmentNeuL"} << int(KnopfOK) << 0 << 1 << QList<int>{} << 1;
        QTest::newRow("Segment neu rechts") << QStringList{"SegmentNeuR"} << int(KnopfOK) << 0 << 1 << QList<int>{} << 1;
        QTest::newRow("Segment löschen") << QStringList{"SegmentLoeschen"} << int(KnopfYES) << 0 << -1 << QList<int>{8} << 1;
        QTest::newRow("Segment löschen, nein") << QStringList{"SegmentLoeschen"} << int(KnopfNO) << 0 << 0 << QList<int>{8} << 0;
        QTest::newRow("Hälfte löschen") << QStringList{"HaelfteLoeschen"} << int(KnopfYES) << 0 << Halbiert << QList<int>{12} << 1;
        QTest::newRow("Hälfte löschen, spiegeln") << QStringList{"HaelfteLoeschen", "Spiegeln"} << int(KnopfYES) << 0 << 0
                                                  << QList<int>{12} << 2;
        QTest::newRow("Splitten 1/2") << QStringList{"Splitten"} << int(KnopfOK) << 0 << 1 << QList<int>{} << 1;
        QTest::newRow("Panelautomatik") << QStringList{"Panelautomatik"} << int(KnopfOK) << 0 << 0 << QList<int>{} << 1;
    }

    /// Each button changes the model through the core, asks what it must, takes its snapshot and
    /// refreshes the window; undo returns to the loaded aircraft.
    void Bearbeitungsknoepfe()
    {
        QFETCH(QStringList, knoepfe);
        QFETCH(int, antwort);
        QFETCH(int, flaechen);
        QFETCH(int, segmente);
        QFETCH(QList<int>, fragen);
        QFETCH(int, schnappschuesse);

        THauptfenster fenster(nullptr, Datenordner());
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Flügel")));
        const int flaechenVorher = fenster.Szene->Flugzeug->Flaechen.Count();
        const int index = fenster.Szene->Flugzeug->AktuelleFlaeche;
        const int segmenteVorher = Flaeche(fenster)->Segmente.Count();
        fenster.Host.AutomatischeAntwort = antwort;
        for (const QString& k : knoepfe) Klicken(fenster, qPrintable(k));

        const TFLUGZEUG& fz = *fenster.Szene->Flugzeug;
        QCOMPARE(fz.Flaechen.Count(), flaechenVorher + flaechen);
        if (segmente == NeueFlaeche) QCOMPARE(Flaeche(fenster)->Segmente.Count(), 2);
        else if (segmente == Halbiert) QCOMPARE(Flaeche(fenster)->Segmente.Count(), segmenteVorher / 2);
        else if (segmente != Andere) QCOMPARE(Flaeche(fenster)->Segmente.Count(), segmenteVorher + segmente);
        QCOMPARE(QList<int>(fenster.Host.GezeigteFehlertexte.begin(), fenster.Host.GezeigteFehlertexte.end()), fragen);
        QCOMPARE(fenster.Dokument().Undo()->UndoPosition(), 1 + schnappschuesse);
        QCOMPARE(fenster.Dokument().Geaendert(), schnappschuesse > 0);
        // The fields follow the selection the operation left.
        QCOMPARE(fenster.findChild<QLineEdit*>(QStringLiteral("Flaechennummer"))->text(), QString::number(fz.AktuelleFlaeche));
        QCOMPARE(fenster.findChild<QLineEdit*>(QStringLiteral("Segmentnummer"))->text(),
                 QString::number(Flaeche(fenster)->AktuellesSegment));

        for (int i = 0; i < schnappschuesse; ++i) Klicken(fenster, "Undo");
        QCOMPARE(fenster.Szene->Flugzeug->Flaechen.Count(), flaechenVorher);
        QCOMPARE(fenster.Szene->Flugzeug->Flaechen.Get(index)->Segmente.Count(), segmenteVorher);
        fenster.Host.AutomatischeAntwort = KnopfNO;  // no question about the changes at the end
    }

    /// "Neu" asks to save changes; ABORT keeps the aircraft, NO gives a new one with no surface
    /// whose history still leads back to the old aircraft.
    void FlugzeugNeu()
    {
        THauptfenster fenster(nullptr, Datenordner());
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        QVERIFY(fenster.Dokument().FeldSetzen(TFeld::Konstrukteur, {}, "Jemand"));  // an unsaved change
        fenster.Host.AutomatischeAntwort = KnopfABORT;
        Klicken(fenster, "FlugzeugNeu");
        QVERIFY(fenster.Szene->Flugzeug->Flaechen.Count() > 0);
        fenster.Host.AutomatischeAntwort = KnopfNO;
        Klicken(fenster, "FlugzeugNeu");
        QCOMPARE(fenster.Host.GezeigteFehlertexte, (std::vector<int>{6, 6}));
        QCOMPARE(fenster.Szene->Flugzeug->Flaechen.Count(), 0);
        QCOMPARE(fenster.Szene->Name, std::string("Noname"));
        QVERIFY(fenster.windowTitle().endsWith(QStringLiteral("Noname.vel *")));  // unsaved: a new aircraft
        Klicken(fenster, "Undo");
        QVERIFY(fenster.Szene->Flugzeug->Flaechen.Count() > 0);
        fenster.Host.AutomatischeAntwort = KnopfNO;  // no question about the changes at the end
    }

    /// A spin click adds the step and commits; the incidence stops at its bound; the pop-up menu
    /// sets the step of all spin buttons.
    void Drehknoepfe()
    {
        THauptfenster fenster(nullptr, Datenordner());
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Flügel")));
        fenster.findChild<QTabWidget*>(QStringLiteral("WurzelReiter"))->setCurrentIndex(4);
        Eintippen(fenster.findChild<QLineEdit*>(QStringLiteral("Einstellwinkel")), QStringLiteral("89,95"));
        QVERIFY(Flaeche(fenster)->Einstellwinkel == 89.95L);
        QTest::mouseClick(fenster.findChild<QToolButton*>(QStringLiteral("Hoch_Einstellwinkel")), Qt::LeftButton);
        QVERIFY(Flaeche(fenster)->Einstellwinkel == 90.0L);
        QCOMPARE(fenster.Dokument().Undo()->UndoPosition(), 3);
        fenster.findChild<QAction*>(QStringLiteral("Schritt1"))->trigger();
        QVERIFY(fenster.Felder().Schrittweite == 1.0L);
        QVERIFY(!fenster.findChild<QAction*>(QStringLiteral("Schritt01"))->isChecked());
        QTest::mouseClick(fenster.findChild<QToolButton*>(QStringLiteral("Runter_Einstellwinkel")), Qt::LeftButton);
        QVERIFY(Flaeche(fenster)->Einstellwinkel == 89.0L);
        // Whole-number fields step by one; text fields have no spin buttons.
        const int panels = Flaeche(fenster)->AnzahlPanelsX;
        QTest::mouseClick(fenster.findChild<QToolButton*>(QStringLiteral("Hoch_PanelsX")), Qt::LeftButton);
        QCOMPARE(Flaeche(fenster)->AnzahlPanelsX, panels + 1);
        QVERIFY(!fenster.findChild<QToolButton*>(QStringLiteral("Hoch_FlaecheBezeichnung")));
        QVERIFY(!fenster.findChild<QToolButton*>(QStringLiteral("Hoch_Anstellwinkel")));
        fenster.Host.AutomatischeAntwort = KnopfNO;  // no question about the changes at the end
    }

    /// Colours, check marks, folders and switches changed in the windows are written at close and
    /// read by the next start; the drawings take the colours.
    void EinstellungenRundreise()
    {
        QTemporaryDir eigener;
        const std::filesystem::path datenordner = eigener.path().toStdString();
        TEinstellungen gespeichert;
        {
            THauptfenster fenster(nullptr, datenordner);
            fenster.show();
            // No file there yet: the settings that came with the program (its languages among them).
            std::vector<std::string> verworfen;
            QCOMPARE(fenster.Einstellungen, EinstellungenLesen(Einstellungsdatei(Programmverzeichnis()), verworfen));
            auto* tabelle = fenster.findChild<TFarbtabelle*>();
            tabelle->Fuellen(TFarbtabellenart::Klappenfarben);
            tabelle->FarbeSetzen(7, QColor(10, 20, 30));
            QCOMPARE(fenster.Farben.Klappengruppen[7], QColor(10, 20, 30));
            QCOMPARE(tabelle->Tabelle()->item(7, 1)->background().color(), QColor(10, 20, 30));
            tabelle->Fuellen(TFarbtabellenart::Polarenfarben);
            tabelle->FarbeSetzen(99, QColor(1, 2, 3));
            QCOMPARE(fenster.Einstellungen.Gesamtpolarenfarben[99], 1 + 256 * 2 + 65536 * 3);
            fenster.findChild<QAction*>(QStringLiteral("MarkierungsbalkenKreuz"))->trigger();
            QVERIFY(fenster.Farben.MarkierungsbalkenAlsKreuz);
            fenster.findChild<QCheckBox*>(QStringLiteral("Multithread"))->setChecked(false);

            auto* verzeichnisse = fenster.findChild<TVerzeichnisfenster*>();
            verzeichnisse->show();
            verzeichnisse->Flugszenen()->setText(QStringLiteral("/tmp/szenen"));
            verzeichnisse->Profile()->setText(QStringLiteral("/tmp/profile"));
            verzeichnisse->reject();  // closing takes the typed folders
            QCOMPARE(fenster.Einstellungen.VerzeichnisFlugzszenen, std::string("/tmp/szenen"));
            QCOMPARE(fenster.Einstellungen.VerzeichnisProfile, std::string("/tmp/profile"));

            fenster.findChild<QAction*>(QStringLiteral("ProgrammBeenden"))->trigger();
            QVERIFY(!fenster.isVisible());
            gespeichert = fenster.Einstellungen;
        }
        QVERIFY(std::filesystem::exists(datenordner / "Velion.ini"));
        THauptfenster wieder(nullptr, datenordner);
        QCOMPARE(wieder.Einstellungen, gespeichert);
        QCOMPARE(wieder.Farben.Klappengruppen[7], QColor(10, 20, 30));
        QVERIFY(wieder.findChild<QAction*>(QStringLiteral("MarkierungsbalkenKreuz"))->isChecked());
        QVERIFY(!wieder.findChild<QCheckBox*>(QStringLiteral("Multithread"))->isChecked());
    }

    /// The boss key closes at once: no question about unsaved changes, and the settings are written.
    void Cheftaste()
    {
        QTemporaryDir eigener;
        const std::filesystem::path datenordner = eigener.path().toStdString();
        THauptfenster fenster(nullptr, datenordner);
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Flügel")));
        fenster.Einstellungen.Cheftaste = 'Q';
        QVERIFY(fenster.Dokument().FeldSetzen(TFeld::Konstrukteur, {}, "Jemand"));  // an unsaved change
        fenster.Host.AutomatischeAntwort = KnopfABORT;  // a question would keep the window open
        auto* feld = fenster.findChild<QLineEdit*>(QStringLiteral("FlaecheBezeichnung"));
        fenster.activateWindow();
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_W);  // another key is typed as usual
        QVERIFY(fenster.isVisible());
        QTest::keyClick(feld, Qt::Key_Q);
        QVERIFY(!fenster.isVisible());
        QVERIFY(fenster.Host.GezeigteFehlertexte.empty());
        QVERIFY(std::filesystem::exists(datenordner / "Velion.ini"));
        fenster.Host.AutomatischeAntwort = KnopfNO;  // no question about the changes at the end
    }

    /// The close request with unsaved changes: ABORT keeps the window, NO closes it.
    void SchliessenFragt()
    {
        THauptfenster fenster(nullptr, Datenordner());
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        QVERIFY(fenster.Dokument().FeldSetzen(TFeld::Konstrukteur, {}, "Jemand"));  // an unsaved change
        fenster.Host.AutomatischeAntwort = KnopfABORT;
        QVERIFY(!fenster.close());
        QVERIFY(fenster.isVisible());
        fenster.Host.AutomatischeAntwort = KnopfNO;
        QVERIFY(fenster.close());
        QCOMPARE(fenster.Host.GezeigteFehlertexte, (std::vector<int>{6, 6}));
        fenster.Host.AutomatischeAntwort = KnopfNO;  // no question about the changes at the end
    }

    /// A close request while the design computation runs stops it first; the window closes when
    /// the stopped computation has returned.
    void SchliessenWaehrendRechnung()
    {
        THauptfenster fenster(nullptr, Datenordner());
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        fenster.Host.AutomatischeAntwort = KnopfNO;  // the stopped run may leave a change: not saved
        bool liefNoch = false;
        QTimer::singleShot(0, &fenster, [&] {
            liefNoch = fenster.Host.Flags.RechnungLaeuft;
            fenster.close();
            QVERIFY(fenster.isVisible());  // still running: the window waits for the stop
        });
        fenster.BerechnungStarten();
        QVERIFY(liefNoch);
        QVERIFY(!fenster.Host.Flags.RechnungLaeuft);
        QVERIFY(!fenster.Host.Flags.ErgebnisseGueltig);
        QVERIFY(!fenster.isVisible());
        fenster.Host.AutomatischeAntwort = KnopfNO;  // no question about the changes at the end
    }

    /// Start with a scene, then "Datei" and "Programm beenden" clicked with the mouse: the window
    /// closes, the settings file is written and the snapshot folder goes with the window.
    void StartenUndBeendenUeberMenue()
    {
        QTemporaryDir eigener;
        const std::filesystem::path datenordner = eigener.path().toStdString();
        std::filesystem::path undoOrdner;
        {
            THauptfenster fenster(nullptr, datenordner);
            fenster.Host.AutomatischeAntwort = KnopfOK;
            QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
            fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            undoOrdner = fenster.Dokument().Undo()->Verzeichnis();
            QVERIFY(std::filesystem::exists(fenster.Dokument().Undo()->Snapshotdatei(1)));
            QMenuBar* leiste = fenster.menuBar();
            auto* datei = fenster.findChild<QMenu*>(QStringLiteral("MenueDatei"));
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(datei->menuAction()).center());
            QTRY_VERIFY(datei->isVisible());
            auto* beenden = fenster.findChild<QAction*>(QStringLiteral("ProgrammBeenden"));
            QTest::mouseClick(datei, Qt::LeftButton, {}, datei->actionGeometry(beenden).center());
            QTRY_VERIFY(!fenster.isVisible());
            QVERIFY(fenster.Host.GezeigteFehlertexte.empty());  // nothing was changed: no question
            QVERIFY(std::filesystem::exists(datenordner / "Velion.ini"));
        }
        QVERIFY(!std::filesystem::exists(undoOrdner));
    }

    void BildschirmelementeBenennenSteuerelemente()
    {
        THauptfenster fenster;
        std::ifstream datei(VELION_SOURCE "/resources/VELION_DOC/DEUTSCH/Bildschirmelemente/Bildschirmelemente.txt",
                            std::ios::binary);
        QVERIFY(datei);
        std::string zeile;
        int zeilen = 0;
        while (std::getline(datei, zeile)) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            const QString text = QString::fromLatin1(zeile.c_str());
            const QString pfad = text.section(QLatin1Char('='), 0, 0);
            QString eigenschaft;
            QObject* o = BildschirmelementFinden(
                pfad, {&fenster, fenster.Ergebnisfenster(), fenster.SeiteGesamtpolaren()->Polarfenster()}, eigenschaft);
            QVERIFY2(o, qPrintable(text));
            QVERIFY2(BildschirmelementSetzen(o, eigenschaft, text.section(QLatin1Char('='), 1)), qPrintable(text));
            ++zeilen;
        }
        QVERIFY(zeilen > 50);
    }

    /// Loading a scene, undo, a field, a field of the total-polar page and "Neu" while the design
    /// computation runs: each is refused,
    /// the controls are grey, nothing crashes, and the computation ends on the scene it began with.
    void AenderungenWaehrendDerRechnungAbgelehnt()
    {
        THauptfenster fenster(nullptr, Datenordner());
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Flügel")));
        Eintippen(fenster.findChild<QLineEdit*>(QStringLiteral("FlaecheBezeichnung")), QStringLiteral("vorher"));
        const TSZENE* szene = fenster.Szene.get();
        auto* laden = fenster.findChild<QAction*>(QStringLiteral("FlugzeugLaden"));
        auto* tiefe = fenster.findChild<QLineEdit*>(QStringLiteral("SegmentTiefe"));
        auto* stopp = fenster.findChild<QPushButton*>(QStringLiteral("BerechnungStopp"));
        auto* schritte = fenster.findChild<QLineEdit*>(QStringLiteral("AnzahlSchritte"));
        QVERIFY(schritte);
        const int schrittzahl = fenster.Szene->Flugzeug->GesamtpolarSchrittzahl;
        bool lief = false, geladen = true, rueckgaengig = true, grau = false, polarfeld = true;
        // The first turn of the event loop inside the computation, as a user's click would come.
        QTimer::singleShot(0, &fenster, [&] {
            lief = fenster.Dokument().RechnungLaeuft();
            grau = !laden->isEnabled() && !tiefe->isEnabled() && stopp->isEnabled() &&
                   !fenster.findChild<QPushButton*>(QStringLiteral("Undo"))->isEnabled();
            geladen = fenster.SzeneOeffnen(VELION_EXAMPLES "/Rechteckfluegel.vel");
            rueckgaengig = fenster.Rueckgaengig();
            tiefe->setText(QStringLiteral("0,5"));
            tiefe->setModified(true);
            fenster.Felder().Feldeingabe(tiefe);
            schritte->setText(QString::number(schrittzahl + 3));
            schritte->setModified(true);
            polarfeld = fenster.Felder().Feldeingabe(schritte);
            fenster.FlugzeugNeu();
        });
        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Auslegungsberechnung")));
        QTest::mouseClick(fenster.findChild<QPushButton*>(QStringLiteral("BerechnungStarten")), Qt::LeftButton);
        QVERIFY(lief);
        QVERIFY(grau);
        QVERIFY(!geladen);
        QVERIFY(!rueckgaengig);
        QVERIFY(!polarfeld);
        QCOMPARE(fenster.Szene->Flugzeug->GesamtpolarSchrittzahl, schrittzahl);
        QCOMPARE(fenster.Szene.get(), szene);  // the same scene object all along
        QCOMPARE(fenster.Szene->Flugzeug->Flaechen.Get(0)->Bezeichnung, std::string("vorher"));
        QVERIFY(fenster.Szene->Flugzeug->Flaechen.Count() > 0);
        QVERIFY(fenster.Host.Flags.ErgebnisseGueltig);
        QVERIFY(!fenster.Dokument().RechnungLaeuft());
        QVERIFY(laden->isEnabled() && tiefe->isEnabled() && !stopp->isEnabled());
        QVERIFY(fenster.Dokument().UndoMoeglich());
        fenster.Host.AutomatischeAntwort = KnopfNO;
    }

    /// The page "Stabilität": "Ableitungen berechnen" shows the core's page of the scene on show,
    /// locks the document meanwhile, and leaves the scene, its results and its history as they were;
    /// its "Berechnung Stopp" ends the computation, and an edit makes the derivatives go.
    void StabilitaetsseiteZeigtAbleitungen()
    {
        THauptfenster fenster(nullptr, Datenordner());
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        // Results on show first: they must survive the analysis.
        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Auslegungsberechnung")));
        Klicken(fenster, "BerechnungStarten");
        QVERIFY(fenster.Host.Flags.ErgebnisseGueltig);
        const TSZENE* szene = fenster.Szene.get();
        const Extended ca = fenster.Szene->Flugzeug->AuslegungsCa;
        const Extended alpha = fenster.Szene->Flugzeug->Anstellwinkel;
        const int undoPosition = fenster.Dokument().Undo()->UndoPosition();
        const bool geaendert = fenster.Dokument().Geaendert();
        QTemporaryDir dateien;
        const std::filesystem::path vorher = dateien.filePath(QStringLiteral("vorher.vel")).toStdString();
        const std::filesystem::path nachher = dateien.filePath(QStringLiteral("nachher.vel")).toStdString();
        WriteScene(vorher, *fenster.Szene, fenster.Schalter);
        // The file's text without its second line, the time it was written.
        const auto inhalt = [](const std::filesystem::path& datei) {
            std::ifstream f(datei, std::ios::binary);
            std::string text, zeile;
            for (int n = 0; std::getline(f, zeile); ++n)
                if (n != 1) text += zeile + '\n';
            return text;
        };

        Klicken(fenster, "BerechneteWerte");
        TErgebnisfenster* werte = fenster.Ergebnisfenster();
        QVERIFY(werte->isVisible());
        const QString werteVorher = werte->Text();
        QApplication::processEvents();
        QVERIFY2(werte->Reiter()->isVisible() && werte->Reiter()->height() > 10,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(werte->Reiter()->isVisible()).arg(werte->Reiter()->height()).arg(werte->Reiter()->count()).arg(werte->Reiter()->parentWidget()->objectName())));
        QVERIFY(werte->findChild<QPushButton*>(QStringLiteral("SpeichernUnter"))->isVisible());
        werte->Seiten()->setCurrentIndex(1);
        // Saving and the formatted export act on the values: not offered beside the derivatives.
        QVERIFY(!werte->findChild<QPushButton*>(QStringLiteral("SpeichernUnter"))->isVisible());
        QVERIFY(!werte->findChild<QPushButton*>(QStringLiteral("FormatierterExport"))->isVisible());
        auto* berechnen = werte->findChild<QPushButton*>(QStringLiteral("AbleitungenBerechnen"));
        auto* seitenstopp = werte->findChild<QPushButton*>(QStringLiteral("StabilitaetStopp"));
        auto* stopp = fenster.findChild<QPushButton*>(QStringLiteral("BerechnungStopp"));
        auto* tiefe = fenster.findChild<QLineEdit*>(QStringLiteral("SegmentTiefe"));
        QVERIFY(berechnen && berechnen->isVisible() && seitenstopp && stopp && tiefe);
        bool gesperrt = false, abgelehnt = false;
        QTimer::singleShot(0, &fenster, [&] {
            gesperrt = fenster.Dokument().Rechnung() == TRechnung::Stabilitaet && !berechnen->isEnabled() &&
                       seitenstopp->isEnabled() && stopp->isEnabled() && !tiefe->isEnabled();
            abgelehnt = !fenster.Dokument().FeldSetzen(TFeld::Konstrukteur, {}, "Jemand");
        });
        QTest::mouseClick(berechnen, Qt::LeftButton);
        QVERIFY(gesperrt);
        QVERIFY(abgelehnt);
        QVERIFY(!fenster.Dokument().RechnungLaeuft());
        QVERIFY(berechnen->isEnabled() && !seitenstopp->isEnabled() && !stopp->isEnabled() && tiefe->isEnabled());

        // The scene as it was: the same object, the same file text, results and history untouched.
        QCOMPARE(fenster.Szene.get(), szene);
        WriteScene(nachher, *fenster.Szene, fenster.Schalter);
        QCOMPARE(inhalt(nachher), inhalt(vorher));
        QVERIFY(fenster.Szene->Flugzeug->AuslegungsCa == ca);
        QVERIFY(fenster.Szene->Flugzeug->Anstellwinkel == alpha);
        QVERIFY(fenster.Host.Flags.ErgebnisseGueltig);
        QCOMPARE(fenster.Dokument().Undo()->UndoPosition(), undoPosition);
        QCOMPARE(fenster.Dokument().Geaendert(), geaendert);
        // The main window's refresh selects the current surface's tab; the aircraft's tab as before.
        werte->Seiten()->setCurrentIndex(0);
        werte->Reiter()->setCurrentIndex(0);
        QCOMPARE(werte->Text(), werteVorher);

        // The core on the same scene, opened from the file it was written to as the command line
        // opens it: the same page.
        THost rein;
        TDokument kopie(rein);
        QVERIFY(kopie.Oeffnen(vorher));
        TStabilitaetsoptionen optionen;
        optionen.Auslegung.Rechnen.Loeser.Multithread = fenster.Multithread();
        optionen.Auslegung.Rechnen.Wasser = kopie.Wasser();
        const TStabilitaetsergebnis e = Stabilitaetsanalyse(kopie.Szene(), kopie.Schalter(), rein, optionen);
        QVERIFY(e.Ausgang == TStabilitaetsausgang::Erfolg);
        const char t = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
        std::ostringstream seite;
        StabilitaetsseiteDrucken(seite, e, kopie.Flugzeug()->Bezeichnung, t);
        const QString text = werte->Stabilitaetstext();
        QCOMPARE(text, QString::fromStdString(seite.str()));
        // CLa: the first number of the lift row in the table of the stability axes.
        const QStringList zeilen = text.split(QLatin1Char('\n'));
        const qsizetype tabelle = zeilen.indexOf(QStringLiteral("Ableitungen in Stabilitätsachsen (je rad; Drehraten dimensionslos)"));
        QVERIFY(tabelle > 0);
        const QStringList auftrieb = zeilen[tabelle + 2].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(auftrieb.first(), QStringLiteral("CA"));
        QCOMPARE(auftrieb[2], QString::fromStdString(RealToText(e.Alpha.CA, 0, 5, t)));
        QVERIFY(e.Alpha.CA > 4.0L && e.Alpha.CA < 6.5L);
        // The window with this page fits a 1024 x 768 screen, and so does the table's widest line.
        werte->Seiten()->setCurrentIndex(1);
        QVERIFY(werte->width() <= 1024 && werte->height() <= 768 - 70);
        QVERIFY(werte->minimumSizeHint().width() <= 1024 && werte->minimumSizeHint().height() <= 768 - 70);
        auto* feld = werte->findChild<QPlainTextEdit*>(QStringLiteral("Stabilitaetswerte"));
        int breiteste = 0;
        for (const QString& z : zeilen) breiteste = std::max(breiteste, feld->fontMetrics().horizontalAdvance(z));
        QVERIFY2(breiteste < feld->viewport()->width(), qPrintable(QString::number(breiteste)));
        for (const char* zeile : {"Ruderableitungen (je Grad Ausschlag)", "Neutralpunkt aus Cm_a/CA_a", "Stabilitätsmaß",
                                  "Spiralstabilität Clb Cnr/(Clr Cnb)"})
            QVERIFY2(text.contains(QString::fromUtf8(zeile)), zeile);

        // "Berechnung Stopp" of the page in the computation's first turn of the event loop: no
        // derivatives, the reason on the page, the scene again as it was.
        QTimer::singleShot(0, &fenster, [&] { QTest::mouseClick(seitenstopp, Qt::LeftButton); });
        werte->StabilitaetZeigen();
        QTest::mouseClick(berechnen, Qt::LeftButton);
        QVERIFY(!werte->Stabilitaetstext().contains(QStringLiteral("Ableitungen in Stabilitätsachsen")));
        QVERIFY(werte->findChild<QLabel*>(QStringLiteral("StabilitaetHinweis"))->text().startsWith(QStringLiteral("Keine Ableitungen: gestoppt")));
        QVERIFY(!fenster.Dokument().RechnungLaeuft());
        WriteScene(nachher, *fenster.Szene, fenster.Schalter);
        QCOMPARE(inhalt(nachher), inhalt(vorher));
        QCOMPARE(fenster.Dokument().Undo()->UndoPosition(), undoPosition);

        // Computed again, then an edit: the derivatives belong to the scene before it and go.
        QTest::mouseClick(berechnen, Qt::LeftButton);
        QCOMPARE(werte->Stabilitaetstext(), QString::fromStdString(seite.str()));
        QVERIFY(fenster.Dokument().FeldSetzen(TFeld::Konstrukteur, {}, "Jemand"));
        werte->StabilitaetZeigen();
        QVERIFY(!werte->Stabilitaetstext().contains(QStringLiteral("Ableitungen in Stabilitätsachsen")));
        fenster.Host.AutomatischeAntwort = KnopfNO;
    }

    /// On a 1024 x 768 screen, less its task bar and title bar, the window has room for all its
    /// controls on every page, none on top of another, at that size and wider.
    void PasstAufKleinenBildschirm()
    {
        THauptfenster fenster(nullptr, Datenordner());
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QSize kleinste = fenster.minimumSizeHint();
        QVERIFY2(kleinste.width() <= 1024 && kleinste.height() <= 768 - 40 - 30,
                 qPrintable(QStringLiteral("%1 x %2").arg(kleinste.width()).arg(kleinste.height())));
        auto* seiten = fenster.findChild<QTabWidget*>(QStringLiteral("Seiten"));
        auto* teiler = fenster.findChild<QSplitter*>(QStringLiteral("Teiler"));
        // English captions are longer: the wrapped rows must still find their room.
        for (const auto& [sprache, groesse] : {std::pair{"DEUTSCH", QSize(1024, 698)}, std::pair{"DEUTSCH", QSize(1280, 760)},
                                               std::pair{"DEUTSCH", QSize(1900, 1000)}, std::pair{"ENGLISH", QSize(1024, 698)}}) {
            if (fenster.Host.Texte.EingestellteSprache != sprache) fenster.SpracheWaehlen(QString::fromLatin1(sprache));
            fenster.resize(groesse);
            QApplication::processEvents();
            QApplication::processEvents();
            QCOMPARE(fenster.size(), groesse);
            // Wide enough, the two drawing areas stand side by side.
            QCOMPARE(teiler->orientation(), groesse.width() >= 1280 ? Qt::Horizontal : Qt::Vertical);
            for (int seite = 0; seite < seiten->count(); ++seite) {
                seiten->setCurrentIndex(seite);
                // A row that wraps asks its parents for the new height after its own layout pass.
                for (int i = 0; i < 4; ++i) QApplication::processEvents();
                const QStringList paare = Ueberlappungen(&fenster);
                QVERIFY2(paare.isEmpty(), qPrintable(QStringLiteral("%1 x %2, %3: ").arg(groesse.width()).arg(groesse.height()).arg(seiten->tabText(seite)) + QString::fromLatin1(sprache) +
                                                     paare.join(QStringLiteral(", "))));
            }
        }
    }

    /// The window's size and the scenes opened last live in the settings; an entry of the list,
    /// and a scene dropped onto the window, open like "Flugzeug laden".
    void GroesseZuletztGeoeffnetUndAblegen()
    {
        QTemporaryDir eigener;
        const std::filesystem::path datenordner = eigener.path().toStdString();
        const std::filesystem::path segler = std::filesystem::absolute(VELION_EXAMPLES "/Segler.vel").lexically_normal();
        const QSize groesse(900, 640);
        {
            THauptfenster fenster(nullptr, datenordner);
            fenster.Host.AutomatischeAntwort = KnopfOK;
            QVERIFY(fenster.SzeneOeffnen(segler));
            fenster.show();
            fenster.resize(groesse);
            QApplication::processEvents();
            fenster.close();
        }
        THauptfenster wieder(nullptr, datenordner);
        wieder.Host.AutomatischeAntwort = KnopfOK;
        QCOMPARE(wieder.Einstellungen.ZuletztGeoeffnet, std::vector<std::string>{segler.string()});
        // As large as it was, unless the screen is smaller.
        const QRect frei = wieder.screen()->availableGeometry();
        QCOMPARE(wieder.size().width(), std::max(std::min(groesse.width(), frei.width()), wieder.minimumSizeHint().width()));
        auto* menue = wieder.findChild<QMenu*>(QStringLiteral("MenueZuletzt"));
        QVERIFY(menue && menue->isEnabled());
        QCOMPARE(menue->actions().size(), 1);
        QCOMPARE(menue->actions().front()->text(), QString::fromStdString(segler.string()));
        QVERIFY(!wieder.Dokument().Flugzeug());
        menue->actions().front()->trigger();
        QVERIFY(wieder.Dokument().Flugzeug());
        QCOMPARE(wieder.Dokument().Datei(), segler);

        // A dropped scene replaces the current one; anything but one .vel file is not taken.
        const std::filesystem::path fluegel = std::filesystem::absolute(VELION_EXAMPLES "/Nurfluegel.vel").lexically_normal();
        const auto ablegen = [&wieder](const QList<QUrl>& urls) {
            QMimeData daten;
            daten.setUrls(urls);
            QDragEnterEvent hinein(QPoint(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&wieder, &hinein);
            if (!hinein.isAccepted()) return false;
            QDropEvent ab(QPointF(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&wieder, &ab);
            return true;
        };
        QVERIFY(!ablegen({QUrl::fromLocalFile(QString::fromStdString(fluegel.string())), QUrl::fromLocalFile(QString::fromStdString(segler.string()))}));
        QVERIFY(!ablegen({QUrl::fromLocalFile(QStringLiteral("/tmp/bild.png"))}));
        QVERIFY(ablegen({QUrl::fromLocalFile(QString::fromStdString(fluegel.string()))}));
        QCOMPARE(wieder.Dokument().Datei(), fluegel);
        QCOMPARE(wieder.Einstellungen.ZuletztGeoeffnet.front(), fluegel.string());
    }

    /// Every menu item has its own Alt key among its neighbours; the caption as the language file
    /// names it is still read without the mark.
    void MenuesHabenZugriffstasten()
    {
        THauptfenster fenster(nullptr, Datenordner());
        const std::function<void(QWidget*)> pruefen = [&pruefen](QWidget* menues) {
            QString tasten;
            for (QAction* a : menues->actions()) {
                if (a->isSeparator() || a->text().isEmpty()) continue;
                const QString text = a->menu() ? a->menu()->title() : a->text();
                const int marke = text.indexOf(QLatin1Char('&'));
                QVERIFY2(marke >= 0 && marke + 1 < text.size(), qPrintable(text));
                const QChar taste = text[marke + 1].toLower();
                QVERIFY2(!tasten.contains(taste), qPrintable(text));
                tasten += taste;
                const QString name = a->menu() ? a->menu()->objectName() : QString();
                if (a->menu() && name != QStringLiteral("MenueZuletzt") && name != QStringLiteral("MenueSprachen")) pruefen(a->menu());
            }
        };
        pruefen(fenster.menuBar());
        QCOMPARE(BildschirmelementLesen(fenster.findChild<QMenu*>(QStringLiteral("MenueDatei")), QStringLiteral("CAPTION")),
                 QStringLiteral("Datei"));
        QCOMPARE(fenster.findChild<QMenu*>(QStringLiteral("MenueDatei"))->title(), QStringLiteral("&Datei"));
        QCOMPARE(OhneZugriffstaste(QStringLiteral("Profil && &Tiefe")), QStringLiteral("Profil & Tiefe"));
    }

    /// With "sofort rechnen" on, a chord typed into the sailplane is followed by the design
    /// computation; a second chord typed while that runs stops it, is stored, and the next
    /// computation trims the aircraft with both: the same state "Berechnung starten" then finds.
    void SofortRechnenFolgtDenEingaben()
    {
        THauptfenster fenster(nullptr, Datenordner());
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Auslegungsberechnung")));
        auto* sofort = fenster.findChild<QCheckBox*>(QStringLiteral("SofortRechnen"));
        QVERIFY(sofort && !sofort->isChecked());
        sofort->click();
        QVERIFY(fenster.Einstellungen.SofortRechnen);
        auto* iteration = fenster.findChild<QLineEdit*>(QStringLiteral("Iterationsschritt"));
        QTRY_VERIFY(!iteration->text().isEmpty() && !fenster.Dokument().RechnungLaeuft());

        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Flügel")));
        auto* tiefe = fenster.findChild<QLineEdit*>(QStringLiteral("SegmentTiefe"));
        QVERIFY(tiefe);
        iteration->clear();
        QElapsedTimer uhr;
        uhr.start();
        Eintippen(tiefe, QStringLiteral("0,17"));
        QTRY_VERIFY(!iteration->text().isEmpty() && !fenster.Dokument().RechnungLaeuft());
        qInfo("sofort rechnen: trimmed results %lld ms after the edit", static_cast<long long>(uhr.elapsed()));
        QVERIFY(fenster.Dokument().AktuellesSegment()->Profiltiefe == 0.17L);

        // The second edit comes while the computation of the first one runs.
        bool waehrendDerRechnung = false;
        Eintippen(tiefe, QStringLiteral("0,16"));
        QTimer::singleShot(0, &fenster, [&] {
            waehrendDerRechnung = fenster.Dokument().RechnungLaeuft();
            Eintippen(tiefe, QStringLiteral("0,15"));
        });
        QTRY_VERIFY(fenster.Dokument().AktuellesSegment()->Profiltiefe == 0.15L);
        QTRY_VERIFY(!fenster.Dokument().RechnungLaeuft() && !iteration->text().isEmpty());
        QTest::qWait(50);
        QTRY_VERIFY(!fenster.Dokument().RechnungLaeuft());
        QVERIFY(waehrendDerRechnung);
        const Extended alfa = fenster.Szene->Flugzeug->Anstellwinkel;
        sofort->click();
        fenster.BerechnungStarten(false);
        // The trim iterates to its tolerance from where it starts, so the two agree to that, far
        // closer than the 0.16 m chord would trim.
        QVERIFY2(std::abs(double(fenster.Szene->Flugzeug->Anstellwinkel - alfa)) < 1e-4,
                 qPrintable(QString::number(double(fenster.Szene->Flugzeug->Anstellwinkel - alfa))));

        // A computation in the background that fails speaks in the status bar: a box would stop
        // the user at every edit. Any box that opens is closed and counted.
        fenster.Host.AutomatischeAntwort = KnopfKeiner;
        int kaesten = 0;
        QTimer waechter;
        connect(&waechter, &QTimer::timeout, &fenster, [&kaesten] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++kaesten;
                d->done(0);
            }
        });
        waechter.start(100);
        sofort->click();
        QTRY_VERIFY(!fenster.Dokument().RechnungLaeuft());
        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Auslegungsberechnung")));
        const auto gezeigt = fenster.Host.GezeigteFehlertexte.size();
        Eintippen(fenster.findChild<QLineEdit*>(QStringLiteral("AuslegungsCa")), QStringLiteral("6"));  // beyond 90 degrees
        QTRY_VERIFY(fenster.Host.GezeigteFehlertexte.size() > gezeigt && !fenster.Dokument().RechnungLaeuft());
        QCOMPARE(kaesten, 0);
        QVERIFY(!fenster.findChild<QLabel*>(QStringLiteral("Statusmeldung"))->text().isEmpty());
        sofort->click();
        fenster.Host.AutomatischeAntwort = KnopfNO;
    }

    /// The page inputs that only the document knew before: each control changes the model, and
    /// Ctrl+Z takes a field edit back.
    void NeueEingabenAendernDasModell()
    {
        THauptfenster fenster(nullptr, Datenordner());
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        TFLUGZEUG& fz = *fenster.Szene->Flugzeug;
        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Auslegungsberechnung")));
        Eintippen(fenster.findChild<QLineEdit*>(QStringLiteral("Steigwinkel")), QStringLiteral("3"));
        QVERIFY(fenster.Dokument().Steigwinkel() == 3.0L);
        QVERIFY(fenster.Szene->Flugzeug->Schubkraft > 0.0L);
        QVERIFY(!fenster.findChild<QLineEdit*>(QStringLiteral("Schubkraft"))->text().isEmpty());
        Eintippen(fenster.findChild<QLineEdit*>(QStringLiteral("AnzahlNachlaufelemente")), QStringLiteral("12"));
        QCOMPARE(fenster.Szene->Flugzeug->AnzahlNachlaufelemente, 12);
        Eintippen(fenster.findChild<QLineEdit*>(QStringLiteral("AnzahlNachlaufelemente")), QStringLiteral("0"));
        QCOMPARE(fenster.Host.GezeigteFehlertexte.back(), 15);
        QCOMPARE(fenster.findChild<QLineEdit*>(QStringLiteral("AnzahlNachlaufelemente"))->text(), QStringLiteral("12"));
        fenster.findChild<QRadioButton*>(QStringLiteral("ZielAuslegungsCa"))->click();
        QCOMPARE(fenster.Szene->Flugzeug->Auslegungsnummer, int(ZielAuslegungsCa));
        fenster.findChild<QCheckBox*>(QStringLiteral("Nachlaufkorrektur"))->click();
        QVERIFY(fenster.Schalter.Nachlaufkorrektur);
        const bool blasen = fenster.Schalter.BlasenwiderstandRechnen;
        fenster.findChild<QCheckBox*>(QStringLiteral("BlasenwiderstandRechnen"))->click();
        QCOMPARE(fenster.Schalter.BlasenwiderstandRechnen, !blasen);
        (void)fz;

        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Flügel")));
        TSEGMENT* seg = fenster.Dokument().AktuellesSegment();
        QVERIFY(seg);
        Eintippen(fenster.findChild<QLineEdit*>(QStringLiteral("Klappengruppe")), QStringLiteral("7"));
        QCOMPARE(fenster.Dokument().AktuellesSegment()->Klappengruppe, 7);
        const bool inverse = seg->Klappeninverse;
        fenster.findChild<QCheckBox*>(QStringLiteral("Klappeninverse"))->click();
        QCOMPARE(fenster.Dokument().AktuellesSegment()->Klappeninverse, !inverse);
        Eintippen(fenster.findChild<QLineEdit*>(QStringLiteral("Klappenwinkel")), QStringLiteral("5"));
        QVERIFY(fenster.Dokument().AktuellesSegment()->Klappenausschlag == 5.0L);
        QTest::mouseClick(fenster.findChild<QPushButton*>(QStringLiteral("AlleKlappenNeutral")), Qt::LeftButton);
        QVERIFY(fenster.Dokument().AktuellesSegment()->Klappenausschlag == 0.0L);
        auto* verteilung = fenster.findChild<QComboBox*>(QStringLiteral("VerteilungY"));
        const int cos = verteilung->findData(static_cast<int>(TVerteilung::Cos));
        verteilung->setCurrentIndex(cos);
        emit verteilung->activated(cos);
        QCOMPARE(fenster.Dokument().AktuellesSegment()->VerteilungY, TVerteilung::Cos);
        fenster.findChild<QCheckBox*>(QStringLiteral("SegmentManBeiwerte"))->click();
        QVERIFY(fenster.Dokument().AktuellesSegment()->FlagManBeiwerte);
        Eintippen(fenster.findChild<QLineEdit*>(QStringLiteral("SegmentAlfa0Man")), QStringLiteral("-2,5"));
        QVERIFY(fenster.Dokument().AktuellesSegment()->Alfa0Man == -2.5L);

        // Ctrl+Z outside a field takes the last edit back.
        const int vorher = fenster.Dokument().Undo()->UndoPosition();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        fenster.findChild<QTabWidget*>(QStringLiteral("Seiten"))->setFocus();
        QTest::keyClick(&fenster, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fenster.Dokument().Undo()->UndoPosition(), vorher - 1);
        QVERIFY(fenster.Dokument().AktuellesSegment()->Alfa0Man == 0.0L);
        QVERIFY(fenster.findChild<QPushButton*>(QStringLiteral("Redo"))->isEnabled());
        QVERIFY(fenster.findChild<QAction*>(QStringLiteral("TasteRedo"))->isEnabled());
        QTest::keyClick(&fenster, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(fenster.Dokument().AktuellesSegment()->Alfa0Man == -2.5L);
        QVERIFY(fenster.windowTitle().endsWith(QStringLiteral(" *")));
        fenster.Host.AutomatischeAntwort = KnopfNO;
    }
};

QTEST_MAIN(THauptfensterTest)
#include "test_Hauptfenster.moc"
