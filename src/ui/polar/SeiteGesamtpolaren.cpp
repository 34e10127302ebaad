// The page "Gesamtpolaren berechnen": its inputs go through the core's checks, the series itself is
// the core's; the page asks for the remark, shows progress and hands the new group to the window.
#include "ui/polar/SeiteGesamtpolaren.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "evaluation/Profilauswertung.h"
#include "common/Zahlentext.h"
#include "model/Eingabegrenzen.h"
#include "ui/common/Eingabefelder.h"
#include "ui/common/Fensterumgebung.h"
#include "ui/polar/Polarfenster.h"
#include "ui/view/Segmentablage.h"

namespace {

/// A settings table that takes a segment dropped on one of its rows.
class TAblagetabelle : public QTableWidget {
public:
    // Drops are enabled on both the table and its viewport, because the viewport receives the drag
    // events. DropOnly lets nothing be dragged out of the table.
    TAblagetabelle(int zeilen, int spalten, QWidget* eltern, std::function<void(int, int, int)> ablegen)
        : QTableWidget(zeilen, spalten, eltern), ablegen_(std::move(ablegen))
    {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DropOnly);
    }

protected:
    // Enter and move both have to accept the segment format, otherwise the drop never arrives.
    void dragEnterEvent(QDragEnterEvent* e) override { Annehmen(e); }
    void dragMoveEvent(QDragMoveEvent* e) override { Annehmen(e); }
    void dropEvent(QDropEvent* e) override
    {
        // The payload must split on a space into exactly two parts, the area and segment indices;
        // for example "1 3" dropped on row 2 calls ablegen_(2, 1, 3). A part that is not a number
        // becomes 0 through toInt.
        const QStringList teile = QString::fromLatin1(e->mimeData()->data(QString::fromLatin1(SegmentMimeTyp))).split(' ');
        // rowAt gives -1 below the last row, and such a drop is ignored.
        const int zeile = rowAt(e->position().toPoint().y());
        if (teile.size() != 2 || zeile < 0) return;
        e->acceptProposedAction();
        ablegen_(zeile, teile[0].toInt(), teile[1].toInt());
    }

private:
    void Annehmen(QDragMoveEvent* e)
    {
        if (e->mimeData()->hasFormat(QString::fromLatin1(SegmentMimeTyp))) e->acceptProposedAction();
        else e->ignore();
    }

    std::function<void(int, int, int)> ablegen_;
};

/// Frames each row of the flap table in the colour its group is drawn in.
class TGruppenrahmen : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The frame is painted over the normal cell. A cell with no colour in Qt::UserRole stays
    // plain. Every cell draws its top and bottom edges; only the first and last columns draw the
    // sides, so the four cells of a row form one rectangle.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        const QVariant farbe = index.data(Qt::UserRole);
        if (!farbe.isValid()) return;
        p->save();
        p->setPen(QPen(farbe.value<QColor>(), 2));
        const QRect r = option.rect.adjusted(1, 1, -1, -1);
        p->drawLine(r.topLeft(), r.topRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        if (index.column() == 0) p->drawLine(r.topLeft(), r.bottomLeft());
        if (index.column() == index.model()->columnCount() - 1) p->drawLine(r.topRight(), r.bottomRight());
        p->restore();
    }
};

// Returns null when no scene is loaded; every caller checks for that.
TFLUGZEUG* FlugzeugVon(const TFensterumgebung& h) { return h.Szene ? h.Szene->Flugzeug.get() : nullptr; }

// Angles are written with the given decimal sign.
std::string Winkel(Extended wert, char trennzeichen) { return RealToText(wert, 0, 5, trennzeichen); }

// All 16 cells are created at once, so item(r, s) is never null in Aktualisieren, TabelleLesen or
// SegmentAblegen. Column 3 is read-only because the description comes from the model. The minimum
// height is the header plus four rows plus 6 pixels, so all four rows show without scrolling.
QTableWidget* Tabelle(QWidget* eltern, const char* name, const QStringList& titel, std::function<void(int, int, int)> ablegen)
{
    auto* t = new TAblagetabelle(4, 4, eltern, std::move(ablegen));
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(titel);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int r = 0; r < 4; ++r)
        for (int s = 0; s < 4; ++s) {
            auto* item = new QTableWidgetItem;
            if (s == 3) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            t->setItem(r, s, item);
        }
    t->setMinimumHeight(t->horizontalHeader()->height() + 4 * t->verticalHeader()->defaultSectionSize() + 6);
    return t;
}

}  // namespace

