// The total-polar page and the polar window offscreen: a short series started and stopped from the
// page, a picked chart point and its information, the axis rule, and the polar files through the
// window's menu read back to the same list.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <vector>

#include "results/Polardatei.h"
#include "results/Polarliste.h"
#include "ui/app/Hauptfenster.h"
#include "ui/dialogs/Formatexportfenster.h"
#include "ui/polar/Polardiagramm.h"
#include "ui/polar/Polarfenster.h"
#include "ui/polar/SeiteGesamtpolaren.h"

namespace {

/// A flap series of three rows, values with at most five decimals so every file keeps them exactly.
std::unique_ptr<TPolargruppe> Gruppe(const std::string& bemerkung, double versatz)
{
    // Row r of the returned group gets the values below, so the flap column runs 6, 2, -2 and Ca
    // and Gleitzahl grow by 0.125 and 2.5 per row plus the offset. Example: with offset 0.03125,
    // row 1 gives Ca 0.375 + 0.03125 = 0.40625 and Gleitzahl 22.5 + 0.03125 = 22.53125, the
    // numbers the picked-point test looks for.
    auto g = std::make_unique<TPolargruppe>();
    g->Art = PolarartKlappen;
    g->Flugszene = "Segler.vel";
    g->Fix = FixSchwerpunkt;
    g->Bemerkung = bemerkung;
    g->Gruppe = {1, 0, 0, 0};
    g->Gruppentext = {"Wölbklappen", "", "", ""};
    const std::array<std::string, 3> info{"", "FL0 ABO12.5 ISF ", "FB NRF "};
    for (int r = 0; r < 3; ++r) {
        TPolarzeile z;
        z.Alfa = 1.5 + r;
        z.Gr[0] = 6.0 - 4.0 * r;
        z.Ca = 0.25 + 0.125 * r + versatz;
        // The drag coefficient is taken from an inline three-element array by the row index, so r
        // must stay within 0..2.
        z.Cw = std::array{0.0125, 0.015, 0.0175}[r];
        z.Geschwindigkeit = 12.5 - r;
        z.Sinkgeschwindigkeit = 0.5 + 0.0625 * r;
        z.Gleitzahl = 20.0 + 2.5 * r + versatz;
        z.Steigzahl = 5.5;
        z.Gleitwinkel = 2.75;
        z.Schwerpunkt = 0.0875;
        z.Stabilitaetsmass = 8.5;
        z.Neutralpunkt = 0.1125;
        z.Widerstand = 0.625;
        z.Info = info[r];
        g->Zeilen.push_back(z);
    }
    return g;
}

// Lists are equal only with the same count and, position by position, equal groups by their
// operator==, so the same groups in another order do not match.
bool GleicheListen(const TPolarliste& a, const TPolarliste& b)
{
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i)
        if (!(*a.Get(i) == *b.Get(i))) return false;
    return true;
}

}  // namespace

class TPolarenTest : public QObject {
    Q_OBJECT

