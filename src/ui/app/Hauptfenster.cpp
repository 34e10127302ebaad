// The main window as a frame: its parts put together, the status bar, the refresh of every field,
// editing, undo and redo, loading and saving, the settings, the keys and the close request.
#include "ui/app/Hauptfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/Datenordner.h"
#include "app/Einstellungen.h"
#include "app/Undo.h"
#include "common/Meldungssprache.h"
#include "geometry/Szenenaufbau.h"
#include "model/Modellbearbeitung.h"
#include "model/Szenendatei.h"
#include "geometry/Flaechenbau.h"
#include "geometry/Gitterbau.h"
#include "evaluation/Gesamtbezugswerte.h"
#include "ui/app/Seitenbau.h"
#include "ui/app/Bildschirmelemente.h"
#include "ui/app/Elementnamenfenster.h"
#include "ui/app/Qttexte.h"
#include "ui/dialogs/Nullpunktfenster.h"
#include "ui/dialogs/Profilschnittfenster.h"
#include "ui/help/Kontexthilfe.h"
#include "ui/polar/Polarfenster.h"
#include "ui/polar/SeiteGesamtpolaren.h"
#include "ui/results/Ergebnisfenster.h"
#include "ui/settings/Farbtabelle.h"
#include "ui/settings/Verzeichnisfenster.h"
#include "ui/view/Ansicht3D.h"
#include "ui/view/Diagramm2D.h"

