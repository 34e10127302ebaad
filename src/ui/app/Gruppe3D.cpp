// The group "3D": the drawing switches, the mouse modes, the zero point and marker length, the
// picture export, the 3D view and the list of surfaces shown.
#include "ui/app/Hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>

#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "ui/common/Bilddatei.h"
#include "ui/app/Seitenbau.h"
#include "ui/view/Ansicht3D.h"
#include "ui/view/Diagramm2D.h"

QWidget* THauptfenster::Gruppe3D()
{
    auto* gruppe = new QGroupBox(QStringLiteral("3D"), this);
    gruppe->setObjectName(QStringLiteral("Gruppe3D"));
    auto* l = new QVBoxLayout(gruppe);
    l->setSpacing(2);

    TFlusslayout* z = Knopfzeile(l);
    Schalterknopf(z, "GefuelltePanels", QStringLiteral("Füllen"), &TSchalter::GefuelltePanels);
    Schalterknopf(z, "VerdeckteLinien", QStringLiteral("Verdeckt"), &TSchalter::VerdeckteLinien);
    Schalterknopf(z, "FreieWirbel", QStringLiteral("Nachlauf"), &TSchalter::FreieWirbelZeichnen);
    Schalterknopf(z, "GebundeneWirbel", QStringLiteral("Wirbel"), &TSchalter::GebundeneWirbelZeichnen);
    Schalterknopf(z, "Panelnormalen", QStringLiteral("n"), &TSchalter::PanelnormalvektorenZeichnen);
    Schalterknopf(z, "Panelkraefte", QStringLiteral("F"), &TSchalter::PanelkraftvektorenZeichnen);
    Schalterknopf(z, "Volumenmodell", QStringLiteral("Volumen"), &TSchalter::VolumenmodellZeichnen);

    z = Knopfzeile(l);
    Schalterknopf(z, "Anstroemvektor", QStringLiteral("Anströmung"), &TSchalter::AnstroemvektorZeichnen);
    Schalterknopf(z, "Segmentkanten", QStringLiteral("Kanten"), &TSchalter::SegmentkantenmarkierungZeichnen);
    Schalterknopf(z, "Momentenrichtung", QStringLiteral("M"), &TSchalter::MomentendrehrichtungZeichnen);
    TFlusslayout* modizeile = Knopfzeile(l);
    for (auto [name, text, modus] : {std::tuple{"Rotieren", "rotieren", &TSchalter::Rotieren},
                                     std::tuple{"Verschieben", "verschieben", &TSchalter::Verschieben},
                                     std::tuple{"Zoomen", "zoomen", &TSchalter::Zoomen},
                                     std::tuple{"Bearbeiten", "bearbeiten", &TSchalter::Bearbeiten}}) {
        Schalterknopf(modizeile, name, QString::fromUtf8(text), modus);
    }
    auto* np = Werkzeugknopf(gruppe, z, "Nullpunkt", QStringLiteral("NP"));
    connect(np, &QToolButton::clicked, this, [this] {
        Bearbeiten([](TBearbeitung& b) {
            b.Flugzeug.NullpunktSichtbar = !b.Flugzeug.NullpunktSichtbar;
            return true;
        });
    });
    auto* laenge = Werkzeugknopf(gruppe, z, "Markierungslaenge", QStringLiteral("L"));
    connect(laenge, &QToolButton::clicked, this, [this] {
        const TFLUGZEUG* f = Dokument().Flugzeug();
        if (!f) return;
        Extended wert = f->LaengeMarkierungslinien;
        QString text = QString::fromStdString(Feldzahl(wert, Trennzeichen()));
        for (;;) {
            bool ok = false;
            text = QInputDialog::getText(this, QString::fromStdString(Host.Ausgabetext(1)),
                                         QString::fromStdString(Host.Ausgabetext(1)), QLineEdit::Normal, text, &ok);
            if (!ok) return;
            try {
                wert = TextToReal(text.toStdString());
                break;
            } catch (const EKonvertierung&) {
                Host.Fehlertext(2);
            }
        }
        Bearbeiten([wert](TBearbeitung& b) {
            b.Flugzeug.LaengeMarkierungslinien = wert;
            return true;
        });
    });
    auto* symmetrie = new QCheckBox(QStringLiteral("Symmetrie Check"), gruppe);
    symmetrie->setObjectName(QStringLiteral("SymmetrieCheck"));
    symmetrie->setToolTip(QStringLiteral("Symmetriecheck durchführen"));
    z->addWidget(symmetrie);
    connect(symmetrie, &QCheckBox::toggled, this, [this](bool an) {
        if (!Host.Flags.RechnungLaeuft) ansicht3D_->Symmetriecheck(an);
    });
    z = modizeile;
    connect(Werkzeugknopf(gruppe, z, "Speichern3D", QStringLiteral("BMP"), QStringLiteral("3D-Grafik_speichern unter")),
            &QToolButton::clicked, this, [this] {
                BildSpeichern(this, ansicht3D_->Bild(),
                              QString::fromStdString((Szenenverzeichnis / (Szene->Name + "_3D")).string()));
            });
    connect(Werkzeugknopf(gruppe, z, "Kopieren3D", QStringLiteral("Clip"), QStringLiteral("3D-Grafik in die Zwischenablage kopieren")),
            &QToolButton::clicked, this, [this] { QApplication::clipboard()->setImage(ansicht3D_->Bild()); });

    auto* bild = new QHBoxLayout;
    ansicht3D_ = new TAnsicht3D(Szene, Schalter, Farben, gruppe);
    bild->addWidget(ansicht3D_, 1);
    flaechenliste_ = new QListWidget(gruppe);
    flaechenliste_->setObjectName(QStringLiteral("Flaechenliste"));
    flaechenliste_->setMaximumWidth(120);
    bild->addWidget(flaechenliste_);
    l->addLayout(bild, 1);
    connect(ansicht3D_, &TAnsicht3D::PanelGewaehlt, this, &THauptfenster::AuswahlUebernehmen);
    connect(ansicht3D_, &TAnsicht3D::AnsichtGeaendert, this, [this] { Aktualisieren(); });
    connect(ansicht3D_, &TAnsicht3D::MausmodusGewaehlt, this, [this](const QString& modus) {
        auto* k = findChild<QAbstractButton*>(modus.left(1).toUpper() + modus.mid(1));
        if (k && !k->isChecked()) k->click();
        if (modus == QStringLiteral("rotieren")) SeiteZeigen(QStringLiteral("SeiteFlugzeug"));
    });
    flaechenliste_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* alle = new QAction(QStringLiteral("alle Flügel"), flaechenliste_);
    alle->setObjectName(QStringLiteral("AlleFluegel"));
    flaechenliste_->addAction(alle);
    connect(alle, &QAction::triggered, this, [this] {
        TFLUGZEUG* f = Dokument().Flugzeug();
        if (!f) return;
        for (int i = 0; i < f->Flaechen.Count(); ++i) f->Flaechen.Get(i)->Sichtbar = true;
        flaechenliste_->clear();  // refilled with the new check marks
        Aktualisieren();
        NeuZeichnen();
    });
    connect(flaechenliste_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        TFLUGZEUG* f = Dokument().Flugzeug();
        TFLAECHE* fl = f ? f->Flaechen.Get(flaechenliste_->row(item)) : nullptr;
        if (!fl) return;
        // Visibility is no model change: it is not saved and takes no snapshot.
        fl->Sichtbar = item->checkState() == Qt::Checked;
        NeuZeichnen();
    });
    connect(flaechenliste_, &QListWidget::currentRowChanged, this, [this](int zeile) {
        const TFLUGZEUG* f = Dokument().Flugzeug();
        if (f && zeile >= 0 && zeile != f->AktuelleFlaeche && zeile < f->Flaechen.Count())
            AuswahlUebernehmen(zeile, f->Flaechen.Get(zeile)->AktuellesSegment);
    });
    return gruppe;
}

