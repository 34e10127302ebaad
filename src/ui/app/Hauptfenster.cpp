// The main window as a frame: its parts put together, the status bar, the refresh of every field,
// editing, undo and redo, loading and saving, the settings, the keys and the close request.
#include "ui/app/Hauptfenster.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/Datenordner.h"
#include "app/Einstellungen.h"
#include "ui/app/Flusslayout.h"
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
    : QMainWindow(parent), TFensterumgebung(datenordner)
{
    setObjectName(QStringLiteral("Hauptfenster"));
    Host.Elternfenster = this;
    Host.BeiAktualisieren = [this] { Aktualisieren(); };
    Host.BeiNeuZeichnen = [this] { NeuZeichnen(); };
    // Every change the core reports ends in the document, which keeps the history.
    Host.BeiSnapshot = [this] {
        Dokument().SnapshotErstellen();
        NachAenderung();
    };

    felder_ = new TEingabefelder(this, Dokument());
    felder_->Zurueckstellen = [this](std::function<void()> eingabe) { return NachStopp(std::move(eingabe)); };
    MenuesAufbauen();

    // The pages on the left, in a scroll area so a low screen still reaches every field; the
    // buttons below them stay in view.
    auto* links = new QWidget(this);
    links->setObjectName(QStringLiteral("Seitenbereich"));
    auto* linkeSpalte = new QVBoxLayout(links);
    linkeSpalte->setContentsMargins(0, 0, 0, 0);
    seiten_ = new QTabWidget(links);
    seiten_->setObjectName(QStringLiteral("Seiten"));
    seiten_->addTab(SeiteFlugzeug(), QStringLiteral("Flugzeug"));
    seiten_->addTab(SeiteFluegel(), QStringLiteral("Flügel"));
    seiten_->addTab(SeiteAuslegung(), QStringLiteral("Auslegungsberechnung"));
    seiten_->addTab(seiteGesamtpolaren_ = new TSeiteGesamtpolaren(*this), QStringLiteral("Gesamtpolaren berechnen"));
    auto* rollbereich = new QScrollArea(links);
    rollbereich->setObjectName(QStringLiteral("Seitenrollbereich"));
    rollbereich->setWidget(seiten_);
    rollbereich->setWidgetResizable(true);
    rollbereich->setFrameShape(QFrame::NoFrame);
    rollbereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rollbereich->setMinimumWidth(seiten_->minimumSizeHint().width() + rollbereich->verticalScrollBar()->sizeHint().width());
    linkeSpalte->addWidget(rollbereich, 1);
    TFlusslayout* unten = new TFlusslayout;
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
    linkeSpalte->addLayout(unten);

    // The 2D diagrams and the 3D view, each with its group of controls, beside the pages: the
    // divider between them moves, and they stand side by side when there is room.
    teiler_ = new QSplitter(Qt::Vertical, this);
    teiler_->setObjectName(QStringLiteral("Teiler"));
    teiler_->addWidget(Gruppe2D());
    teiler_->addWidget(Gruppe3D());
    teiler_->setChildrenCollapsible(false);
    // Room for the rows of switches on few lines, so both areas keep their height on a low screen.
    teiler_->setMinimumWidth(440);
    teiler_->installEventFilter(this);
    auto* hauptteiler = new QSplitter(Qt::Horizontal, this);
    hauptteiler->setObjectName(QStringLiteral("Hauptteiler"));
    hauptteiler->addWidget(links);
    hauptteiler->addWidget(teiler_);
    hauptteiler->setChildrenCollapsible(false);
    hauptteiler->setStretchFactor(0, 0);
    hauptteiler->setStretchFactor(1, 1);
    setCentralWidget(hauptteiler);
    setAcceptDrops(true);

    auto* status = statusBar();
    auto* laufzeit = new QLabel(status);
    laufzeit->setObjectName(QStringLiteral("Laufzeit"));
    auto* meldung = new QLabel(status);
    meldung->setObjectName(QStringLiteral("Statusmeldung"));
    auto* alter = new QLabel(status);
    alter->setObjectName(QStringLiteral("Ergebnisalter"));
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
    connect(takt, &QTimer::timeout, this, [this, laufzeit, alter] {
        QString text = QStringLiteral("CPU_Usage=") + QString::number(prozessorlast_.Messen()) + QStringLiteral("%");
        if (!Host.Flags.RechnungLaeuft) laufuhr_.invalidate();
        else {
            if (!laufuhr_.isValid()) laufuhr_.start();
            text += QStringLiteral("  /  Laufzeit ") + QString::number(laufuhr_.elapsed()) + QStringLiteral("ms");
        }
        laufzeit->setText(text);
        // With "sofort rechnen" on: how old the results are that the window shows.
        alter->setVisible(Einstellungen.SofortRechnen);
        if (!Einstellungen.SofortRechnen) return;
        if (Dokument().RechnungLaeuft())
            alter->setText(QString::fromStdString(Sprachwahl("wird gerechnet", "computing")));
        else if (ergebnisalter_.isValid())
            alter->setText(QString::fromStdString(Sprachwahl("Ergebnisse vor ", "results of ")) +
                           QString::number(ergebnisalter_.elapsed() / 1000) + QStringLiteral(" s"));
        else
            alter->setText(QString::fromStdString(Sprachwahl("keine aktuellen Ergebnisse", "no current results")));
    });
    takt->start(100);
    status->addWidget(meldung, 1);
    status->addPermanentWidget(alter);
    status->addPermanentWidget(haupt);
    status->addPermanentWidget(neben);
    Host.Statusfeld = meldung;
    Host.Hauptbalken = haupt;
    Host.Nebenbalken = neben;

    ergebnisfenster_ = new TErgebnisfenster(*this);
    farbtabelle_ = new TFarbtabelle(*this);
    verzeichnisfenster_ = new TVerzeichnisfenster(Einstellungen, this);

    // The snapshot folder of this run, beside the program or in the user's own folder; without
    // one the program runs on, only without undo.
    QStringList meldungen;
    if (Ausweichordner()) meldungen << QString::fromStdString(AusweichordnerMeldung(Host, Datenordnerpfad()));
    if (!Dokument().Undofehler().empty()) meldungen << QString::fromStdString(Dokument().Undofehler());
    // The settings, read once; the language they name is loaded.
    // A data folder without settings yet (a fresh install, the user's own folder) starts from the
    // settings that came with the program, so the languages are known.
    std::vector<std::string> verworfen;
    std::filesystem::path einstellungen = Einstellungspfad();
    if (!std::filesystem::exists(einstellungen)) einstellungen = Einstellungsdatei(Programmverzeichnis());
    Einstellungen = EinstellungenLesen(einstellungen, verworfen);
    if (!verworfen.empty()) meldungen << QString::fromStdString(VerworfenMeldung(Host, verworfen));
    if (!Einstellungen.EingestellteSprache.empty()) Host.Texte.EingestellteSprache = Einstellungen.EingestellteSprache;
    SprachmenueAufbauen();
    if (TUndo* undo = Dokument().Undo()) undo->AnzahlUndoFiles = Einstellungen.AnzahlUndoFiles;
    Dokument().SzenenordnerSetzen(Einstellungen.VerzeichnisFlugzszenen);
    multithread_->setChecked(Einstellungen.MultithreadAktiv);
    {
        const QSignalBlocker still(sofort_);
        sofort_->setChecked(Einstellungen.SofortRechnen);
    }
    EinstellungenAnwenden();
    Host.Texte.SpracheLaden(Programmverzeichnis());
    QtTexteLaden(Host.Texte.EingestellteSprache);
    MeldungsspracheWaehlen(Host.Texte.EingestellteSprache);
    UndoKnoepfe();
    ZuletztMenueAufbauen();
    AnBildschirmAnpassen();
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

std::pair<int, int> THauptfenster::AktuelleIndizes() const { return Dokument().AktuelleIndizes(); }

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
        knopf->setChecked(Dokument().Schalter().*schalter);
    }
    for (const auto& anzeigen : anzeigen_) anzeigen();
    // The document reports its changes through this refresh: the history and the unsaved mark.
    UndoKnoepfe();
    Fenstertitel();
    markierungsfeld_->setText(QString::fromStdString(Feldzahl(diagramm2D_->Markierungsposition(), t)));
    Flaechenliste();
    seiteGesamtpolaren_->Aktualisieren();
    if (ergebnisfenster_ && ergebnisfenster_->isVisible()) {
        if (flaeche >= 0 && flaeche + 1 < ergebnisfenster_->Reiter()->count())
            ergebnisfenster_->Reiter()->setCurrentIndex(flaeche + 1);
        ergebnisfenster_->Aktualisieren();
    }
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
    if (Dokument().Flugzeug()) titel += QStringLiteral(", ") + QString::fromStdString(Szene->Name) + QStringLiteral(".vel");
    // The mark of unsaved changes.
    if (Dokument().Geaendert()) titel += QStringLiteral(" *");
    setWindowTitle(titel);
}