    static void Eintippen(QLineEdit* feld, const QString& text)
    {
        // Selecting all first makes the typed text replace the field's old content instead of
        // being appended; the Return key then commits the value to the model.
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
    }

private slots:
    // Runs a real series from the page on the example scene, checks the resulting group and both
    // export windows, then stops a second run midway and checks that nothing was kept.
    void SerieVonDerSeiteStartenUndStoppen()
    {
        THauptfenster fenster;
        // Any question the host would ask is answered with OK, so no dialog waits for input while
        // the test runs offscreen.
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        fenster.show();
        QVERIFY(fenster.SeiteZeigen(QStringLiteral("Gesamtpolaren berechnen")));
        TSeiteGesamtpolaren* seite = fenster.SeiteGesamtpolaren();
        TFLUGZEUG& f = *fenster.Szene->Flugzeug;
        // Two steps give three rows, which is the row count checked after the run.
        Eintippen(fenster.findChild<QLineEdit*>(QStringLiteral("AnzahlSchritte")), QStringLiteral("2"));
        QCOMPARE(f.GesamtpolarSchrittzahl, 2);
        // Column 3 of the first flap row shows the description of the flap group that row refers
        // to.
        QCOMPARE(seite->Klappentabelle()->item(0, 3)->text(),
                 QString::fromStdString(f.Klappengruppenbeschreibung[f.GesamtpolarHaupt[0].Klappengruppe]));
        // Angle of attack and the first segment's flap deflection are kept so the test can show a
        // finished or stopped series leaves the model as it found it.
        const Extended anstellwinkel = f.Anstellwinkel;
        const Extended klappe = f.Flaechen.Get(0)->Segmente.Get(0)->Klappenausschlag;

        auto* start = fenster.findChild<QPushButton*>(QStringLiteral("PolarStart"));
        auto* stopp = fenster.findChild<QPushButton*>(QStringLiteral("PolarStopp"));
        QVERIFY(start && stopp && !stopp->isEnabled());
        // The click returns only after the series is finished, because the list is read right
        // after it.
        start->click();
        TPolarliste& liste = seite->Polarfenster()->Liste();
        QCOMPARE(liste.Count(), 1);
        const TPolargruppe& g = *liste.Get(0);
        QCOMPARE(g.Art, static_cast<int>(PolarartKlappen));
        QCOMPARE(g.Fix, static_cast<int>(FixSchwerpunkt));
        QCOMPARE(static_cast<int>(g.Zeilen.size()), 3);
        // The flap row -2..6 in two steps runs from the higher end down.
        for (int r = 0; r < 3; ++r) QCOMPARE(g.Zeilen[r].Gr[0], 6.0 - 4.0 * r);
        QVERIFY(g.Zeilen[0].Ca != g.Zeilen[2].Ca);
        QVERIFY(seite->Polarfenster()->Tabellentext().contains(QStringLiteral("[KLAPPENBERECHNUNG]")));
        QVERIFY(f.Anstellwinkel == anstellwinkel);
        QVERIFY(f.Flaechen.Get(0)->Segmente.Get(0)->Klappenausschlag == klappe);
        QVERIFY(start->isEnabled() && !stopp->isEnabled());

        // The formatted export of the polar list, from the main window's menu and from the polar
        // window's: both show the series just computed.
        std::vector<int> zeilenzahlen;
        // Each pair holds a menu action's object name and the object name of the export window it
        // should open.
        for (auto [menuepunkt, exportfenster] : {std::pair{"PolarenExportMenue", "PolarenExport"},
                                                 std::pair{"PolarenFormatierterExport", "PolarfensterExport"}}) {
            fenster.findChild<QAction*>(QString::fromLatin1(menuepunkt))->trigger();
            // Only a visible export window is counted, and it is hidden again so the next menu
            // item's round does not count it a second time.
            for (auto* export_ : fenster.findChildren<TFormatexportfenster*>(QString::fromLatin1(exportfenster)))
                if (export_->isVisible()) {
                    zeilenzahlen.push_back(export_->Zeilen()->count());
                    export_->hide();
                }
        }
        QCOMPARE(static_cast<int>(zeilenzahlen.size()), 2);
        // More lines than the three data rows, so the export carries lines beyond the bare rows,
        // and both menus give the same count.
        QVERIFY(zeilenzahlen[0] > 3);
        QCOMPARE(zeilenzahlen[0], zeilenzahlen[1]);

        // "Stopp" pressed while the series runs: the group is discarded, the model is as before.
        bool laufendGesehen = false;
        // A zero-delay timer fires only once the event loop runs, which here happens inside the
        // series started by the click below; the lambda records that the run flag and the swapped
        // buttons are seen mid-run, then presses "Stopp".
        QTimer::singleShot(0, &fenster, [&] {
            laufendGesehen = fenster.Host.Flags.GesamtpolarLaeuft && stopp->isEnabled() && !start->isEnabled();
            stopp->click();
        });
        start->click();
        QVERIFY(laufendGesehen);
        // Still one group: the interrupted series added nothing.
        QCOMPARE(liste.Count(), 1);
        QVERIFY(!fenster.Host.Flags.GesamtpolarLaeuft);
        QVERIFY(f.Anstellwinkel == anstellwinkel);
        QVERIFY(f.Flaechen.Get(0)->Segmente.Get(0)->Klappenausschlag == klappe);
        fenster.Host.AutomatischeAntwort = KnopfNO;  // no question about the changes at the end
    }

