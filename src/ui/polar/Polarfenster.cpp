// The window "Gesamtpolaren": table and chart tabs over the polar list, the group check list with
// the group colours, "Polarinfo", the axis choice, zoom, images and the polar files.
#include "ui/polar/Polarfenster.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "app/Sprachtexte.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "results/Polardatei.h"
#include "ui/dialogs/Formatexportfenster.h"
#include "results/Polartabelle.h"
#include "ui/common/Bilddatei.h"
#include "ui/common/Fensterumgebung.h"
#include "ui/polar/Polardiagramm.h"

namespace {

/// Items of the check list draw a strip in their group's colour before the check box and text;
/// items from 100 on stay blank, as there is no curve for them.
class TGruppenfarbe : public QStyledItemDelegate {
public:
    // The colour array is held by reference, not copied, so it must outlive the delegate; here it
    // is the environment's colour table for the whole polars, and any later change to those
    // colours shows at the next repaint.
    TGruppenfarbe(const std::array<QColor, 100>& farben, QObject* eltern) : QStyledItemDelegate(eltern), farben_(farben) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.row() >= static_cast<int>(farben_.size())) return;
        // The strip is 14 pixels wide and inset one pixel at the top and bottom, so strips of
        // neighbouring rows do not touch.
        p->fillRect(QRect(option.rect.left(), option.rect.top() + 1, 14, option.rect.height() - 2), farben_[index.row()]);
        QStyleOptionViewItem rest = option;
        // The check box and text are painted 18 pixels further right, which leaves a 4 pixel gap
        // after the 14 pixel strip.
        rest.rect.setLeft(option.rect.left() + 18);
        QStyledItemDelegate::paint(p, rest, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width grows by the same 18 pixels that paint() shifts the content by, so the text is
        // not cut off at the right.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(18, 0);
    }

private:
    const std::array<QColor, 100>& farben_;
};

}  // namespace

