// The profile selection window: folder and file lists, preview, values, checks, taking over.
#include "ui/dialogs/Profilauswahl.h"

#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/Sprachtexte.h"
#include "common/Dateiendung.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "profile/Profilbeiwerte.h"
#include "profile/T_Profil.h"
#include "ui/common/Fensterumgebung.h"
#include "ui/dialogs/Profilzeichnung.h"

namespace {

/// The drawing area of the preview.
class TProfilvorschau : public QWidget {
public:
    // Keeps a reference to the dialog's preview profile and draws whatever it currently holds. The
    // profile is owned through a unique_ptr, so its address stays fixed for the dialog's lifetime.
    TProfilvorschau(const TProfil& profil, QWidget* eltern) : QWidget(eltern), profil_(profil)
    {
        setObjectName(QStringLiteral("Vorschau"));
        setMinimumSize(360, 140);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        // Repaints from the current preview at the widget's current size on every paint.
        ProfilZeichnen(maler, profil_, width(), height(), Qt::black, true, true);
    }

private:
    const TProfil& profil_;
};

// Creates an empty list with the given object name, owned by `eltern`.
QListWidget* Liste(QWidget* eltern, const char* name)
{
    auto* l = new QListWidget(eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Creates a caption label with the given object name, owned by `eltern`.
QLabel* Beschriftung(QWidget* eltern, const char* name, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

// zeichnung_ is given *vorschau_, so vorschau_ must already be built. C++ builds members in their
// declaration order, not the order of this list.
TProfilauswahl::TProfilauswahl(TFensterumgebung& umgebung)
    : QDialog(umgebung.Fenster()), umgebung_(umgebung), vorschau_(std::make_unique<TProfil>()),
      ordnerfeld_(new QLineEdit(this)), ordnerliste_(Liste(this, "Ordnerliste")), dateiliste_(Liste(this, "Dateiliste")),
      beiwerte_(Liste(this, "Beiwerte")), fehlerliste_(Liste(this, "Fehlerliste")),
      zeichnung_(new TProfilvorschau(*vorschau_, this))
{
    setObjectName(QStringLiteral("Profilauswahl"));
    setWindowTitle(QStringLiteral("Profilauswahl"));
    ordnerfeld_->setObjectName(QStringLiteral("Ordner"));
    // Check failures and load hints appear in red; the height cap keeps the preview visible.
    fehlerliste_->setStyleSheet(QStringLiteral("color: red"));
    fehlerliste_->setMaximumHeight(110);

    auto* uebernehmen = new QPushButton(QStringLiteral("Profil übernehmen"), this);
    uebernehmen->setObjectName(QStringLiteral("ProfilUebernehmen"));
    auto* abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    abbruch->setObjectName(QStringLiteral("Abbruch"));

    auto* links = new QVBoxLayout;
    links->addWidget(Beschriftung(this, "L_Ordner", QStringLiteral("Ordner")));
    links->addWidget(ordnerfeld_);
    links->addWidget(ordnerliste_, 1);
    links->addWidget(Beschriftung(this, "L_Dateiliste", QStringLiteral("Profildateien (*.dat)")));
    links->addWidget(dateiliste_, 2);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Beschriftung(this, "L_Beiwerte", QStringLiteral("Beiwerte des gewählten Profiles")));
    rechts->addWidget(beiwerte_, 1);
    rechts->addWidget(zeichnung_, 1);
    rechts->addWidget(Beschriftung(this, "L_Fehlerliste", QStringLiteral("Fehlerliste")));
    rechts->addWidget(fehlerliste_);
    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links, 2);
    spalten->addLayout(rechts, 3);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(uebernehmen);
    knoepfe->addWidget(abbruch);
    auto* l = new QVBoxLayout(this);
    l->addLayout(spalten, 1);
    l->addLayout(knoepfe);
    resize(820, 600);

    // If Enter is pressed on a folder that cannot be shown, the field reverts to the last folder
    // that was shown.
    connect(ordnerfeld_, &QLineEdit::returnPressed, this, [this] {
        if (!OrdnerZeigen(ordnerfeld_->text())) ordnerfeld_->setText(QDir::toNativeSeparators(ordner_));
    });
    connect(ordnerliste_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OrdnerZeigen(QDir(ordner_).filePath(item->text())); });
    connect(dateiliste_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        // The list reports an empty text when it is cleared on a folder change; that case is
        // ignored.
        if (!name.isEmpty()) DateiWaehlen(name);
    });
    // Activating a file (double-click or Enter) takes it over at once.
    connect(dateiliste_, &QListWidget::itemActivated, this, [this] { Uebernehmen(); });
    connect(uebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    connect(abbruch, &QPushButton::clicked, this, &QWidget::hide);
}

// Defined here, where TProfil is a complete type, as std::unique_ptr needs for deleting the
// preview.
TProfilauswahl::~TProfilauswahl() = default;

void TProfilauswahl::Oeffnen(bool segment)
{
    const TFLUGZEUG* f = umgebung_.Szene ? umgebung_.Szene->Flugzeug.get() : nullptr;
    if (!f) return;
    // No current target (Flaeche below 0) means the window does not open at all.
    const TProfilziel ziel = AktuellesProfilziel(*f, segment);
    if (ziel.Flaeche < 0) return;
    // The target is stored for Uebernehmen, which writes the chosen file to it.
    ziel_ = ziel;
    // The folder last closed in, else the program's own; one that has gone is passed over.
    if (Profilverzeichnis.empty() || !OrdnerZeigen(QString::fromStdString(Profilverzeichnis.string())))
        OrdnerZeigen(QString::fromStdString(Programmverzeichnis().string()));
    if (!isVisible()) {
        // The window is centred on its screen only when it is not already visible; a visible
        // window keeps its place.
        if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
        show();
    }
    raise();
    activateWindow();
    dateiliste_->setFocus();
}

bool TProfilauswahl::OrdnerZeigen(const QString& ordner)
{
    QDir dir(ordner);
    // An empty, missing or unreadable folder returns false and leaves the field and both lists
    // unchanged.
    if (ordner.isEmpty() || !dir.exists() || !dir.isReadable()) return false;
    ordner_ = dir.absolutePath();
    ordnerfeld_->setText(QDir::toNativeSeparators(ordner_));
    ordnerliste_->clear();
    // ".." is offered everywhere except at a root.
    if (!dir.isRoot()) ordnerliste_->addItem(QStringLiteral(".."));
    ordnerliste_->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    dateiliste_->clear();
    dateiliste_->addItems(dir.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    return true;
}

bool TProfilauswahl::DateiWaehlen(const QString& name)
{
    const QList<QListWidgetItem*> treffer = dateiliste_->findItems(name, Qt::MatchExactly);
    if (treffer.isEmpty()) return false;
    // Selecting an item that is not yet current only moves the selection. The list's signal then
    // calls this method again, and the profile loads on that second call.
    if (dateiliste_->currentItem() != treffer.front()) {
        dateiliste_->setCurrentItem(treffer.front());  // comes back here through the list's signal
        return true;
    }
    // A preview that cannot be read keeps the last readable one: nothing to report here, the
    // error comes when the file is taken over.
    try {
        // The hints are replaced only after a successful load, so they always belong to the
        // profile shown.
        std::vector<std::string> hinweise = vorschau_->LoadDat(QDir(ordner_).filePath(name).toStdString());
        vorschauHinweise_ = std::move(hinweise);
        BerechneBeiwerte(*vorschau_);
    } catch (const std::exception&) {
    }
    VorschauFuellen();
    return true;
}

void TProfilauswahl::VorschauFuellen()
{
    // Decimal mark for the values: ',' only when the locale's point is exactly ",".
    const char trennzeichen = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    beiwerte_->clear();
    // One line per coefficient: its name, " = ", the value and its unit.
    for (int i = 0; i < TProfil::AnzahlBeiwerte; ++i)
        beiwerte_->addItem(QString::fromLatin1(TProfil::Beiwertnamen[i]) + QStringLiteral(" = ") +
                           QString::fromStdString(RealToText(vorschau_->Beiwert(i), 0, 5, trennzeichen)) +
                           QString::fromUtf8(Beiwerteinheiten[i]));
    // An open trailing edge changes the values of the 2D analysis much; it stands beside them.
    if (const std::string endleiste = vorschau_->EndleistenHinweis(); !endleiste.empty()) {
        beiwerte_->addItem(QString::fromStdString(endleiste));
        // The trailing-edge note is coloured differently from the red error list.
        beiwerte_->item(beiwerte_->count() - 1)->setForeground(QColor(0xB0, 0x50, 0x00));
    }
    fehlerliste_->clear();
    // Checks and hints appear only for a profile with points; an empty preview leaves the error
    // list empty.
    if (vorschau_->Anzahl() > 0) {
        const TProfilpruefung p = vorschau_->Pruefen();
        // Each entry pairs a failed check with its message number. The checks expect exactly one
        // point at x zero, so both zero and more than one are reported.
        const std::pair<bool, int> fehler[] = {{!p.Nasenhoehe, 153},    {!p.Endleistenmitte, 154},
                                               {!p.Nasenposition, 155}, {!p.EndleisteOben, 156},
                                               {!p.EndleisteUnten, 157}, {p.AnzahlXNull == 0, 158},
                                               {p.AnzahlXNull > 1, 159}};
        for (auto [gescheitert, text] : fehler)
            if (gescheitert) fehlerliste_->addItem(QString::fromStdString(umgebung_.Host.Ausgabetext(text)).trimmed());
        for (const std::string& hinweis : vorschauHinweise_) fehlerliste_->addItem(QString::fromStdString(hinweis));
    }
    // Redraws the preview after every change, readable or not.
    zeichnung_->update();
}

bool TProfilauswahl::Uebernehmen()
{
    // With no file selected, nothing is taken over.
    const QListWidgetItem* datei = dateiliste_->currentItem();
    if (!datei) return false;
    const std::filesystem::path pfad = QDir(ordner_).filePath(datei->text()).toStdString();
    // The document's operation, the same the command line's "edit --profil" runs. A file it cannot
    // read is shown as a message and the window stays open; while a computation runs the refusal
    // goes to the status bar as every refused edit.
    std::vector<std::string> hinweise;
    const TAntwort antwort = umgebung_.Dokument().ProfilSetzen(ziel_, pfad, &hinweise);
    // A refusal with a reason is shown in a box while no computation runs, and the window stays
    // open. Otherwise the answer goes on to Bearbeitet.
    if (!antwort && !antwort.Grund.empty() && !umgebung_.Dokument().RechnungLaeuft()) {
        QMessageBox::warning(this, QStringLiteral("VELION"), QString::fromStdString(antwort.Grund));
        return false;
    }
    // If Bearbeitet does not accept the answer, the window stays open.
    if (!umgebung_.Bearbeitet(antwort)) return false;
    // Only the first load hint reaches the status bar.
    if (!hinweise.empty()) umgebung_.Host.Statustext(hinweise.front());
    // Hiding runs hideEvent, which remembers the current folder.
    hide();
    return true;
}

void TProfilauswahl::SpeichernUnter(bool segment)
{
    TFLUGZEUG* f = umgebung_.Szene ? umgebung_.Szene->Flugzeug.get() : nullptr;
    const TProfil* profil = f ? Zielprofil(*f, AktuellesProfilziel(*f, segment)) : nullptr;
    if (!profil) return;
    // The proposal uses the last profile folder, or the program folder when none is known yet.
    const std::filesystem::path ordner = Profilverzeichnis.empty() ? Programmverzeichnis() : Profilverzeichnis;
    const QString gewaehlt = QFileDialog::getSaveFileName(
        umgebung_.Fenster(), QString(), QString::fromStdString((ordner / profil->Dateiname).string()),
        QStringLiteral("Profildateien (*dat)"));
    // A cancelled dialog gives an empty name and nothing is saved.
    if (!gewaehlt.isEmpty()) ProfilSpeichern(segment, gewaehlt.toStdString());
}

std::filesystem::path TProfilauswahl::ProfilSpeichern(bool segment, const std::filesystem::path& gewaehlt)
{
    TFLUGZEUG* f = umgebung_.Szene ? umgebung_.Szene->Flugzeug.get() : nullptr;
    // The target profile is looked up again, so this also works when called directly without
    // SpeichernUnter.
    const TProfil* profil = f ? Zielprofil(*f, AktuellesProfilziel(*f, segment)) : nullptr;
    if (!profil) return {};
    // The file written is the chosen path run through DateinameMitEndung with ".dat", which is
    // also the returned path.
    const std::filesystem::path ziel = DateinameMitEndung(gewaehlt, ".dat");
    try {
        profil->SaveDat(ziel);
    } catch (const std::exception& e) {
        QMessageBox::warning(umgebung_.Fenster(), QStringLiteral("VELION"), QString::fromUtf8(e.what()));
        return {};
    }
    // Only a successful save sets the remembered folder, so the next Oeffnen or save starts there.
    Profilverzeichnis = ziel.parent_path();
    return ziel;
}

void TProfilauswahl::hideEvent(QHideEvent* ereignis)
{
    // Every hide stores the shown folder, whether it comes from Abbruch, a take-over or closing
    // the window, so the next Oeffnen starts there.
    if (!ordner_.isEmpty()) Profilverzeichnis = ordner_.toStdString();
    QDialog::hideEvent(ereignis);
}