    // Drops segments on the incidence and flap tables and checks what each row then names, then
    // makes every surface visible again from the menu.
    void SegmentAufZeileAblegenUndAlleFlaechenZeigen()
    {
        THauptfenster fenster;
        fenster.Host.AutomatischeAntwort = KnopfOK;
        QVERIFY(fenster.SzeneOeffnen(VELION_EXAMPLES "/Segler.vel"));
        TFLUGZEUG& f = *fenster.Szene->Flugzeug;
        TSeiteGesamtpolaren* seite = fenster.SeiteGesamtpolaren();
        // A segment of surface 1 on the incidence table names that surface.
        seite->SegmentAblegen(seite->EwdTabelle(), 2, 1, 0);
        // Row 2 of the incidence table now refers to surface 1, and its column 3 shows that
        // surface's name.
        QCOMPARE(f.GesamtpolarEwd[2].Flaeche, 1);
        QCOMPARE(seite->EwdTabelle()->item(2, 3)->text(), QString::fromStdString(f.Flaechen.Get(1)->Bezeichnung));
        // A wing segment on the flap table names its flap group.
        const int gruppe = f.Flaechen.Get(0)->Segmente.Get(0)->Klappengruppe;
        seite->SegmentAblegen(seite->Klappentabelle(), 1, 0, 0);
        // Expected value: 0 when the dropped segment's flap group equals the one in row 0,
        // otherwise that group's own number.
        QCOMPARE(f.GesamtpolarHaupt[1].Klappengruppe, gruppe == f.GesamtpolarHaupt[0].Klappengruppe ? 0 : gruppe);

        // Two surfaces are hidden first so the "AlleFluegel" action has something to undo; the
        // example scene needs at least three surfaces for this.
        f.Flaechen.Get(1)->Sichtbar = false;
        f.Flaechen.Get(2)->Sichtbar = false;
        fenster.findChild<QAction*>(QStringLiteral("AlleFluegel"))->trigger();
        for (int i = 0; i < f.Flaechen.Count(); ++i) QVERIFY(f.Flaechen.Get(i)->Sichtbar);
        auto* liste = fenster.findChild<QListWidget*>(QStringLiteral("Flaechenliste"));
        QCOMPARE(liste->count(), f.Flaechen.Count());
        QCOMPARE(liste->item(2)->checkState(), Qt::Checked);
        fenster.Host.AutomatischeAntwort = KnopfNO;  // no question about the changes at the end
    }