// The main window is the parent and Qt::Window makes this a separate top-level window, so it lives
// and dies with the main window. The constructor builds the menus, the table and chart tabs, the
// axis boxes, the buttons and the status bar, then fills everything from liste_ through
// Auffrischen.
TPolarfenster::TPolarfenster(TFensterumgebung& umgebung) : QMainWindow(umgebung.Fenster(), Qt::Window), umgebung_(umgebung)
{
    setObjectName(QStringLiteral("Polarfenster"));
    setWindowTitle(QStringLiteral("Gesamtpolaren"));

    // Each action gets a Latin-1 object name, so it can be found by name with findChild.
    auto aktion = [this](QMenu* menue, const char* name, const QString& text) {
        QAction* a = menue->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu* datei = menuBar()->addMenu(QStringLiteral("Datei"));
    datei->setObjectName(QStringLiteral("PolarMenueDatei"));
    connect(aktion(datei, "PolarenDazuladen", QStringLiteral("Polaren dazuladen")), &QAction::triggered, this,
            [this] { Dazuladen(Dateien(false)); });
    connect(aktion(datei, "PolarenSpeichernUnter", QStringLiteral("Polaren speichern_unter")), &QAction::triggered, this,
            [this] {
                const QStringList name = Dateien(true);
                // Only the first name is used; an empty answer means a cancelled dialog, and
                // nothing is saved.
                if (!name.isEmpty()) SpeichernUnter(name.front());
            });
    // The export of the loaded tables, beside the main window's export of the page's tables: a name
    // of its own, so that the screen elements reach both.
    auto* export_ = new TFormatexportfenster(umgebung_, TFormatexportart::Polaren, [this] { return &liste_; });
    export_->setObjectName(QStringLiteral("PolarfensterExport"));
    connect(aktion(datei, "PolarenFormatierterExport", QStringLiteral("Formatierter Export, Gesamtpolaren")),
            &QAction::triggered, export_, &TFormatexportfenster::Zeigen);
    datei->addSeparator();
    // Closing only hides the window; the list and its selection stay, and Zeigen shows the same
    // list again.
    connect(aktion(datei, "PolarfensterSchliessen", QStringLiteral("Fenster schließen")), &QAction::triggered, this,
            &QWidget::hide);
    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("PolarMenueBearbeiten"));
    connect(aktion(bearbeiten, "PolarentabelleLoeschen", QStringLiteral("Gesamte Polarentabelle löschen")),
            &QAction::triggered, this, &TPolarfenster::AlleLoeschen);

    reiter_ = new QTabWidget(this);
    reiter_->setObjectName(QStringLiteral("PolarReiter"));
    tabelle_ = new QPlainTextEdit(reiter_);
    tabelle_->setObjectName(QStringLiteral("Tabellenausgabe"));
    tabelle_->setReadOnly(true);
    // Without wrapping each table line stays one screen line, so the tab stops set in
    // TabelleAufbauen keep the columns aligned.
    tabelle_->setLineWrapMode(QPlainTextEdit::NoWrap);
    tabelle_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    reiter_->addTab(tabelle_, QStringLiteral("Tabellenausgabe"));

    auto* grafik = new QWidget(reiter_);
    grafik->setObjectName(QStringLiteral("Grafik"));
    reiter_->addTab(grafik, QStringLiteral("Grafik"));
    auto* spalten = new QHBoxLayout(grafik);
    auto* teiler = new QSplitter(Qt::Vertical, grafik);
    // The chart gets the same list as the check list and the same colour array that the check
    // list's delegate indexes by row.
    diagramm_ = new TPolardiagramm(liste_, umgebung_.Farben.Gesamtpolaren, teiler);
    teiler->addWidget(diagramm_);
    auto* unten = new QWidget(teiler);
    auto* untenZeile = new QHBoxLayout(unten);
    untenZeile->setContentsMargins(0, 0, 0, 0);
    gruppen_ = new QListWidget(unten);
    gruppen_->setObjectName(QStringLiteral("Polargruppen"));
    gruppen_->setItemDelegate(new TGruppenfarbe(umgebung_.Farben.Gesamtpolaren, gruppen_));
    // The right-click menu of the check list shows the list's own actions, here only the delete
    // action added below.
    gruppen_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* markiertLoeschen = new QAction(QStringLiteral("Markierte Polare löschen"), gruppen_);
    markiertLoeschen->setObjectName(QStringLiteral("MarkiertePolareLoeschen"));
    gruppen_->addAction(markiertLoeschen);
    // The current row is deleted, not the checked rows; with no current row currentRow() is -1 and
    // GruppeLoeschen changes nothing.
    connect(markiertLoeschen, &QAction::triggered, this, [this] { GruppeLoeschen(gruppen_->currentRow()); });
    untenZeile->addWidget(gruppen_, 3);
    info_ = new QPlainTextEdit(unten);
    info_->setObjectName(QStringLiteral("Polarinfo"));
    info_->setReadOnly(true);
    info_->setPlaceholderText(QStringLiteral("Polarinfo"));
    untenZeile->addWidget(info_, 2);
    teiler->addWidget(unten);
    // Spare height is shared 3 to 1 between the chart and the lower row of check list and info.
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 1);
    spalten->addWidget(teiler, 1);

    auto* rechts = new QVBoxLayout;
    spalten->addLayout(rechts);
    // Both axis boxes are built the same way; wahl points at xWahl_ or yWahl_, so assigning
    // through it sets the member.
    for (auto [name, titel, wahl] : {std::tuple{"XAchse", "X-Achse", &xWahl_}, std::tuple{"YAchse", "Y-Achse", &yWahl_}}) {
        auto* g = new QGroupBox(QString::fromUtf8(titel), grafik);
        g->setObjectName(QString::fromLatin1(name));
        auto* raster = new QGridLayout(g);
        raster->setVerticalSpacing(0);
        *wahl = new QButtonGroup(g);
        for (int i = 0; i < PolargroessenAnzahl; ++i) {
            auto* k = new QRadioButton(QString::fromUtf8(Polargroessen[i].Beschriftung), g);
            k->setObjectName(QString::fromLatin1(name) + QString::number(i));
            (*wahl)->addButton(k, i);
            // Six buttons per column: i = 8 goes to row 2 of column 1.
            raster->addWidget(k, i % 6, i / 6);
        }
        rechts->addWidget(g);
    }
    // The initial check follows the chart's current axes; setChecked does not emit idClicked, and
    // the connections are made only afterwards anyway.
    xWahl_->button(diagramm_->X)->setChecked(true);
    yWahl_->button(diagramm_->Y)->setChecked(true);
    connect(xWahl_, &QButtonGroup::idClicked, this, &TPolarfenster::XWaehlen);
    connect(yWahl_, &QButtonGroup::idClicked, this, &TPolarfenster::YWaehlen);

    auto* fadenkreuz = new QCheckBox(QStringLiteral("Fadenkreuz"), grafik);
    fadenkreuz->setObjectName(QStringLiteral("Fadenkreuz"));
    connect(fadenkreuz, &QCheckBox::toggled, this, [this](bool an) {
        diagramm_->Fadenkreuz = an;
        diagramm_->update();
    });
    rechts->addWidget(fadenkreuz);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(2);
    const auto knopf = [this, grafik, knoepfe](const char* name, const QString& text, const QString& hinweis) {
        auto* k = new QToolButton(grafik);
        k->setObjectName(QString::fromLatin1(name));
        k->setText(text);
        k->setToolTip(hinweis);
        knoepfe->addWidget(k);
        return k;
    };
    connect(knopf("PolarZoomPlus", QStringLiteral("+"), QStringLiteral("2D-Grafik zoomen Plus")), &QToolButton::clicked,
            this, [this] { diagramm_->Zoomen(1.1); });
    connect(knopf("PolarZoomMinus", QStringLiteral("-"), QStringLiteral("2D-Grafik zoomen Minus")), &QToolButton::clicked,
            this, [this] { diagramm_->Zoomen(0.9); });
    connect(knopf("PolarZoomDefault", QStringLiteral("D"), QStringLiteral("2D-Grafik Defaultwerte setzen")),
            &QToolButton::clicked, this, [this] { diagramm_->ZoomZuruecksetzen(); });
    connect(knopf("PolarKopieren", QStringLiteral("Clip"), QStringLiteral("Grafik in die Zwischenablage kopieren")),
            &QToolButton::clicked, this, [this] { QApplication::clipboard()->setImage(diagramm_->Bild()); });
    connect(knopf("PolarBildSpeichern", QStringLiteral("BMP"), QStringLiteral("Grafik_speichern unter")),
            &QToolButton::clicked, this, &TPolarfenster::BildSpeichernUnter);
    knoepfe->addStretch(1);
    rechts->addLayout(knoepfe);
    rechts->addStretch(1);
    setCentralWidget(reiter_);

    // The minimum width of 200 keeps the Y field from jumping sideways as the length of the X text
    // changes; the Y field takes the rest of the bar.
    statusX_ = new QLabel(statusBar());
    statusX_->setObjectName(QStringLiteral("PolarStatusX"));
    statusX_->setMinimumWidth(200);
    statusY_ = new QLabel(statusBar());
    statusY_->setObjectName(QStringLiteral("PolarStatusY"));
    statusBar()->addWidget(statusX_);
    statusBar()->addWidget(statusY_, 1);

    // itemChanged also fires while ListeAufbauen adds rows and sets their check states. baut_
    // keeps those changes from running Sichtbarkeit, which would otherwise redraw and reset the
    // zoom once for each change.
    connect(gruppen_, &QListWidget::itemChanged, this, [this] {
        if (!baut_) Sichtbarkeit();
    });
    connect(diagramm_, &TPolardiagramm::Gewaehlt, this, &TPolarfenster::PunktWaehlen);
    // When the mouse is outside the plot, gueltig is false and both fields are emptied. Otherwise
    // each value is rounded with RoundReal and written with the default locale's decimal sign,
    // with up to 12 significant digits.
    connect(diagramm_, &TPolardiagramm::Mausposition, this, [this](bool gueltig, QPointF werte) {
        const QLocale ort;
        const auto feld = [&ort](const QString& titel, double wert) {
            return titel + QStringLiteral("=") + ort.toString(static_cast<double>(RoundReal(5, wert)), 'g', 12);
        };
        statusX_->setText(gueltig ? feld(diagramm_->XTitel, werte.x()) : QString());
        statusY_->setText(gueltig ? feld(diagramm_->YTitel, werte.y()) : QString());
    });
    // This size is only a default; Zeigen shrinks it to the screen.
    resize(1180, 740);
    // The refresh comes last, once every widget it touches exists.
    Auffrischen();
}

