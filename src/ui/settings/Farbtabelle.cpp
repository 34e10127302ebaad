// The colour table window of the flap groups and the total-polar curves.
#include "ui/settings/Farbtabelle.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/T_Szene.h"
#include "ui/common/Fensterumgebung.h"
#include "ui/view/Zeichenfarben.h"

// The table has a fixed 100 rows of number and colour, with no editable cells. Double-clicking a
// row opens a colour picker, except in group-choice mode. A single click picks the row's group,
// only in that mode.
TFarbtabelle::TFarbtabelle(TFensterumgebung& umgebung) : QDialog(umgebung.Fenster()), umgebung_(umgebung)
{
    setObjectName(QStringLiteral("Farbtabelle"));
    auto* l = new QVBoxLayout(this);
    tabelle_ = new QTableWidget(100, 2, this);
    tabelle_->setObjectName(QStringLiteral("Farbtabellenraster"));
    tabelle_->verticalHeader()->hide();
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(tabelle_, 1);
    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("Farbtabellenhinweis"));
    hinweis_->setWordWrap(true);
    l->addWidget(hinweis_);
    schliessen_ = new QPushButton(this);
    schliessen_->setObjectName(QStringLiteral("FarbtabelleSchliessen"));
    l->addWidget(schliessen_);
    connect(schliessen_, &QPushButton::clicked, this, &QDialog::accept);
    connect(tabelle_, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int) {
        if (art_ == TFarbtabellenart::Klappengruppenwahl) return;
        // The picker starts at the entry's current colour.
        const QColor farbe = QColorDialog::getColor(Farbwert(Eintraege()[zeile]), this);
        // A cancelled picker returns an invalid colour, and the entry stays unchanged.
        if (farbe.isValid()) FarbeSetzen(zeile, farbe);
    });
    connect(tabelle_, &QTableWidget::cellClicked, this, [this](int zeile, int) {
        if (art_ == TFarbtabellenart::Klappengruppenwahl) GruppeWaehlen(zeile);
    });
    resize(300, 520);
}

// Returns a reference into the settings: the total-polar colours for Polarenfarben, and the flap
// group colours for every other mode, including group choice.
std::array<TFarbwert, 100>& TFarbtabelle::Eintraege() const
{
    return art_ == TFarbtabellenart::Polarenfarben ? umgebung_.Einstellungen.Gesamtpolarenfarben
                                                   : umgebung_.Einstellungen.Klappengruppenfarben;
}

// Must run before the table is used, because art_ decides which array Eintraege returns and how
// clicks behave. Each call replaces all 200 cell items.
void TFarbtabelle::Fuellen(TFarbtabellenart art)
{
    art_ = art;
    const TFensterHost& host = umgebung_.Host;
    auto text = [&host](int n) { return QString::fromStdString(host.Ausgabetext(n)); };
    const bool polaren = art == TFarbtabellenart::Polarenfarben;
    const bool wahl = art == TFarbtabellenart::Klappengruppenwahl;
    tabelle_->setHorizontalHeaderLabels({text(polaren ? 93 : 89), text(90)});
    setWindowTitle(wahl ? text(91) : QStringLiteral("Klappenfarbe wählen"));
    hinweis_->setText(text(polaren ? 96 : 92));
    hinweis_->setVisible(!wahl);
    schliessen_->setText(text(wahl ? 94 : 95));
    const std::array<TFarbwert, 100>& eintraege = Eintraege();
    for (int i = 0; i < 100; ++i) {
        auto* nummer = new QTableWidgetItem(QString::number(i));
        tabelle_->setItem(i, 0, nummer);
        auto* farbe = new QTableWidgetItem;
        farbe->setBackground(Farbwert(eintraege[i]));
        tabelle_->setItem(i, 1, farbe);
    }
}

void TFarbtabelle::Zeigen(TFarbtabellenart art)
{
    Fuellen(art);
    // Blocks modally until the dialog is accepted or closed.
    exec();
}

void TFarbtabelle::FarbeSetzen(int eintrag, const QColor& farbe)
{
    // Rows outside 0..99 are ignored.
    if (eintrag < 0 || eintrag >= 100) return;
    // The settings are written first, then the cell is recoloured, then the settings are applied
    // to the program.
    Eintraege()[eintrag] = Farbzahl(farbe);
    tabelle_->item(eintrag, 1)->setBackground(farbe);
    umgebung_.EinstellungenAnwenden();
}

void TFarbtabelle::GruppeWaehlen(int eintrag)
{
    if (eintrag < 0 || eintrag >= 100) return;
    // The current segment's group, as its field takes it.
    if (umgebung_.Bearbeitet(umgebung_.Dokument().FeldSetzen(TFeld::Klappengruppe, {}, std::to_string(eintrag)))) accept();
}