THauptfenster::THauptfenster(QWidget* parent, const std::filesystem::path& datenordner)
    : QMainWindow(parent), Szene(std::make_unique<TSZENE>())
{
    setObjectName(QStringLiteral("Hauptfenster"));
    Host.Elternfenster = this;
    Host.BeiAktualisieren = [this] { Aktualisieren(); };
    Host.BeiNeuZeichnen = [this] { NeuZeichnen(); };
    Host.BeiSnapshot = [this] { SnapshotErstellen(); };

    felder_ = new TEingabefelder(this, Host);
    felder_->Bereit = [this] { return FlugzeugVon(Szene.get()) != nullptr && !Host.Flags.RechnungLaeuft; };
    felder_->Uebernommen = [this](TNeuaufbau aufbau) { FeldUebernommen(aufbau); };
    MenuesAufbauen();

    auto* mitte = new QWidget(this);
    auto* zeilen = new QHBoxLayout(mitte);

    auto* links = new QVBoxLayout;
    seiten_ = new QTabWidget(mitte);
    seiten_->setObjectName(QStringLiteral("Seiten"));
    seiten_->setMinimumWidth(700);  // the segment's tab row shows all of its eight tabs
    seiten_->addTab(SeiteFlugzeug(), QStringLiteral("Flugzeug"));
    seiten_->addTab(SeiteFluegel(), QStringLiteral("Flügel"));
    seiten_->addTab(SeiteAuslegung(), QStringLiteral("Auslegungsberechnung"));
    seiten_->addTab(seiteGesamtpolaren_ = new TSeiteGesamtpolaren(*this), QStringLiteral("Gesamtpolaren berechnen"));
    links->addWidget(seiten_, 1);
    auto* unten = new QHBoxLayout;
    undo_ = Knopf(QStringLiteral("Undo"), QStringLiteral("Undo"));
    redo_ = Knopf(QStringLiteral("Redo"), QStringLiteral("Redo"));
    connect(undo_, &QPushButton::clicked, this, &THauptfenster::Rueckgaengig);
    connect(redo_, &QPushButton::clicked, this, &THauptfenster::Wiederherstellen);
    unten->addWidget(undo_);
    unten->addWidget(redo_);
    QPushButton* profilschnitt = Knopf(QStringLiteral("Profilschnitt"), QStringLiteral("Profilschnitt"));
    connect(profilschnitt, &QPushButton::clicked, new TProfilschnittfenster(*this), &TProfilschnittfenster::Zeigen);
    unten->addWidget(profilschnitt);
    QPushButton* nullpunkt = Knopf(QStringLiteral("NPVerschieben"), QStringLiteral("NP verschieben"));
    connect(nullpunkt, &QPushButton::clicked, new TNullpunktfenster(*this), &TNullpunktfenster::Zeigen);
    unten->addWidget(nullpunkt);
    links->addLayout(unten);
    zeilen->addLayout(links, 0);

    // The 2D diagrams above, the 3D view below, each with its group of controls: stacked, the
    // window still fits a 1280 pixel wide screen beside the pages.
    auto* teiler = new QSplitter(Qt::Vertical, mitte);
    teiler->setObjectName(QStringLiteral("Teiler"));
    teiler->addWidget(Gruppe2D());
    teiler->addWidget(Gruppe3D());
    zeilen->addWidget(teiler, 1);
    setCentralWidget(mitte);

    auto* status = statusBar();
    auto* laufzeit = new QLabel(status);
    laufzeit->setObjectName(QStringLiteral("Laufzeit"));
    auto* meldung = new QLabel(status);
    meldung->setObjectName(QStringLiteral("Statusmeldung"));
    auto* haupt = new QProgressBar(status);
    haupt->setObjectName(QStringLiteral("Hauptbalken"));
    auto* neben = new QProgressBar(status);
    neben->setObjectName(QStringLiteral("Nebenbalken"));
    for (QProgressBar* b : {haupt, neben}) {
        b->setMaximumWidth(160);
        b->setValue(0);
    }
    // Wide enough for the longest text, so the bar does not jump while it changes.
    laufzeit->setMinimumWidth(laufzeit->fontMetrics().horizontalAdvance(QStringLiteral("CPU_Usage=100%  /  Laufzeit 0000000ms")));
    status->addWidget(laufzeit);
    // Panel 1: the processor load ten times a second, during a computation also its running time.
    auto* takt = new QTimer(this);
    connect(takt, &QTimer::timeout, this, [this, laufzeit] {
        QString text = QStringLiteral("CPU_Usage=") + QString::number(prozessorlast_.Messen()) + QStringLiteral("%");
        if (!Host.Flags.RechnungLaeuft) laufuhr_.invalidate();
        else {
            if (!laufuhr_.isValid()) laufuhr_.start();
            text += QStringLiteral("  /  Laufzeit ") + QString::number(laufuhr_.elapsed()) + QStringLiteral("ms");
        }
        laufzeit->setText(text);
    });
    takt->start(100);
    status->addWidget(meldung, 1);
    status->addPermanentWidget(haupt);
    status->addPermanentWidget(neben);
    Host.Statusfeld = meldung;
    Host.Hauptbalken = haupt;
    Host.Nebenbalken = neben;

    ergebnisfenster_ = new TErgebnisfenster(*this);
    farbtabelle_ = new TFarbtabelle(*this);
    verzeichnisfenster_ = new TVerzeichnisfenster(Einstellungen, this);

    move(0, 0);
    resize(1280, 800);
    // The snapshot folder of this run, beside the program or in the user's own folder.
    bool ausweich = false;
    datenordner_ = datenordner.empty() ? Datenordner(Programmverzeichnis(), ausweich) : datenordner;
    QStringList meldungen;
    if (ausweich) meldungen << QString::fromStdString(AusweichordnerMeldung(Host, datenordner_));
    try {
        Undo = std::make_unique<TUndo>(datenordner_);
    } catch (const std::exception& e) {
        // Without a snapshot folder the program runs on, only without undo.
        meldungen << QString::fromUtf8(e.what());
    }
    // The settings, read once; the language they name is loaded.
    std::vector<std::string> verworfen;
    Einstellungen = EinstellungenLesen(Einstellungspfad(), verworfen);
    if (!verworfen.empty()) meldungen << QString::fromStdString(VerworfenMeldung(Host, verworfen));
    if (!Einstellungen.EingestellteSprache.empty()) Host.Texte.EingestellteSprache = Einstellungen.EingestellteSprache;
    SprachmenueAufbauen();
    if (Undo) Undo->AnzahlUndoFiles = Einstellungen.AnzahlUndoFiles;
    multithread_->setChecked(Einstellungen.MultithreadAktiv);
    EinstellungenAnwenden();
    Host.Texte.SpracheLaden(Programmverzeichnis());
    QtTexteLaden(Host.Texte.EingestellteSprache);
    MeldungsspracheWaehlen(Host.Texte.EingestellteSprache);
    if (Undo) Undo->UndoLeeren();
    UndoKnoepfe();
    if (!meldungen.isEmpty()) Host.Statustext(meldungen.join(QStringLiteral("  ")).toStdString());
    BildschirmelementeAnwenden();
    Fenstertitel();
    Aktualisieren();
    qApp->installEventFilter(this);
}