void TPolarfenster::Zeigen()
{
    const QScreen* bildschirm = screen();
    // On a small screen the window takes what there is rather than reaching past its edge.
    if (bildschirm) resize(size().boundedTo(bildschirm->availableGeometry().size() - (frameGeometry().size() - size())));
    show();
    // The frame keeps its x position; only its top is set to the top of the available area.
    if (bildschirm) move(frameGeometry().x(), bildschirm->availableGeometry().top());
    // raise brings an already open window in front of the main window.
    raise();
    // Every show rebuilds list, table and curves and resets the zoom, so the window never shows an
    // older state of the list.
    Auffrischen();
}

// The check list is rebuilt first so that its rows match the groups again; the zoom reset comes
// after the curves have their titles. The picked point and "Polarinfo" are left as they are.
void TPolarfenster::Auffrischen()
{
    ListeAufbauen();
    TabelleAufbauen();
    KurvenZeichnen();
    diagramm_->ZoomZuruecksetzen();
}

// Row i of the check list stands for group i of liste_, which Sichtbarkeit and GruppeLoeschen rely
// on.
void TPolarfenster::ListeAufbauen()
{
    baut_ = true;
    gruppen_->clear();
    for (int i = 0; i < liste_.Count(); ++i) {
        const TPolargruppe& g = *liste_.Get(i);
        const auto text = [this](int art, int erster) {
            // Art and Fix in 1..3 pick host texts: Art 2 gives text 150, Fix 1 gives text 171. Any
            // other value gives an empty text, and its commas stay in the line.
            return art >= 1 && art <= 3 ? umgebung_.Host.Ausgabetext(erster + art - 1) : std::string();
        };
        const std::string zeile = std::to_string(i) + ") " + text(g.Art, 149) + ", " + g.Flugszene + ", " + text(g.Fix, 171) +
                                  ", " + g.Bemerkung;
        auto* item = new QListWidgetItem(QString::fromStdString(zeile), gruppen_);
        // The check box has to be enabled by flag before a check state is shown.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(g.Sichtbar ? Qt::Checked : Qt::Unchecked);
    }
    baut_ = false;
}