    // Picks a point of the second group by clicking near it in the chart and checks the
    // information text, the status text, and how ticking and deleting groups affect the pick.
    void GewaehlterPunktZeigtSeineZeile()
    {
        THauptfenster fenster;
        fenster.Host.AutomatischeAntwort = KnopfOK;
        TPolarfenster& polar = *fenster.SeiteGesamtpolaren()->Polarfenster();
        polar.Liste().GruppeHinzufuegen(Gruppe("erste", 0.0));
        polar.Liste().GruppeHinzufuegen(Gruppe("zweite", 0.03125));
        polar.Zeigen();
        // Switches to tab 1, and processing events lets the chart get its size so the
        // data-to-pixel mapping matches the drawn widget.
        polar.Reiter()->setCurrentIndex(1);
        QApplication::processEvents();
        TPolardiagramm* d = polar.Diagramm();
        const TPolarzeile& zeile = polar.Liste().Get(1)->Zeilen[1];
        const QPoint punkt = d->Bildpunkt(zeile.Ca, zeile.Gleitzahl).toPoint();
        // The click lands a few pixels off the point, so a pick accepts presses near a point, not
        // only exactly on it.
        QTest::mouseClick(d, Qt::LeftButton, {}, punkt + QPoint(3, -5));
        // The pick is stored as the pair (group, row), here group 1 and row 1.
        QCOMPARE(d->Auswahl, (std::pair{1, 1}));
        const QString info = polar.Polarinfo();
        QVERIFY2(info.contains(QStringLiteral("BEMERKUNG zweite")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("\nCA 0.40625\n")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("\nE 22.53125\n")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Instabil")), qPrintable(info));
        QTest::mouseMove(d, punkt + QPoint(1, 1));
        QVERIFY(polar.StatusX().startsWith(QStringLiteral("CA=")));

        // Unticking the group clears the information; a press beside every point keeps the pick.
        polar.Gruppenliste()->item(1)->setCheckState(Qt::Unchecked);
        QVERIFY(polar.Polarinfo().isEmpty());
        polar.Gruppenliste()->item(1)->setCheckState(Qt::Checked);
        QVERIFY(polar.Polarinfo().contains(QStringLiteral("BEMERKUNG zweite")));
        // A press near the plot's top-left corner, away from every point, leaves the pick as it
        // was.
        QTest::mouseClick(d, Qt::LeftButton, {}, d->Plotbereich().topLeft().toPoint() + QPoint(2, 2));
        QCOMPARE(d->Auswahl, (std::pair{1, 1}));

        // Deleting group 0 moves the other up; the pick is gone with it.
        polar.GruppeLoeschen(0);
        QCOMPARE(polar.Liste().Count(), 1);
        QVERIFY(polar.Gruppenliste()->item(0)->text().startsWith(QStringLiteral("0) ")));
        QCOMPARE(d->Auswahl, (std::pair{-1, -1}));
    }

    // Checks that X and Y never show the same quantity: choosing for X the index already on Y
    // moves Y, in both cases shown to the next index, 5 to 6 and 11 to 0.
    void AchsenFallenNieZusammen()
    {
        THauptfenster fenster;
        TPolarfenster& polar = *fenster.SeiteGesamtpolaren()->Polarfenster();
        TPolardiagramm* d = polar.Diagramm();
        QCOMPARE(d->X, 1);  // "CA" against "E" at start
        QCOMPARE(d->Y, 5);
        polar.XWaehlen(5);
        QCOMPARE(d->Y, 6);
        polar.YWaehlen(11);
        polar.XWaehlen(11);
        QCOMPARE(d->Y, 0);
        QCOMPARE(d->XTitel, QStringLiteral("W [N]"));
        QCOMPARE(d->YTitel, QStringLiteral("Alfa [°]"));
    }

    // Checks in the table output that each column title starts at the same pixel as the value
    // below it, for every series kind and both languages.
    void TabellenkopfStehtUeberSeinenWerten()
    {
        // Every series kind, in both languages, with a value wider than a column of eight.
        for (const char* sprache : {"DEUTSCH", "ENGLISH"}) {
            THauptfenster fenster;
            fenster.Host.AutomatischeAntwort = KnopfOK;
            fenster.SpracheWaehlen(QString::fromLatin1(sprache));
            TPolarfenster& polar = *fenster.SeiteGesamtpolaren()->Polarfenster();
            for (int art : {PolarartKlappen, PolarartEwd, PolarartAnstellwinkel}) {
                auto g = Gruppe("Art " + std::to_string(art), 0.0);
                g->Art = art;
                // A drag value with more than eight characters checks that a wide value does not
                // push later columns out of line with their titles.
                g->Zeilen[0].Widerstand = 123456.5;
                polar.Liste().GruppeHinzufuegen(std::move(g));
            }
            polar.Zeigen();
            QApplication::processEvents();
            auto* tabelle = polar.findChild<QPlainTextEdit*>(QStringLiteral("Tabellenausgabe"));
            // Header lines are found by their start: the host's text 127 followed by a tab.
            const QString alfa = QString::fromStdString(fenster.Host.Ausgabetext(127)) + QLatin1Char('\t');
            // The left edge of the character at `zeichen` of a line, in the widget's pixels.
            const auto links = [tabelle](const QTextBlock& zeile, int zeichen) {
                QTextCursor c(zeile);
                c.setPosition(zeile.position() + zeichen);
                // The cursor rectangle's left edge is the pixel x at which that character is
                // drawn.
                return tabelle->cursorRect(c).left();
            };
            int koepfe = 0;
            for (QTextBlock kopf = tabelle->document()->begin(); kopf.isValid(); kopf = kopf.next()) {
                if (!kopf.text().startsWith(alfa)) continue;
                ++koepfe;
                const QStringList titel = kopf.text().split(QLatin1Char('\t'));
                // Value lines follow their header as long as they contain a tab.
                for (QTextBlock werte = kopf.next(); werte.isValid() && werte.text().contains(QLatin1Char('\t'));
                     werte = werte.next()) {
                    const QStringList zahlen = werte.text().split(QLatin1Char('\t'));
                    QCOMPARE(zahlen.size(), titel.size());
                    // k and w are character offsets in the header and value lines; vorher holds
                    // the previous column's x so columns must move strictly right.
                    int k = 0, w = 0, vorher = -1;
                    for (qsizetype c = 0; c < titel.size(); ++c) {
                        const int x = links(kopf, k);
                        QVERIFY2(x == links(werte, w) && x > vorher,
                                 qPrintable(QStringLiteral("%1: \"%2\" bei %3, \"%4\" bei %5")
                                                .arg(QString::fromLatin1(sprache), titel[c])
                                                .arg(x)
                                                .arg(zahlen[c])
                                                .arg(links(werte, w))));
                        vorher = x;
                        // The added 1 steps over the tab that separates two columns.
                        k += int(titel[c].size()) + 1;
                        w += int(zahlen[c].size()) + 1;
                    }
                }
            }
            // One header per group, so three groups give three headers.
            QCOMPARE(koepfe, 3);
        }
    }

    // Saves two groups through the menu, clears and loads them back, reads the table text with the
    // old reader, and checks that a .csv name is refused.
    void PolarenSpeichernUndDazuladen()
    {
        THauptfenster fenster;
        fenster.Host.AutomatischeAntwort = KnopfOK;
        TPolarfenster& polar = *fenster.SeiteGesamtpolaren()->Polarfenster();
        polar.Liste().GruppeHinzufuegen(Gruppe("erste", 0.0));
        polar.Liste().GruppeHinzufuegen(Gruppe("zweite", 0.5));
        TPolarliste vorher;
        // A copy made before saving is what every later read-back is compared against.
        for (const auto& g : polar.Liste()) vorher.GruppeHinzufuegen(std::make_unique<TPolargruppe>(*g));

        // A fresh, empty temporary folder for each run keeps old files from an earlier run out of
        // the checks.
        const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "velion_polaren_test";
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
        // The name is given without extension and the file appears as Serie.VELPOL, so saving adds
        // that extension.
        polar.AutomatischeDateien = {QString::fromStdString((ordner / "Serie").string())};
        polar.findChild<QAction*>(QStringLiteral("PolarenSpeichernUnter"))->trigger();
        QVERIFY(std::filesystem::exists(ordner / "Serie.VELPOL"));

        polar.findChild<QAction*>(QStringLiteral("PolarentabelleLoeschen"))->trigger();
        QCOMPARE(polar.Liste().Count(), 0);
        polar.AutomatischeDateien = {QString::fromStdString((ordner / "Serie.VELPOL").string())};
        // The list was cleared right before, so after this load it must match the saved copy
        // exactly, order included.
        polar.findChild<QAction*>(QStringLiteral("PolarenDazuladen"))->trigger();
        QVERIFY(GleicheListen(polar.Liste(), vorher));
        QCOMPARE(polar.Gruppenliste()->count(), 2);

        // The table tab is the old polar table: read back, it gives the same groups.
        TPolarliste alt;
        std::vector<std::string> zeilen;
        for (const QString& z : polar.Tabellentext().split(QLatin1Char('\n'))) zeilen.push_back(z.toStdString());
        // The text is split into lines for the old-table reader, whose result must report a
        // complete read.
        QVERIFY(AltePolarenLesen(alt, zeilen).Vollstaendig());
        QVERIFY(GleicheListen(alt, vorher));

        // An old table is refused as a save target and nothing is written.
        polar.AutomatischeDateien = {QString::fromStdString((ordner / "Serie.csv").string())};
        polar.findChild<QAction*>(QStringLiteral("PolarenSpeichernUnter"))->trigger();
        QVERIFY(!std::filesystem::exists(ordner / "Serie.csv"));
        // The refusal shows error text 47 as the last error and writes no file.
        QCOMPARE(fenster.Host.GezeigteFehlertexte.back(), 47);
        std::filesystem::remove_all(ordner);
    }
};

QTEST_MAIN(TPolarenTest)
#include "test_Polaren.moc"