bool THauptfenster::Bearbeiten(const std::function<bool(TBearbeitung&)>& operation)
{
    if (NachStopp([this, operation] { Bearbeiten(operation); })) return false;
    // The operation ends itself as every model change: rebuild, lattice, snapshot, refresh, redraw.
    return Bearbeitet(Dokument().Bearbeiten(operation));
}

bool THauptfenster::Bearbeitet(const TAntwort& antwort)
{
    if (!Antwort(antwort)) return false;
    diagramm2D_->MarkierungAufSegment();
    Aktualisieren();
    NeuZeichnen();
    return true;
}

bool THauptfenster::Antwort(const TAntwort& antwort)
{
    // A refusal says why in the status bar; a value refused by its check has shown its error text.
    if (!antwort && !antwort.Grund.empty()) Host.Statustext(antwort.Grund);
    return bool(antwort);
}

void THauptfenster::NachAenderung()
{
    // The results shown no longer belong to the model, unless the computation itself changed it.
    if (!rechnetSelbst_) {
        ergebnisalter_.invalidate();
        SofortRechnungPlanen();
    }
    // The values shown there no longer belong to the model.
    if (ergebnisfenster_ && ergebnisfenster_->isVisible() && !Dokument().RechnungLaeuft()) ergebnisfenster_->close();
    UndoKnoepfe();
    Fenstertitel();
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

std::filesystem::path THauptfenster::Einstellungspfad() const { return Einstellungsdatei(Datenordnerpfad()); }

bool THauptfenster::EinstellungenSpeichern()
{
    // The size the user gave the window, not that of a maximised one.
    Einstellungen.Fensterbreite = normalGeometry().width();
    Einstellungen.Fensterhoehe = normalGeometry().height();
    if (const TUndo* undo = Dokument().Undo()) Einstellungen.AnzahlUndoFiles = undo->AnzahlUndoFiles;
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

void THauptfenster::AnBildschirmAnpassen()
{
    const QScreen* bildschirm = screen();
    if (!bildschirm) return;
    // The free area of the screen; where no task bar takes its part, 40 pixels are left for one.
    QRect frei = bildschirm->availableGeometry();
    if (frei == bildschirm->geometry()) frei.setHeight(frei.height() - 40);
    const int titel = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QSize groesse(Einstellungen.Fensterbreite > 0 ? Einstellungen.Fensterbreite : 1280,
                  Einstellungen.Fensterhoehe > 0 ? Einstellungen.Fensterhoehe : 800);
    groesse = groesse.boundedTo(QSize(frei.width(), frei.height() - titel)).expandedTo(minimumSizeHint());
    resize(groesse);
    move(frei.topLeft());
    // The pages as wide as they like to be, the drawings the rest.
    if (auto* hauptteiler = findChild<QSplitter*>(QStringLiteral("Hauptteiler")))
        hauptteiler->setSizes({hauptteiler->widget(0)->sizeHint().width(), groesse.width()});
}

void THauptfenster::ZeichenflaechenAusrichten()
{
    // Side by side needs room for two readable areas; a tall, narrow area stacks them.
    const Qt::Orientation richtung =
        teiler_->width() >= 760 && teiler_->width() > teiler_->height() ? Qt::Horizontal : Qt::Vertical;
    if (teiler_->orientation() == richtung) return;
    teiler_->setOrientation(richtung);
    const int laenge = richtung == Qt::Horizontal ? teiler_->width() : teiler_->height();
    teiler_->setSizes({laenge / 2, laenge - laenge / 2});
}

void THauptfenster::BildschirmelementeAnwenden()
{
    // Every window of the program, as the application owns them.
    QList<QObject*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets()) fenster.append(w);
    ::BildschirmelementeAnwenden(Host.Texte.Bildschirmelementzeilen, fenster);
    // The captions of the language are set; the menus get their Alt keys from them. The recent
    // files and the languages are names, not captions.
    Zugriffstasten(menuBar(), {zuletztMenue_, sprachmenue_});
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

bool THauptfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == teiler_ && ereignis->type() == QEvent::Resize) ZeichenflaechenAusrichten();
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
    if (Host.Flags.RechnungLaeuft || Host.Flags.GesamtpolarLaeuft || Dokument().RechnungLaeuft()) {
        // The window closes once the stopped computation has returned.
        schliessenNachRechnung_ = true;
        ereignis->ignore();
        return;
    }
    if (!SofortBeenden && !Ungespeichertes()) {
        ereignis->ignore();
        return;
    }
    ergebnisfenster_->close();
    EinstellungenSpeichern();
    seiteGesamtpolaren_->Polarfenster()->close();
    ereignis->accept();
}