THauptfenster::~THauptfenster()
{
    // A field that has the focus reports its edit when the focus leaves it, which happens while the
    // window's widgets are torn down: by then there is no window left to take the value.
    for (QLineEdit* feld : findChildren<QLineEdit*>()) disconnect(feld, nullptr, this, nullptr);
}

std::pair<int, int> THauptfenster::AktuelleIndizes() const
{
    const TFLUGZEUG* f = Szene ? Szene->Flugzeug.get() : nullptr;
    if (!f) return {-1, -1};
    const TFLAECHE* fl = f->Flaechen.Get(f->AktuelleFlaeche);
    if (!fl) return {-1, -1};
    return {f->AktuelleFlaeche, fl->Segmente.Get(fl->AktuellesSegment) ? fl->AktuellesSegment : -1};
}

QPushButton* THauptfenster::Knopf(const QString& name, const QString& beschriftung)
{
    auto* k = new QPushButton(beschriftung, this);
    k->setObjectName(name);
    return k;
}

QPushButton* THauptfenster::Bearbeitungsknopf(const QString& name, const QString& beschriftung,
                                             std::function<bool(TBearbeitung&)> operation)
{
    QPushButton* k = Knopf(name, beschriftung);
    connect(k, &QPushButton::clicked, this, [this, operation = std::move(operation)] { Bearbeiten(operation); });
    return k;
}

void THauptfenster::Aktualisieren()
{
    const char t = Trennzeichen();
    felder_->Aktualisieren();
    const auto [flaeche, segment] = AktuelleIndizes();
    flaechennummer_->setText(flaeche < 0 ? QString() : QString::number(flaeche));
    segmentnummer_->setText(segment < 0 ? QString() : QString::number(segment));
    for (auto [knopf, schalter] : schalterknoepfe_) {
        const QSignalBlocker still(knopf);
        knopf->setChecked(Schalter.*schalter);
    }
    markierungsfeld_->setText(QString::fromStdString(Feldzahl(diagramm2D_->Markierungsposition(), t)));
    Flaechenliste();
    seiteGesamtpolaren_->Aktualisieren();
    if (ergebnisfenster_ && ergebnisfenster_->isVisible()) {
        if (flaeche >= 0 && flaeche + 1 < ergebnisfenster_->Reiter()->count())
            ergebnisfenster_->Reiter()->setCurrentIndex(flaeche + 1);
        ergebnisfenster_->Aktualisieren();
    }
}

void THauptfenster::FeldUebernommen(TNeuaufbau aufbau)
{
    if (TFLUGZEUG* fz = FlugzeugVon(Szene.get())) {
        switch (aufbau) {
        case TNeuaufbau::Flaeche:
            if (TFLAECHE* fl = FlaecheVon(Szene.get())) BaueFlaeche(*fl, Host);
            GitterAufbauen(*fz, Host.Flags);
            break;
        case TNeuaufbau::Gitter: GitterAufbauen(*fz, Host.Flags); break;
        case TNeuaufbau::Masse: GesamtmasseBerechnen(*fz); break;
        case TNeuaufbau::Keiner: break;
        }
    }
    Geaendert = true;
    Host.SnapshotErstellen();
    Aktualisieren();
    NeuZeichnen();
}

bool THauptfenster::Multithread() const { return multithread_->isChecked(); }
bool THauptfenster::Wasser() const { return wasser_->isChecked(); }