TSeiteGesamtpolaren::TSeiteGesamtpolaren(TFensterumgebung& umgebung) : QWidget(umgebung.Fenster()), umgebung_(umgebung)
{
    setObjectName(QStringLiteral("SeiteGesamtpolaren"));
    // The polar window takes the main window as parent in its own constructor, so the page only
    // keeps a pointer to it.
    polarfenster_ = new TPolarfenster(umgebung);
    auto* l = new QVBoxLayout(this);

    auto* oben = new QFormLayout;
    l->addLayout(oben);
    // The field shows the aircraft's step count, or nothing when there is no aircraft; an entry
    // goes through EingabeUebernehmen with the step-count checks.
    umgebung_.Felder().Feld(
        oben, QStringLiteral("AnzahlSchritte"), QStringLiteral("Anzahl Schritte"),
        [this](char) { auto* f = FlugzeugVon(umgebung_); return f ? std::to_string(f->GesamtpolarSchrittzahl) : std::string(); },
        [](TBearbeitung& b, const std::string& s) {
            return EingabeUebernehmen(b.Host, TEingabefeld::GesamtpolarSchrittzahl, s, b.Flugzeug.GesamtpolarSchrittzahl);
        });

    auto* fix = new QGroupBox(QStringLiteral("Fixierung"), this);
    fix->setObjectName(QStringLiteral("Fixierung"));
    auto* fixzeile = new QHBoxLayout(fix);
    fixierung_ = new QButtonGroup(this);
    for (auto [name, text, art] : {std::tuple{"SchwerpunktFixieren", "Schwerpunkt fixieren", TPolarfixierung::Schwerpunkt},
                                   std::tuple{"CaFixieren", "CA fixieren", TPolarfixierung::Ca},
                                   std::tuple{"AnstellwinkelFixieren", "Anstellwinkel fixieren", TPolarfixierung::Anstellwinkel}}) {
        auto* k = new QRadioButton(QString::fromUtf8(text), fix);
        k->setObjectName(QString::fromLatin1(name));
        // The button ids are the TPolarfixierung values, which Starten reads back with checkedId.
        fixierung_->addButton(k, static_cast<int>(art));
        fixzeile->addWidget(k);
    }
    fixierung_->button(static_cast<int>(TPolarfixierung::Schwerpunkt))->setChecked(true);
    fixzeile->addStretch(1);
    l->addWidget(fix);

    reihen_ = new QTabWidget(this);
    reihen_->setObjectName(QStringLiteral("Polarreihen"));
    // The tab order of flaps, EWD and angle of attack is the order Reihe() maps by index, so a new
    // or moved tab must change Reihe() as well.
    klappen_ = Tabelle(reihen_, "Klappenberechnungen",
                       {QStringLiteral("Gruppe"), QStringLiteral("Start [°]"), QStringLiteral("Ende [°]"),
                        QStringLiteral("Beschreibung")},
                       [this](int z, int fl, int seg) { SegmentAblegen(klappen_, z, fl, seg); });
    // Only the flap table gets the colour frames; Aktualisieren gives EWD rows no colour.
    klappen_->setItemDelegate(new TGruppenrahmen(klappen_));
    reihen_->addTab(klappen_, QStringLiteral("Klappenberechnungen"));
    ewd_ = Tabelle(reihen_, "EwdBerechnungen",
                   {QStringLiteral("Fläche"), QStringLiteral("Start [°]"), QStringLiteral("Ende [°]"),
                    QStringLiteral("Bezeichnung")},
                   [this](int z, int fl, int seg) { SegmentAblegen(ewd_, z, fl, seg); });
    reihen_->addTab(ewd_, QStringLiteral("EWD-Berechnungen"));
    auto* winkel = new QWidget(reihen_);
    winkel->setObjectName(QStringLiteral("AnstellwinkelBerechnung"));
    auto* wf = new QFormLayout(winkel);
    // The members are reached through member pointers; wert is copied into each lambda by an
    // init-capture, so both lambdas keep their own pointer. Both angles go through the
    // angle-of-attack checks.
    for (auto [name, text, wert] : {std::tuple{"PolarAnstellwinkelStart", "Anstellwinkel Start [°]", &TFLUGZEUG::PolarAnstellwinkelStart},
                                    std::tuple{"PolarAnstellwinkelEnde", "Anstellwinkel Ende [°]", &TFLUGZEUG::PolarAnstellwinkelEnde}})
        umgebung_.Felder().Feld(
            wf, QString::fromLatin1(name), QString::fromUtf8(text),
            [this, wert = wert](char t) { auto* f = FlugzeugVon(umgebung_); return f ? Winkel(f->*wert, t) : std::string(); },
            [wert = wert](TBearbeitung& b, const std::string& s) {
                return EingabeUebernehmen(b.Host, TEingabefeld::Anstellwinkel, s, b.Flugzeug.*wert);
            });
    auto* hinweis = new QLabel(QStringLiteral("Klappenausschläge und Flächen-Einstellwinkel werden nicht geändert !!"), winkel);
    hinweis->setObjectName(QStringLiteral("AnstellwinkelHinweis"));
    wf->addRow(hinweis);
    reihen_->addTab(winkel, QStringLiteral("Anstellwinkel-Berechnung"));
    l->addWidget(reihen_);
    // Edits are read back only outside of Aktualisieren and only for columns 0 to 2. Without
    // fuellt_, each setText or setData in Aktualisieren would start a read of the half-filled
    // table.
    for (QTableWidget* t : {klappen_, ewd_})
        connect(t, &QTableWidget::itemChanged, this, [this, t](QTableWidgetItem* item) {
            if (!fuellt_ && item->column() < 3) TabelleLesen(t);
        });

    loeschen_ = new QCheckBox(QStringLiteral("Polarentabelle beim Start löschen"), this);
    loeschen_->setObjectName(QStringLiteral("PolarenBeimStartLoeschen"));
    l->addWidget(loeschen_);

    auto* knoepfe = new QHBoxLayout;
    start_ = new QPushButton(QStringLiteral("Start"), this);
    start_->setObjectName(QStringLiteral("PolarStart"));
    stopp_ = new QPushButton(QStringLiteral("Stopp"), this);
    stopp_->setObjectName(QStringLiteral("PolarStopp"));
    auto* anzeigen = new QPushButton(QStringLiteral("Gesamtpolaren anzeigen"), this);
    anzeigen->setObjectName(QStringLiteral("GesamtpolarenAnzeigen"));
    knoepfe->addWidget(start_);
    knoepfe->addWidget(stopp_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(anzeigen);
    l->addLayout(knoepfe);
    connect(start_, &QPushButton::clicked, this, &TSeiteGesamtpolaren::Starten);
    connect(stopp_, &QPushButton::clicked, this, &TSeiteGesamtpolaren::Stoppen);
    connect(anzeigen, &QPushButton::clicked, polarfenster_, &TPolarfenster::Zeigen);

    auto* balkenzeile = new QFormLayout;
    fortschritt_ = new QProgressBar(this);
    fortschritt_->setObjectName(QStringLiteral("PolarFortschritt"));
    fortschritt_->setValue(0);
    auto* balkentext = new QLabel(QStringLiteral("Fortschritt Gesamtpolarenberechnung"), this);
    balkentext->setObjectName(QStringLiteral("L_PolarFortschritt"));
    balkenzeile->addRow(balkentext, fortschritt_);
    l->addLayout(balkenzeile);
    l->addStretch(1);
    // At the start no series runs, so only Start is enabled.
    Knoepfe(false);
}

void TSeiteGesamtpolaren::Knoepfe(bool laeuft)
{
    start_->setEnabled(!laeuft);
    stopp_->setEnabled(laeuft);
}

// Any tab other than the first two, including -1 when there are no tabs, counts as the
// angle-of-attack series.
TPolarreihe TSeiteGesamtpolaren::Reihe() const
{
    switch (reihen_->currentIndex()) {
    case 0: return TPolarreihe::Klappen;
    case 1: return TPolarreihe::Ewd;
    default: return TPolarreihe::Anstellwinkel;
    }
}

// Both tables are filled from the model. With no aircraft every cell and colour is emptied.
// fuellt_ stays set for the whole loop, so none of these changes is read back as an edit.
void TSeiteGesamtpolaren::Aktualisieren()
{
    const TFLUGZEUG* f = FlugzeugVon(umgebung_);
    const char t = umgebung_.Trennzeichen();
    fuellt_ = true;
    for (int r = 0; r < 4; ++r) {
        const auto setzen = [](QTableWidget* tabelle, int zeile, const std::array<QString, 4>& texte, const QVariant& farbe) {
            for (int s = 0; s < 4; ++s) {
                tabelle->item(zeile, s)->setText(texte[s]);
                tabelle->item(zeile, s)->setData(Qt::UserRole, farbe);
            }
        };
        if (!f) {
            setzen(klappen_, r, {}, {});
            setzen(ewd_, r, {}, {});
            continue;
        }
        const TGesamtpolarHauptZeile& k = f->GesamtpolarHaupt[r];
        // Only groups from 1 up to below AnzahlKlappengruppen get a description and a frame
        // colour; group 0 shows its number alone.
        const bool gruppe = k.Klappengruppe > 0 && k.Klappengruppe < AnzahlKlappengruppen;
        setzen(klappen_, r,
               {QString::number(k.Klappengruppe), QString::fromStdString(Winkel(k.Start, t)),
                QString::fromStdString(Winkel(k.Ende, t)),
                gruppe ? QString::fromStdString(f->Klappengruppenbeschreibung[k.Klappengruppe]) : QString()},
               gruppe ? QVariant(umgebung_.Farben.Klappengruppen[k.Klappengruppe]) : QVariant());
        const TGesamtpolarEwdZeile& e = f->GesamtpolarEwd[r];
        // A negative area index, or one Get does not find, leaves the name empty.
        const TFLAECHE* fl = e.Flaeche >= 0 ? f->Flaechen.Get(e.Flaeche) : nullptr;
        setzen(ewd_, r,
               {QString::number(e.Flaeche), QString::fromStdString(Winkel(e.Start, t)),
                QString::fromStdString(Winkel(e.Ende, t)), fl ? QString::fromStdString(fl->Bezeichnung) : QString()},
               {});
    }
    fuellt_ = false;
}

// Columns 0 to 2 of all four rows are read trimmed and handed to the core in one edit.
// FehlertextGezeigt is reset first, so afterwards it tells whether this very read showed an error.
void TSeiteGesamtpolaren::TabelleLesen(QTableWidget* tabelle)
{
    if (!FlugzeugVon(umgebung_)) return;
    std::array<TPolartabellenzeile, 4> zeilen;
    for (int r = 0; r < 4; ++r)
        zeilen[r] = {tabelle->item(r, 0)->text().trimmed().toStdString(), tabelle->item(r, 1)->text().trimmed().toStdString(),
                     tabelle->item(r, 2)->text().trimmed().toStdString()};
    umgebung_.Host.Flags.FehlertextGezeigt = false;
    // The table's identity decides which core reader runs.
    const bool klappen = tabelle == klappen_;
    // A table edit is an edit of the aircraft: refused while a computation runs, a state of the history.
    const TAntwort antwort = umgebung_.Dokument().Bearbeiten([&](TBearbeitung& b) {
        if (klappen) KlappentabelleLesen(b.Host, b.Flugzeug, zeilen);
        else EwdTabelleLesen(b.Host, b.Flugzeug, zeilen);
        return true;
    });
    if (!antwort) {
        // A refused edit shows its reason, if there is one, and the table returns to the model's
        // values.
        if (!antwort.Grund.empty()) umgebung_.Host.Statustext(antwort.Grund);
        Aktualisieren();
        return;
    }
    // After a wrong entry its text stays for the user to correct; otherwise the table shows what
    // the model took, cleared rows included.
    if (!umgebung_.Host.Flags.FehlertextGezeigt) Aktualisieren();
}

// The drop is ignored unless scene, area and segment all exist and the row is 0 to 3.
void TSeiteGesamtpolaren::SegmentAblegen(QTableWidget* tabelle, int zeile, int flaeche, int segment)
{
    const TFLUGZEUG* f = FlugzeugVon(umgebung_);
    const TFLAECHE* fl = f ? f->Flaechen.Get(flaeche) : nullptr;
    const TSEGMENT* seg = fl ? fl->Segmente.Get(segment) : nullptr;
    if (!seg || zeile < 0 || zeile >= 4) return;
    {
        // Signals are blocked while column 0 is set, so itemChanged does not start a read of its
        // own; the single read follows explicitly. Columns 1 and 2 keep their values.
        const QSignalBlocker still(tabelle);
        // The flap table takes the segment's flap group, the EWD table takes the area index.
        tabelle->item(zeile, 0)->setText(QString::number(tabelle == klappen_ ? seg->Klappengruppe : flaeche));
    }
    TabelleLesen(tabelle);
}

void TSeiteGesamtpolaren::Starten()
{
    THost& host = umgebung_.Host;
    // Nothing starts without an aircraft or while a computation or a series is running.
    if (!FlugzeugVon(umgebung_) || host.Flags.RechnungLaeuft || host.Flags.GesamtpolarLaeuft) return;

    TGesamtpolaroptionen optionen;
    // The dialog asks for the remark only when no automatic answer is set. KnopfABORT cancels; any
    // other automatic answer starts the series with an empty remark.
    if (umgebung_.Host.AutomatischeAntwort == KnopfKeiner) {
        QDialog frage(this);
        frage.setObjectName(QStringLiteral("Bemerkungsdialog"));
        frage.setWindowTitle(QString::fromStdString(host.Ausgabetext(124)));
        auto* fl = new QVBoxLayout(&frage);
        // The question in the box as well, since not every window manager shows a title.
        auto* frageText = new QLabel(QString::fromStdString(host.Ausgabetext(124)), &frage);
        frageText->setObjectName(QStringLiteral("BemerkungFrage"));
        fl->addWidget(frageText);
        auto* text = new QLineEdit(&frage);
        text->setObjectName(QStringLiteral("Bemerkung"));
        text->setMinimumWidth(360);
        fl->addWidget(text);
        auto* knoepfe = new QDialogButtonBox(&frage);
        knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        knoepfe->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
        connect(knoepfe, &QDialogButtonBox::accepted, &frage, &QDialog::accept);
        connect(knoepfe, &QDialogButtonBox::rejected, &frage, &QDialog::reject);
        fl->addWidget(knoepfe);
        // Cancelling the dialog starts nothing.
        if (frage.exec() != QDialog::Accepted) return;
        optionen.Bemerkung = text->text().toStdString();
    } else if (umgebung_.Host.AutomatischeAntwort == KnopfABORT) {
        return;
    }
    optionen.Reihe = Reihe();
    optionen.Fixierung = static_cast<TPolarfixierung>(fixierung_->checkedId());
    optionen.ListeLoeschen = loeschen_->isChecked();
    optionen.Dezimaltrenner = umgebung_.Trennzeichen();
    optionen.Auslegung.Rechnen.Loeser.Multithread = umgebung_.Multithread();
    optionen.Fortschritt = [this](int position, int maximum) {
        // Keeping the maximum at 1 or more stops a maximum of 0 from turning the bar into a busy
        // indicator.
        fortschritt_->setMaximum(std::max(maximum, 1));
        fortschritt_->setValue(position);
    };
    // When the list is to be cleared, the pick is dropped first, since its group index would point
    // at a group that is gone.
    if (optionen.ListeLoeschen) polarfenster_->AuswahlLoeschen();

    // Loading another scene while the series runs would pull the aircraft from under it: the
    // document refuses every change, the window greys what would ask for one.
    umgebung_.Sperren(true);
    // The lock and the buttons are set before the call and undone once it returns, so Stopp is
    // enabled only while the series runs.
    Knoepfe(true);
    TGesamtpolarergebnis ergebnis;
    umgebung_.Dokument().GesamtpolareStarten(polarfenster_->Liste(), optionen, &ergebnis);
    Knoepfe(false);
    umgebung_.Sperren(false);
    fortschritt_->setValue(0);
    // A flap that missed its profile in some step: the first such strip, and how many more.
    const auto& warnungen = ergebnis.Klappenwarnungen;
    // The status text is always set, so an empty text clears a warning left by an earlier run.
    host.Statustext(warnungen.empty() ? std::string() : Warnungszeile(Schrittwarnungstext(warnungen.front()), warnungen.size()));
    // An aborted series hides the window, but it is still refreshed, so the next show displays
    // what was computed.
    if (ergebnis.Ausgang == TGesamtpolarausgang::Abgebrochen) polarfenster_->hide();
    polarfenster_->Auffrischen();
    umgebung_.Aktualisieren();
    umgebung_.NeuZeichnen();
    umgebung_.NachRechnungSchliessen();
}

void TSeiteGesamtpolaren::Stoppen()
{
    // The core is told to stop; the progress bar is reset here and again in Starten once the
    // series returns.
    GesamtpolarStoppen(umgebung_.Host);
    fortschritt_->setValue(0);
}