void THauptfenster::Flaechenliste()
{
    const TFLUGZEUG* f = Dokument().Flugzeug();
    const int n = f ? f->Flaechen.Count() : 0;
    const QSignalBlocker still(flaechenliste_);
    if (flaechenliste_->count() != n) {
        flaechenliste_->clear();
        for (int i = 0; i < n; ++i) {
            const TFLAECHE& fl = *f->Flaechen.Get(i);
            auto* item = new QListWidgetItem(QString::number(i) + QStringLiteral(") ") + QString::fromStdString(fl.Bezeichnung),
                                             flaechenliste_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(fl.Sichtbar ? Qt::Checked : Qt::Unchecked);
        }
    }
    if (f) flaechenliste_->setCurrentRow(f->AktuelleFlaeche);
}

void THauptfenster::AuswahlUebernehmen(int flaeche, int segment)
{
    const TFLUGZEUG* f = Dokument().Flugzeug();
    const TFLAECHE* fl = f ? f->Flaechen.Get(flaeche) : nullptr;
    if (!fl) return;
    const bool andereFlaeche = flaeche != f->AktuelleFlaeche;
    Dokument().Auswaehlen(flaeche, fl->Segmente.Get(segment) ? segment : fl->AktuellesSegment);
    // A pick in the 3D view or a new surface moves the marker to the segment; a click in the
    // diagram leaves it where the user put it.
    if (andereFlaeche || sender() == ansicht3D_) {
        diagramm2D_->MarkierungAufSegment();
        if (sender() == ansicht3D_ && segment >= 0) SeiteZeigen(QStringLiteral("SeiteFluegel"));
    }
    Aktualisieren();
    NeuZeichnen();
}