void THauptfenster::NachRechnungSchliessen()
{
    if (!schliessenNachRechnung_) return;
    schliessenNachRechnung_ = false;
    close();
}

void THauptfenster::NeuZeichnen()
{
    diagramm2D_->update();
    ansicht3D_->Neu();
    infozeile_->setText(Informationszeile());
}

QString THauptfenster::Informationszeile() const { return diagramm2D_->Informationszeile(); }

void THauptfenster::Fenstertitel()
{
    QString titel = Programmtitel;
    if (FlugzeugVon(Szene.get())) titel += QStringLiteral(", ") + QString::fromStdString(Szene->Name) + QStringLiteral(".vel");
    setWindowTitle(titel);
}

bool THauptfenster::Bearbeiten(const std::function<bool(TBearbeitung&)>& operation)
{
    TFLUGZEUG* fz = FlugzeugVon(Szene.get());
    if (!fz || Host.Flags.RechnungLaeuft) return false;
    // The operation ends itself as every model change: rebuild, lattice, snapshot, refresh, redraw.
    TBearbeitung b{*fz, Host, Schalter.ImmerSpiegeln};
    if (!operation(b)) return false;
    diagramm2D_->MarkierungAufSegment();
    Aktualisieren();
    NeuZeichnen();
    return true;
}

void THauptfenster::SnapshotErstellen()
{
    if (!Undo || !FlugzeugVon(Szene.get())) return;
    Undo->SnapshotErstellen(*Szene, Schalter, Host);
    Geaendert = true;
    // The values shown there no longer belong to the model.
    if (ergebnisfenster_ && ergebnisfenster_->isVisible()) ergebnisfenster_->close();
    UndoKnoepfe();
}

bool THauptfenster::Rueckgaengig()
{
    if (!Undo || Host.Flags.RechnungLaeuft) return false;
    TSchalter schalter = Schalter;
    std::unique_ptr<TSZENE> alt = Undo->Rueckgaengig(Szene->Name, schalter, GeometrieAufbau(Host));
    UndoKnoepfe();
    return SnapshotZeigen(std::move(alt), schalter);
}

bool THauptfenster::Wiederherstellen()
{
    if (!Undo || Host.Flags.RechnungLaeuft) return false;
    TSchalter schalter = Schalter;
    std::unique_ptr<TSZENE> neu = Undo->Wiederherstellen(Szene->Name, schalter, GeometrieAufbau(Host));
    UndoKnoepfe();
    return SnapshotZeigen(std::move(neu), schalter);
}

bool THauptfenster::SnapshotZeigen(std::unique_ptr<TSZENE> szene, const TSchalter& schalter)
{
    // A snapshot that could not be read leaves the scene as it is.
    if (!szene) return false;
    Szene = std::move(szene);
    Schalter = schalter;
    Host.Flags.ErgebnisseGueltig = false;
    diagramm2D_->MarkierungAufSegment();
    Fenstertitel();
    Aktualisieren();
    NeuZeichnen();
    return true;
}

void THauptfenster::EinstellungenAnwenden()
{
    Farben = ZeichenfarbenAus(Einstellungen);
    for (auto [a, wert] : haken_) {
        const QSignalBlocker still(a);
        a->setChecked(Einstellungen.*wert);
    }
    if (diagramm2D_ && ansicht3D_) NeuZeichnen();
}

std::filesystem::path THauptfenster::Einstellungspfad() const { return Einstellungsdatei(datenordner_); }

bool THauptfenster::EinstellungenSpeichern()
{
    if (Undo) Einstellungen.AnzahlUndoFiles = Undo->AnzahlUndoFiles;
    Einstellungen.EingestellteSprache = Host.Texte.EingestellteSprache;
    Einstellungen.MultithreadAktiv = multithread_->isChecked();
    try {
        EinstellungenSchreiben(Einstellungspfad(), Einstellungen);
    } catch (const std::exception& e) {
        Host.Statustext(e.what());
        return false;
    }
    return true;
}