QAbstractButton* THauptfenster::Schalterknopf(QLayout* zeile, const char* name, const QString& text, bool TSchalter::*schalter)
{
    auto* k = new QToolButton(this);
    k->setObjectName(QString::fromLatin1(name));
    k->setText(text);
    k->setAutoRaise(false);
    zeile->addWidget(k);
    return Schalterbindung(k, schalter);
}

QAbstractButton* THauptfenster::Schalterbindung(QAbstractButton* k, bool TSchalter::*schalter)
{
    k->setCheckable(true);
    schalterknoepfe_.emplace_back(k, schalter);
    // The document keeps the exclusive groups (cwi/cwv/cwg, the mouse modes) and the snapshot;
    // the refresh shows what it made of the click.
    connect(k, &QAbstractButton::clicked, this, [this, k, schalter](bool an) {
        if (NachStopp([k] { k->click(); })) return;
        Antwort(Dokument().SchalterSetzen(schalter, an));
        Aktualisieren();
        NeuZeichnen();
    });
    return k;
}

void THauptfenster::Sperren(bool laeuft)
{
    if (!laeuft) {
        for (const QPointer<QWidget>& w : gesperrt_)
            if (w) w->setEnabled(true);
        for (const QPointer<QAction>& a : gesperrteAktionen_)
            if (a) a->setEnabled(true);
        gesperrt_.clear();
        gesperrteAktionen_.clear();
        UndoKnoepfe();
        return;
    }
    // Everything on the pages that would change the scene goes grey; what watches or stops the
    // computation stays. The drawing groups keep their display switches, which the document takes
    // while it runs, but not the buttons that change the aircraft.
    static const QStringList bleiben{QStringLiteral("BerechnungStopp"), QStringLiteral("BerechneteWerte"),
                                     QStringLiteral("PolarStopp"), QStringLiteral("GesamtpolarenAnzeigen")};
    const auto sperren = [this](QWidget* w) {
        if (!w->isEnabled() || bleiben.contains(w->objectName())) return;
        w->setEnabled(false);
        gesperrt_.emplace_back(w);
    };
    for (QWidget* w : seiten_->findChildren<QWidget*>()) {
        if (qobject_cast<QTabBar*>(w) || qobject_cast<QTabWidget*>(w)) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractItemView*>(w))
            sperren(w);
    }
    for (const char* name : {"Undo", "Redo", "Profilschnitt", "NPVerschieben", "Nullpunkt", "Markierungslaenge"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name))) sperren(w);
    // Loading, importing, a new aircraft, undo and a language (which rebuilds the pages) wait.
    QList<QAction*> aktionen{findChild<QAction*>(QStringLiteral("FlugzeugLaden")), findChild<QAction*>(QStringLiteral("TasteNeu")),
                             undoAktion_, redoAktion_, sprachmenue_->menuAction(), zuletztMenue_->menuAction()};
    for (QAction* a : aktionen)
        if (a && a->isEnabled()) {
            a->setEnabled(false);
            gesperrteAktionen_.emplace_back(a);
        }
}