// With a space width of 7, abstand is 14; widest cells of 40 and 60 put the stops at 40 + 14 = 54
// and 54 + 60 + 14 = 128.
void TPolarfenster::TabelleAufbauen()
{
    // The text keeps its tabs, so that a copy goes into a spreadsheet column by column; on screen
    // each column gets a tab stop behind its widest cell, so long headings stay over their values
    // in every language and series kind.
    QString text;
    const QFontMetricsF masse(tabelle_->font());
    std::vector<qreal> breiten;
    for (const std::string& z : PolartabelleText(liste_, umgebung_.Host, umgebung_.Trennzeichen())) {
        const QString zeile = QString::fromStdString(z);
        text += zeile + QLatin1Char('\n');
        const QStringList zellen = zeile.split(QLatin1Char('\t'));
        // The last cell of a line ends it and needs no stop.
        for (qsizetype c = 0; c + 1 < zellen.size(); ++c) {
            // The widths grow as soon as a line with more cells appears, so every column seen in
            // any line gets a stop.
            if (breiten.size() <= std::size_t(c)) breiten.resize(std::size_t(c) + 1, 0.0);
            breiten[std::size_t(c)] = std::max(breiten[std::size_t(c)], masse.horizontalAdvance(zellen[c]));
        }
    }
    QList<QTextOption::Tab> stopps;
    const qreal abstand = 2.0 * masse.horizontalAdvance(QLatin1Char(' '));
    qreal x = 0.0;
    for (qreal b : breiten) stopps.append(QTextOption::Tab(x += b + abstand, QTextOption::LeftTab));
    // The stops go into the document's default option before setPlainText, so the new text is laid
    // out with them.
    QTextOption option = tabelle_->document()->defaultTextOption();
    option.setTabs(stopps);
    tabelle_->document()->setDefaultTextOption(option);
    tabelle_->setPlainText(text);
}

void TPolarfenster::KurvenZeichnen()
{
    // The axis titles come from the host texts named by the chosen quantities; update() only
    // schedules a repaint.
    diagramm_->XTitel = QString::fromStdString(umgebung_.Host.Ausgabetext(Polargroessen[diagramm_->X].Titeltext));
    diagramm_->YTitel = QString::fromStdString(umgebung_.Host.Ausgabetext(Polargroessen[diagramm_->Y].Titeltext));
    diagramm_->update();
}

// Check states are copied into the groups only for rows present in both the list and liste_.
// PunktWaehlen then empties "Polarinfo" if the picked point now lies in a hidden group.
void TPolarfenster::Sichtbarkeit()
{
    for (int i = 0; i < gruppen_->count() && i < liste_.Count(); ++i)
        liste_.Get(i)->Sichtbar = gruppen_->item(i)->checkState() == Qt::Checked;
    PunktWaehlen();
    KurvenZeichnen();
    diagramm_->ZoomZuruecksetzen();
}

