// The window "Berechnete Werte": tabs, the page text from the core, "Speichern unter" and the
// page "Stabilität".
#include "ui/results/Ergebnisfenster.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTime>
#include <QVBoxLayout>

#include <sstream>

#include "app/Sprachtexte.h"
#include "common/Meldungssprache.h"
#include "control/Stabilitaet.h"
#include "control/Stabilitaetsseite.h"
#include "results/Werteausgabe.h"
#include "ui/common/Fensterumgebung.h"
#include "ui/dialogs/Formatexportfenster.h"
#include "ui/view/Diagramm2D.h"

// Builds two pages: the values page (tab bar above the read-only text) and the page "Stabilität".
// It then wires the buttons. Once the constructor returns, each change of the tab bar's selection
// rebuilds the text through Aktualisieren.
TErgebnisfenster::TErgebnisfenster(TFensterumgebung& umgebung)
    : QDialog(umgebung.Fenster()), umgebung_(umgebung), seiten_(new QTabWidget(this)), reiter_(new QTabBar(this)),
      text_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("Ergebnisfenster"));
    setWindowTitle(QStringLiteral("Berechnete Werte"));
    reiter_->setObjectName(QStringLiteral("Reiter"));
    text_->setObjectName(QStringLiteral("Werte"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab stops are ten space widths apart in the fixed font, so tab-separated columns line up on
    // multiples of ten characters.
    text_->setTabStopDistance(text_->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 10);

    auto* speichern = new QPushButton(QStringLiteral("Speichern unter"), this);
    speichern->setObjectName(QStringLiteral("SpeichernUnter"));
    auto* export_ = new QPushButton(QStringLiteral("Formatierter Export"), this);
    export_->setObjectName(QStringLiteral("FormatierterExport"));
    auto* schliessen = new QPushButton(QStringLiteral("Fenster schließen"), this);
    schliessen->setObjectName(QStringLiteral("FensterSchliessen"));

    seiten_->setObjectName(QStringLiteral("Ergebnisseiten"));
    auto* seiteWerte = new QWidget(seiten_);
    seiteWerte->setObjectName(QStringLiteral("SeiteWerte"));
    auto* wl = new QVBoxLayout(seiteWerte);
    wl->setContentsMargins(0, 0, 0, 0);
    wl->addWidget(reiter_);
    wl->addWidget(text_, 1);
    seiten_->addTab(seiteWerte, QStringLiteral("Berechnete Werte"));
    // SeiteStabilitaet creates berechnen_, stopp_, hinweis_ and stabilitaet_. It must run here,
    // before StabilitaetFuellen or Aktualisieren can touch them.
    seiten_->addTab(SeiteStabilitaet(), QStringLiteral("Stabilität"));

    auto* l = new QVBoxLayout(this);
    l->addWidget(seiten_, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(speichern);
    knoepfe->addWidget(export_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    l->addLayout(knoepfe);
    resize(900, 640);

    // Closing only hides the dialog, so it and its pages survive until the next Zeigen.
    connect(schliessen, &QPushButton::clicked, this, &QWidget::hide);
    // Saving and the formatted export take the computed values: they belong to that page.
    connect(seiten_, &QTabWidget::currentChanged, this, [speichern, export_](int seite) {
        // Page 0 is the values page; on "Stabilität" both buttons are hidden.
        speichern->setVisible(seite == 0);
        export_->setVisible(seite == 0);
    });
    connect(export_, &QPushButton::clicked, this, [this] {
        // The export window is looked up among the main window's children by its object name; if
        // none exists, the click does nothing.
        if (auto* werte = umgebung_.Fenster()->findChild<TFormatexportfenster*>(QStringLiteral("WerteExport"))) werte->Zeigen();
    });
    connect(speichern, &QPushButton::clicked, this, [this] {
        // Nothing is offered for saving while the results are invalid or there is no aircraft.
        if (!umgebung_.Host.Flags.ErgebnisseGueltig || !umgebung_.Szene->Flugzeug) return;
        // The dialog starts in the scene's folder, or the program folder when the scene has none,
        // with the scene name plus ".VelOut" as the file name.
        std::filesystem::path ordner = umgebung_.Szenenverzeichnis.empty() ? Programmverzeichnis() : umgebung_.Szenenverzeichnis;
        const QString name = QFileDialog::getSaveFileName(
            this, QString(), QString::fromStdString((ordner / (umgebung_.Szene->Name + ".VelOut")).string()),
            QStringLiteral("Berechnte Werte (*.VelOut)"));
        // A cancelled dialog returns an empty name, and nothing is written.
        if (!name.isEmpty()) Speichern(name);
    });
    connect(reiter_, &QTabBar::currentChanged, this, [this](int k) {
        // Zeigen sets fuellt_ while it removes and adds tabs, and those calls emit currentChanged.
        // The guard keeps that rebuild from moving AktuelleFlaeche or redrawing.
        if (fuellt_) return;
        TFLUGZEUG* f = umgebung_.Szene->Flugzeug.get();
        // Tab 0 is the aircraft, and tab k is surface k-1: choosing tab 3 sets AktuelleFlaeche to
        // 2.
        if (f && k > 0) {
            // The main window follows the surface chosen here.
            f->AktuelleFlaeche = k - 1;
            umgebung_.NeuZeichnen();
            umgebung_.Aktualisieren();
        }
        Aktualisieren();
    });
}

QWidget* TErgebnisfenster::SeiteStabilitaet()
{
    auto* seite = new QWidget(seiten_);
    seite->setObjectName(QStringLiteral("SeiteStabilitaet"));
    berechnen_ = new QPushButton(QStringLiteral("Ableitungen berechnen"), seite);
    berechnen_->setObjectName(QStringLiteral("AbleitungenBerechnen"));
    berechnen_->setToolTip(QStringLiteral("Stabilitäts- und Ruderableitungen im Auslegungszustand (das Modell bleibt unverändert)"));
    stopp_ = new QPushButton(QStringLiteral("Berechnung Stopp"), seite);
    stopp_->setObjectName(QStringLiteral("StabilitaetStopp"));
    // The page's stop is enabled only while AbleitungenBerechnen runs.
    stopp_->setEnabled(false);
    hinweis_ = new QLabel(seite);
    hinweis_->setObjectName(QStringLiteral("StabilitaetHinweis"));
    hinweis_->setWordWrap(true);
    stabilitaet_ = new QPlainTextEdit(seite);
    stabilitaet_->setObjectName(QStringLiteral("Stabilitaetswerte"));
    stabilitaet_->setReadOnly(true);
    stabilitaet_->setLineWrapMode(QPlainTextEdit::NoWrap);
    stabilitaet_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(0, 0, 0, 0);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(berechnen_);
    zeile->addWidget(stopp_);
    zeile->addWidget(hinweis_, 1);
    l->addLayout(zeile);
    l->addWidget(stabilitaet_, 1);
    connect(berechnen_, &QPushButton::clicked, this, [this] { AbleitungenBerechnen(); });
    connect(stopp_, &QPushButton::clicked, this, [this] { umgebung_.Dokument().Stoppen(); });
    // ableitungenStand_ is still -1 here, so the page starts with the instruction text.
    StabilitaetFuellen();
    return seite;
}

void TErgebnisfenster::StabilitaetZeigen()
{
    seiten_->setCurrentIndex(1);
    show();
    raise();
    // Refilling after the page is shown replaces derivatives whose document state has passed.
    StabilitaetFuellen();
}

// Refuses without an aircraft or while another computation runs, saying why in hinweis_. Otherwise
// it locks the main window and calls the document synchronously. Any exception becomes a refused
// answer, so the unlocking below always runs.
bool TErgebnisfenster::AbleitungenBerechnen()
{
    TDokument& d = umgebung_.Dokument();
    if (!d.Flugzeug()) {
        hinweis_->setText(QString::fromStdString(Sprachwahl("Es gibt kein Flugzeug.", "There is no aircraft.")));
        return false;
    }
    if (d.RechnungLaeuft()) {
        hinweis_->setText(QString::fromStdString(TDokument::GrundRechnungLaeuft()));
        return false;
    }
    TStabilitaetsoptionen optionen;
    optionen.Auslegung.Rechnen.Loeser.Multithread = umgebung_.Multithread();
    // The main window's stop button is found by object name and may be absent; every use checks
    // for null.
    auto* stopp = umgebung_.Fenster()->findChild<QPushButton*>(QStringLiteral("BerechnungStopp"));
    // As for "Berechnung starten": what would change the scene goes grey, the stop stays live.
    berechnen_->setEnabled(false);
    stopp_->setEnabled(true);
    if (stopp) stopp->setEnabled(true);
    umgebung_.Sperren(true);
    hinweis_->setText(QString::fromStdString(Sprachwahl("Ableitungen werden berechnet …", "Computing the derivatives …")));
    TStabilitaetsergebnis e;
    TAntwort antwort;
    try {
        antwort = d.StabilitaetBerechnen(optionen, &e);
    } catch (const std::exception& fehler) {
        antwort = TAntwort::Nein(fehler.what());
    }
    // Unlocks in the reverse order of locking, whether the computation succeeded or not.
    umgebung_.Sperren(false);
    if (stopp) stopp->setEnabled(false);
    stopp_->setEnabled(false);
    berechnen_->setEnabled(true);
    if (antwort) {
        // The decimal separator follows the current locale: ',' when the locale uses a comma,
        // otherwise '.'.
        const char t = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
        std::ostringstream aus;
        StabilitaetsseiteDrucken(aus, e, d.Flugzeug() ? d.Flugzeug()->Bezeichnung : std::string(), t);
        ableitungen_ = QString::fromStdString(aus.str());
        // Recording the document's state lets StabilitaetFuellen drop this page once the model has
        // changed.
        ableitungenStand_ = d.Stand();
        umgebung_.Host.Statustext({});
    } else {
        ableitungen_.clear();
        // -1 marks that no valid page is held.
        ableitungenStand_ = -1;
        umgebung_.Host.Statustext(antwort.Grund);
    }
    // StabilitaetFuellen can clear hinweis_, so the final hint is written after it.
    StabilitaetFuellen();
    if (!antwort)
        hinweis_->setText(QString::fromStdString(Sprachwahl("Keine Ableitungen: ", "No derivatives: ") + antwort.Grund));
    else
        hinweis_->setText(QString::fromStdString(Sprachwahl("Im Auslegungszustand berechnet um ", "Computed at the design state at ")) +
                          QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    umgebung_.Aktualisieren();
    umgebung_.NeuZeichnen();
    umgebung_.NachRechnungSchliessen();
    return bool(antwort);
}

// The held page counts only while ableitungenStand_ equals the document's current state. For
// example, derivatives computed at state 7 are replaced by the instructions once the document
// reports 8.
void TErgebnisfenster::StabilitaetFuellen()
{
    const bool gilt = ableitungenStand_ >= 0 && ableitungenStand_ == umgebung_.Dokument().Stand();
    if (gilt) {
        // Comparing first avoids resetting the text, and with it the scroll position, on every
        // refresh.
        if (stabilitaet_->toPlainText() != ableitungen_) stabilitaet_->setPlainText(ableitungen_);
        return;
    }
    // The hint is cleared only when a held page is being dropped, so the message of a failed run
    // (state -1) stays.
    if (ableitungenStand_ >= 0) hinweis_->clear();
    ableitungen_.clear();
    ableitungenStand_ = -1;
    stabilitaet_->setPlainText(QString::fromStdString(
        Sprachwahl("Die Stabilitäts- und Ruderableitungen im Auslegungszustand: \"Ableitungen berechnen\".\n"
                   "Die Rechnung arbeitet an einer Kopie; das Modell und seine Ergebnisse bleiben, wie sie sind.",
                   "The stability and control derivatives at the design state: \"Ableitungen berechnen\".\n"
                   "The computation works on a copy; the model and its results stay as they are.")));
}

QString TErgebnisfenster::Stabilitaetstext() const { return stabilitaet_->toPlainText(); }

void TErgebnisfenster::Zeigen()
{
    TFLUGZEUG* f = umgebung_.Szene->Flugzeug.get();
    fuellt_ = true;
    while (reiter_->count() > 0) reiter_->removeTab(0);
    if (f)
        for (int k = 0; k <= f->Flaechen.Count(); ++k)
            reiter_->addTab(QString::fromStdString(Seitentitel(*f, k, umgebung_.Host)));
    // This selection happens while fuellt_ is still true; the text is filled by the explicit
    // Aktualisieren at the end.
    reiter_->setCurrentIndex(0);
    seiten_->setCurrentIndex(0);
    fuellt_ = false;
    show();
    raise();
    // Tabs added while the window was hidden leave the bar's height unknown to the page's layout.
    reiter_->updateGeometry();
    // Invalidating the page's layout makes it take the tab bar's new height.
    reiter_->parentWidget()->layout()->invalidate();
    Aktualisieren();
}

void TErgebnisfenster::Aktualisieren()
{
    // The stability page is checked against the document's state on every refresh too.
    StabilitaetFuellen();
    TFLUGZEUG* f = umgebung_.Szene->Flugzeug.get();
    if (!f) {
        text_->clear();
        return;
    }
    // currentIndex is -1 when the bar has no tabs, and that case also shows the aircraft text.
    const int k = reiter_->currentIndex();
    const char t = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    std::vector<std::string> zeilen;
    if (k <= 0) zeilen = FlugzeugText(*f, umgebung_.Host, t);
    else if (const TFLAECHE* fl = f->Flaechen.Get(k - 1)) zeilen = FlaechenText(*fl, umgebung_.Host, t);
    QString text;
    for (const std::string& z : zeilen) text += QString::fromStdString(z) + QLatin1Char('\n');
    text_->setPlainText(text);
    StreifenHervorheben(zeilen);
}

void TErgebnisfenster::StreifenHervorheben(const std::vector<std::string>& zeilen)
{
    markierteZeile_ = -1;
    QList<QTextEdit::ExtraSelection> hervorhebung;
    const TFLUGZEUG* f = umgebung_.Szene->Flugzeug.get();
    // Without a 2D diagram the strip is -1 and nothing is marked.
    const int streifen = umgebung_.Diagramm2D() ? umgebung_.Diagramm2D()->Markierungsstreifen() : -1;
    // The diagram's marker lies on the current surface: its strip is marked on that surface's tab.
    if (f && streifen >= 0 && reiter_->currentIndex() == f->AktuelleFlaeche + 1) {
        // The strip table closes the page, so its lines are found from the end.
        const std::string anfang = std::to_string(streifen) + ") ";
        for (int i = int(zeilen.size()) - 1; i >= 0 && markierteZeile_ < 0; --i)
            if (zeilen[std::size_t(i)].starts_with(anfang)) markierteZeile_ = i;
    }
    if (markierteZeile_ >= 0) {
        QTextEdit::ExtraSelection zeile;
        // The block number matches the index in zeilen because each line was joined with exactly
        // one '\n', provided no line holds a newline itself.
        zeile.cursor = QTextCursor(text_->document()->findBlockByNumber(markierteZeile_));
        zeile.format.setBackground(QColor(255, 255, 160));
        zeile.format.setProperty(QTextFormat::FullWidthSelection, true);
        hervorhebung.append(zeile);
        // Moving the cursor onto the line lets ensureCursorVisible scroll it into view.
        text_->setTextCursor(zeile.cursor);
        text_->ensureCursorVisible();
    }
    // The selections are set even when the list is empty, which removes the previous highlight.
    text_->setExtraSelections(hervorhebung);
}

QString TErgebnisfenster::Text() const { return text_->toPlainText(); }

bool TErgebnisfenster::Speichern(const QString& gewaehlt)
{
    TFLUGZEUG* f = umgebung_.Szene->Flugzeug.get();
    // Without an aircraft nothing is written and the result is false.
    if (!f) return false;
    try {
        const char t = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
        // Success means ErgebnisdateiSpeichern returned a non-empty path; a thrown error is shown
        // in a warning and also gives false.
        return !ErgebnisdateiSpeichern(*f, umgebung_.Host, gewaehlt.toStdString(), t).empty();
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QStringLiteral("VELION"), QString::fromUtf8(e.what()));
        return false;
    }
}