void THauptfenster::UndoKnoepfe()
{
    undo_->setEnabled(Undo && Undo->UndoMoeglich());
    redo_->setEnabled(Undo && Undo->RedoMoeglich());
}

void THauptfenster::AnzahlUndoFilesAendern()
{
    if (!Undo) return;
    QString text = QString::number(Undo->AnzahlUndoFiles);
    for (;;) {
        bool ok = false;
        text = QInputDialog::getText(this, QString::fromStdString(Host.Ausgabetext(2)),
                                     QString::fromStdString(Host.Ausgabetext(2)), QLineEdit::Normal, text, &ok);
        if (!ok || Undo->AnzahlUndoFilesEingeben(Host, text.toStdString())) return;
    }
}

void THauptfenster::FlugzeugNeu()
{
    if (Host.Flags.RechnungLaeuft) return;
    if (Geaendert) {
        // YES saves under a name first and goes on whatever came of it.
        const int antwort = Host.Fehlertext(6);
        if (antwort == KnopfABORT) return;
        if (antwort == KnopfYES) Speichern(true);
    }
    Szene = NeuesFlugzeug();
    Host.Flags.ErgebnisseGueltig = false;
    szenendatei_.clear();
    // The history goes on, so "Undo" returns to the aircraft edited before.
    Host.SnapshotErstellen();
    diagramm2D_->MarkierungAufSegment();
    Fenstertitel();
    Aktualisieren();
    NeuZeichnen();
}

bool THauptfenster::SzeneOeffnen(const std::filesystem::path& datei)
{
    try {
        TSchalter schalter = Schalter;
        std::unique_ptr<TSZENE> neu = SzeneLadenUndAufbauen(datei, schalter, Host);
        Szene = std::move(neu);
        Schalter = schalter;
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QStringLiteral("VELION"), QString::fromUtf8(e.what()));
        return false;
    }
    Host.Flags.ErgebnisseGueltig = false;
    diagramm2D_->MarkierungAufSegment();
    szenendatei_ = datei;
    Szenenverzeichnis = datei.parent_path();
    // A loaded scene starts a history of its own.
    if (Undo) Undo->UndoLeeren();
    Host.SnapshotErstellen();
    Geaendert = false;
    Fenstertitel();
    Aktualisieren();
    NeuZeichnen();
    return true;
}

bool THauptfenster::Speichern(bool unter)
{
    if (!FlugzeugVon(Szene.get())) return false;
    std::filesystem::path ziel = szenendatei_;
    if (unter || ziel.empty()) {
        const QString name = QFileDialog::getSaveFileName(
            this, QString(), QString::fromStdString((Szenenverzeichnis / (Szene->Name + ".vel")).string()),
            QStringLiteral("Flugszene (*.vel)"));
        if (name.isEmpty()) return false;
        ziel = name.toStdString();
        if (ziel.extension() != ".vel") ziel += ".vel";
    }
    try {
        WriteScene(ziel, *Szene, Schalter);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QStringLiteral("VELION"), QString::fromUtf8(e.what()));
        return false;
    }
    szenendatei_ = ziel;
    Szenenverzeichnis = ziel.parent_path();
    Szene->Name = SzenennameAusDatei(ziel);
    Geaendert = false;
    Fenstertitel();
    return true;
}

void THauptfenster::BildschirmelementeAnwenden()
{
    // Every window of the program, as the application owns them.
    QList<QObject*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets()) fenster.append(w);
    ::BildschirmelementeAnwenden(Host.Texte.Bildschirmelementzeilen, fenster);
}

bool THauptfenster::SeiteZeigen(const QString& name)
{
    for (int i = 0; i < seiten_->count(); ++i)
        if (seiten_->tabText(i).compare(name, Qt::CaseInsensitive) == 0 ||
            seiten_->widget(i)->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            seiten_->setCurrentIndex(i);
            return true;
        }
    return false;
}