// If Y already holds the new quantity, Y moves on to the next index and wraps to 0 after the last
// one; both buttons are set again because Y's button may have changed.
void TPolarfenster::XWaehlen(int groesse)
{
    diagramm_->X = groesse;
    if (diagramm_->Y == groesse) diagramm_->Y = (groesse + 1) % PolargroessenAnzahl;
    xWahl_->button(diagramm_->X)->setChecked(true);
    yWahl_->button(diagramm_->Y)->setChecked(true);
    KurvenZeichnen();
    diagramm_->ZoomZuruecksetzen();
}

// The mirror of XWaehlen: if X collides with the new Y, X moves on to the next index, wrapping to
// 0.
void TPolarfenster::YWaehlen(int groesse)
{
    diagramm_->Y = groesse;
    if (diagramm_->X == groesse) diagramm_->X = (groesse + 1) % PolargroessenAnzahl;
    xWahl_->button(diagramm_->X)->setChecked(true);
    yWahl_->button(diagramm_->Y)->setChecked(true);
    KurvenZeichnen();
    diagramm_->ZoomZuruecksetzen();
}

// Auswahl holds a group index and a row index. With no pick the text is left untouched. With a
// pick it is first cleared, and stays empty if the group is missing or hidden, or the row is past
// the group's end.
void TPolarfenster::PunktWaehlen()
{
    const auto [gi, ri] = diagramm_->Auswahl;
    if (gi < 0 || ri < 0) return;
    info_->clear();
    const TPolargruppe* g = liste_.Get(gi);
    if (!g || !g->Sichtbar || ri >= static_cast<int>(g->Zeilen.size())) return;
    const TPolarzeile& z = g->Zeilen[ri];
    const THost& host = umgebung_.Host;
    const char t = umgebung_.Trennzeichen();
    // Each number goes through RealToText with the window's decimal sign, so the info follows the
    // same number format as the table.
    const auto zahl = [t](double v) { return RealToText(v, 8, 5, t); };
    std::vector<std::string> zeilen;
    if (g->Art >= 1 && g->Art <= 3) zeilen.push_back(host.Ausgabetext(148 + g->Art));
    zeilen.push_back(host.Ausgabetext(141) + " " + g->Flugszene);
    if (g->Fix >= 1 && g->Fix <= 3) zeilen.push_back(host.Ausgabetext(170 + g->Fix));
    zeilen.push_back(host.Ausgabetext(142) + " " + g->Bemerkung);
    zeilen.push_back(host.Ausgabetext(127) + " " + zahl(z.Alfa));
    // There is one line for each of the four group entries. Flap series show group and deflection;
    // EWD series show area and angle; angle-of-attack series show "n.u." four times; any other
    // kind shows none.
    for (int k = 0; k < 4; ++k) {
        const std::string gruppe = std::to_string(g->Gruppe[k]) + " " + g->Gruppentext[k];
        const std::string wert = " = " + std::string(" ") + zahl(z.Gr[k]) + "°";
        if (g->Art == PolarartKlappen)
            zeilen.push_back(host.Ausgabetext(182) + " = " + " " + gruppe + ", " + host.Ausgabetext(183) + wert);
        else if (g->Art == PolarartEwd)
            zeilen.push_back(host.Ausgabetext(177) + " " + gruppe + ", " + host.Ausgabetext(184) + wert);
        else if (g->Art == PolarartAnstellwinkel)
            zeilen.push_back("n.u.");
    }
    // Each pair is a host text number and the index of the value Polarwert reads from the row;
    // text 137 is left out here because it heads the info line below.
    constexpr std::array<std::pair<int, int>, 11> werte{{{128, 5}, {129, 6}, {130, 7}, {131, 8}, {132, 9}, {133, 10},
                                                         {134, 11}, {135, 12}, {136, 13}, {138, 14}, {139, 15}}};
    for (auto [text, wert] : werte) zeilen.push_back(host.Ausgabetext(text) + " " + zahl(Polarwert(z, wert)));
    zeilen.push_back(host.Ausgabetext(137) + "= " + InfoKlartext(z.Info, host, t));
    QString inhalt;
    for (const std::string& zeile : zeilen) inhalt += QString::fromStdString(zeile) + QLatin1Char('\n');
    info_->setPlainText(inhalt);
}

void TPolarfenster::AuswahlLoeschen()
{
    // Deleting or clearing groups shifts or removes group indices, so a stored pick could point at
    // another group or none; the callers clear it first.
    diagramm_->Auswahl = {-1, -1};
    info_->clear();
}

void TPolarfenster::GruppeLoeschen(int index)
{
    // An index outside the list returns before the pick is cleared.
    if (index < 0 || index >= liste_.Count()) return;
    AuswahlLoeschen();
    liste_.GruppeLoeschen(index);
    Auffrischen();
}

void TPolarfenster::AlleLoeschen()
{
    AuswahlLoeschen();
    liste_.ListeLeeren();
    Auffrischen();
}

// The scene directory, when set, is preferred over the program directory.
QString TPolarfenster::Startordner() const
{
    if (!umgebung_.Szenenverzeichnis.empty()) return QString::fromStdString(umgebung_.Szenenverzeichnis.string());
    return QString::fromStdString(Programmverzeichnis().string());
}

// When AutomatischeDateien is set it is returned for both loading and saving, and no dialog
// appears.
QStringList TPolarfenster::Dateien(bool speichern)
{
    if (!AutomatischeDateien.isEmpty()) return AutomatischeDateien;
    const std::string szene = umgebung_.Szene ? umgebung_.Szene->Name : std::string();
    if (speichern) {
        const QString name = QFileDialog::getSaveFileName(
            this, QString(), Startordner() + QLatin1Char('/') + QString::fromStdString(szene) + QStringLiteral(".VELPOL"),
            QString::fromStdString(umgebung_.Host.Ausgabetext(140)) + QStringLiteral(" (*.VELPOL *.velpol)"));
        return name.isEmpty() ? QStringList() : QStringList{name};
    }
    // The first filter shows both the old and the new file kinds; the other two narrow the list to
    // one kind.
    return QFileDialog::getOpenFileNames(this, QString(), Startordner(),
                                         QStringLiteral("*.csv,*.velpol (*.csv *.velpol *.CSV *.VELPOL);;"
                                                        "Old Polarfile (*.csv *.CSV);;New Polarfile (*.velpol *.VELPOL)"));
}

// Each file is read on its own. A file error beeps and goes on with the next file. A read stopping
// at a value that is not a number keeps the groups before it and names the line and its text. The
// window is refreshed once, after all files.
void TPolarfenster::Dazuladen(const QStringList& dateien)
{
    for (const QString& datei : dateien) {
        try {
            const std::optional<TPolarlesung> lesung = PolarenDazuladen(liste_, datei.toStdString(), umgebung_.Trennzeichen());
            if (lesung && !lesung->Vollstaendig())
                QMessageBox::warning(this, QStringLiteral("VELION"),
                                     datei + QStringLiteral(", Zeile ") + QString::number(lesung->Fehlerzeile) +
                                         QStringLiteral(": \"") + QString::fromStdString(lesung->Fehlerinhalt) +
                                         QStringLiteral("\" ist keine Zahl; die Gruppen davor sind geladen."));
        } catch (const EDatei&) {
            QApplication::beep();
        }
    }
    Auffrischen();
}

// An empty result from PolarenSpeichern beeps and leaves Geaendert set; any other result clears
// it. A file error shows its message, and Geaendert stays set.
void TPolarfenster::SpeichernUnter(const QString& datei)
{
    try {
        if (PolarenSpeichern(liste_, datei.toStdString(), umgebung_.Host).empty()) QApplication::beep();
        else liste_.Geaendert = false;
    } catch (const EDatei& e) {
        QMessageBox::warning(this, QStringLiteral("VELION"), QString::fromUtf8(e.what()));
    }
}

void TPolarfenster::BildSpeichernUnter()
{
    const std::string szene = umgebung_.Szene ? umgebung_.Szene->Name : std::string();
    ::BildSpeichern(this, diagramm_->Bild(), Startordner() + QLatin1Char('/') + QString::fromStdString(szene + "_Polargrafik"));
}

// These read back what the widgets show, not what is stored in liste_.
QString TPolarfenster::Tabellentext() const { return tabelle_->toPlainText(); }
QString TPolarfenster::Polarinfo() const { return info_->toPlainText(); }
QString TPolarfenster::StatusX() const { return statusX_->text(); }
QString TPolarfenster::StatusY() const { return statusY_->text(); }