namespace {

/// The key's code as the settings file counts keys (letters, digits, function keys and the
/// common control keys); 0 for others.
int Tastencode(int taste)
{
    if ((taste >= Qt::Key_A && taste <= Qt::Key_Z) || (taste >= Qt::Key_0 && taste <= Qt::Key_9)) return taste;
    if (taste >= Qt::Key_F1 && taste <= Qt::Key_F24) return 112 + (taste - Qt::Key_F1);
    switch (taste) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

}  // namespace

int TProzessorlast::Messen()
{
    // The first line of /proc/stat: the jiffies of all processors by kind; the fourth and fifth
    // are idle and waiting for input or output.
    QFile datei(QStringLiteral("/proc/stat"));
    if (!datei.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> teile = datei.readLine().simplified().split(' ');
    unsigned long long summe = 0, leer = 0;
    for (int i = 1; i < teile.size(); ++i) {
        const unsigned long long wert = teile[i].toULongLong();
        summe += wert;
        if (i == 4 || i == 5) leer += wert;
    }
    const unsigned long long dSumme = summe - summe_, dLeer = leer - leer_;
    summe_ = summe;
    leer_ = leer;
    if (dSumme == 0 || dLeer > dSumme) return last_;
    last_ = int(std::lround(100.0 * double(dSumme - dLeer) / double(dSumme)));
    return last_;
}

bool THauptfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The boss key ends the program at once, from whichever control of this window has the focus.
    if (ereignis->type() == QEvent::KeyPress && Einstellungen.Cheftaste != 0) {
        auto* w = qobject_cast<QWidget*>(objekt);
        const int code = Tastencode(static_cast<QKeyEvent*>(ereignis)->key());
        if (w && w->window() == this && code == Einstellungen.Cheftaste) {
            SofortBeenden = true;
            close();
            return true;
        }
    }
    // F8 names the control under the mouse, for whoever translates the screen elements.
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_F8) {
        // An open menu of this window holds the keyboard, so its keys count as this window's.
        auto* w = qobject_cast<QWidget*>(objekt);
        if (w && (w->window() == this || qobject_cast<QMenu*>(w->window()))) {
            if (!elementnamen_) elementnamen_ = new TElementnamenfenster(this);
            elementnamen_->Zeigen(QCursor::pos());
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void THauptfenster::closeEvent(QCloseEvent* ereignis)
{
    // A running computation ends first: the request stops it at its next poll.
    Host.Flags.Stoppanforderung = true;
    if (Host.Flags.RechnungLaeuft || Host.Flags.GesamtpolarLaeuft) {
        // The window closes once the stopped computation has returned.
        schliessenNachRechnung_ = true;
        ereignis->ignore();
        return;
    }
    if (Geaendert && !SofortBeenden) {
        const int antwort = Host.Fehlertext(6);
        if (antwort == KnopfABORT || (antwort == KnopfYES && !Speichern(false))) {
            ereignis->ignore();
            return;
        }
    }
    ergebnisfenster_->close();
    EinstellungenSpeichern();
    seiteGesamtpolaren_->Polarfenster()->close();
    ereignis->accept();
}

QAbstractButton* THauptfenster::Schalterknopf(QLayout* zeile, const char* name, const QString& text,
                                              bool TSchalter::*schalter, std::vector<bool TSchalter::*> ausschliessend,
                                              bool schnappschuss)
{
    auto* k = new QToolButton(this);
    k->setObjectName(QString::fromLatin1(name));
    k->setText(text);
    k->setCheckable(true);
    k->setAutoRaise(false);
    zeile->addWidget(k);
    schalterknoepfe_.emplace_back(k, schalter);
    connect(k, &QToolButton::toggled, this, [this, schalter, ausschliessend, schnappschuss](bool an) {
        Schalter.*schalter = an;
        if (an)
            for (bool TSchalter::*anderer : ausschliessend) Schalter.*anderer = false;
        if (schnappschuss && FlugzeugVon(Szene.get())) {
            Geaendert = true;
            Host.SnapshotErstellen();
        }
        Aktualisieren();
        NeuZeichnen();
    });
    return k;
}
