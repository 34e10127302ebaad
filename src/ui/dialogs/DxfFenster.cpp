// The DXF window over the core's DXF export.
#include "ui/dialogs/DxfFenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Dateiendung.h"
#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "export/DXF_Export.h"
#include "model/Eingabegrenzen.h"
#include "ui/common/Fensterumgebung.h"
#include "ui/dialogs/Bauexportwahl.h"

namespace {

// One framed group of layer boxes on the right side: Name becomes the group box's object name,
// Titel its caption, and Kaestchen lists the boxes it holds.
struct TEbenengruppe {
    const char* Name;
    const char* Titel;
    std::vector<std::pair<const char*, const char*>> Kaestchen;  ///< object name, caption; in TDxfEbene order
};

// The four groups in their on-screen order. The constructor appends every box to ebenen_ group by
// group, and Optionen sets Ebenen[i] from box i. So all the Kaestchen lists, read one after the
// other, must follow the layer order, and adding or moving an entry here changes which layer each
// box controls.
const TEbenengruppe Ebenengruppen[] = {
    {"GruppeModell3D", "3D-Modell",
     {{"Haut3D", "3D-Haut"}, {"Profilkontur3D", "3D-Profile-Kontur"}, {"Profilsehnen3D", "3D-Profilsehnen"},
      {"Nummerierung3D", "3D-Profil-Nummerierung"}, {"NasenEndleiste3D", "3D-Nasen-Endleiste"}}},
    {"GruppeReal", "2D-Dreiseitenansicht",
     {{"RealProfile", "2D-Real-Profile"}, {"RealNummerierung", "2D-Real-Profilnummerierung "},
      {"RealAussenkontur", "2D-Real-Grundriss (Außenkontur)"}}},
    {"GruppeBau", "2D-Bauplan",
     {{"BauAussenkontur", "2D-Bau-Grundriss (V-Form abgewickelt)"}, {"BauProfile", "2D-Bau-Profile"},
      {"BauNummerierung", "2D-Bau-Profilnummerierung (Verwindungsangabe um Nase)"},
      {"BauVForm", "2D-Bau-Beschriftung V-Form (Nase)"}}},
    {"GruppeSchnitte", "Profilschnitte",
     {{"SchnittKontur", "Profile-Kontur (Profilschnitte normal zur Fläche)"}, {"SchnittSehnen", "Profile-Sehnen"},
      {"SchnittNummerierung", "Profile-Nummerierung"}}},
};

// Adds a labelled line edit as one form row and returns the field. The label gets the field's
// object name with "L_" in front, so "Schrifthoehe" gives the label "L_Schrifthoehe".
QLineEdit* Feld(QWidget* eltern, QFormLayout* form, const char* name, const QString& text, const QString& wert)
{
    auto* feld = new QLineEdit(wert, eltern);
    feld->setObjectName(QString::fromLatin1(name));
    auto* beschriftung = new QLabel(text, eltern);
    beschriftung->setObjectName(QStringLiteral("L_") + QString::fromLatin1(name));
    form->addRow(beschriftung, feld);
    return feld;
}

}  // namespace

// The surface list is bound to TFLAECHE::DxfAuswahl here and in Zeigen, so both use the same
// per-surface selection member.
TDxfFenster::TDxfFenster(TFensterumgebung& umgebung)
    : QDialog(umgebung.Fenster()), umgebung_(umgebung),
      flaechen_(Flaechenwahl(this, umgebung, &TFLAECHE::DxfAuswahl)), einheit_(Einheitenwahl(this))
{
    setObjectName(QStringLiteral("DxfFenster"));
    setWindowTitle(QStringLiteral("DXF-Export"));

    auto* links = new QVBoxLayout;
    auto* flaechenText = new QLabel(QStringLiteral("Zu zeichnende Flächen"), this);
    flaechenText->setObjectName(QStringLiteral("L_Flaechenwahl"));
    links->addWidget(flaechenText);
    links->addWidget(flaechen_, 1);
    auto* form = new QFormLayout;
    auto* einheitText = new QLabel(QStringLiteral("Ausgabeeinheit"), this);
    einheitText->setObjectName(QStringLiteral("L_Ausgabeeinheit"));
    form->addRow(einheitText, einheit_);
    aufloesung_ = Feld(this, form, "Exportaufloesung", QStringLiteral("Anzahl Profilkoordinaten"), QStringLiteral("30"));
    // Chooses the decimal mark for the default values from the current locale: only a decimal
    // point of exactly "," gives ','; any other gives '.'.
    const char t = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    schrifthoehe_ = Feld(this, form, "Schrifthoehe", QStringLiteral("Schrifthöhe [m]"),
                         QString::fromStdString(RealToText(0.02L, 0, 2, t)));
    rippenabstand_ = Feld(this, form, "Rippenabstand", QStringLiteral("max. Rippenabstand der Strakprofilen [m]"),
                          QString::fromStdString(RealToText(0.1L, 0, 1, t)));
    strak_ = new QCheckBox(QStringLiteral("Strakprofile erzeugen"), this);
    strak_->setObjectName(QStringLiteral("Strakprofile"));
    // Strak profiles are on by default, like every layer box below.
    strak_->setChecked(true);
    form->addRow(strak_);
    links->addLayout(form);

    auto* rechts = new QVBoxLayout;
    for (const TEbenengruppe& g : Ebenengruppen) {
        auto* gruppe = new QGroupBox(QString::fromUtf8(g.Titel), this);
        gruppe->setObjectName(QString::fromLatin1(g.Name));
        auto* gl = new QVBoxLayout(gruppe);
        gl->setSpacing(1);
        std::vector<QCheckBox*> kaestchen;
        // Each box is collected twice: into kaestchen for this group's toggle button, and into
        // ebenen_, whose index Optionen uses for the layer flag.
        for (auto [name, text] : g.Kaestchen) {
            auto* k = new QCheckBox(QString::fromUtf8(text), gruppe);
            k->setObjectName(QString::fromLatin1(name));
            k->setChecked(true);
            gl->addWidget(k);
            kaestchen.push_back(k);
            ebenen_.push_back(k);
        }
        auto* alle = new QPushButton(QStringLiteral("alle an / aus"), gruppe);
        // mid(6) drops the first six characters of the group name, "Gruppe", so "GruppeBau" gives
        // the button name "AlleAnAusBau".
        alle->setObjectName(QStringLiteral("AlleAnAus") + QString::fromLatin1(g.Name).mid(6));
        alle->setAutoDefault(false);
        // Any box on: all off; otherwise all on.
        connect(alle, &QPushButton::clicked, this, [kaestchen] {
            // The lambda holds its own copy of this group's pointers, because the local vector
            // ends with the loop pass. The boxes are children of the group box, so the pointers
            // stay valid as long as the dialog.
            const bool eines = std::any_of(kaestchen.begin(), kaestchen.end(), [](QCheckBox* k) { return k->isChecked(); });
            for (QCheckBox* k : kaestchen) k->setChecked(!eines);
        });
        gl->addWidget(alle, 0, Qt::AlignLeft);
        rechts->addWidget(gruppe);
    }

    speichern_ = new QPushButton(QStringLiteral("DXF-Datei speichern unter"), this);
    speichern_->setObjectName(QStringLiteral("DxfSpeichern"));
    auto* schliessen = new QPushButton(QStringLiteral("Fenster schließen"), this);
    schliessen->setObjectName(QStringLiteral("FensterSchliessen"));
    // Without auto-default neither button becomes the dialog's default, so Enter pressed in a
    // field does not press save or close.
    for (QPushButton* k : {speichern_, schliessen}) k->setAutoDefault(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(speichern_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);

    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links, 1);
    spalten->addLayout(rechts, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(spalten, 1);
    l->addLayout(knoepfe);

    // Closing only hides the window, so field values and box states are still there at the next
    // Zeigen.
    connect(schliessen, &QPushButton::clicked, this, &QWidget::hide);
    // The first lambda checks the fields through Optionen before saving. The second writes the
    // chosen path through Exportieren, which reads the fields once more.
    SpeichernAnbinden(this, speichern_, umgebung_, ".DXF", QStringLiteral("DXF-Files (*.DXF)"), [this] { return Optionen().has_value(); },
                      [this](const std::filesystem::path& datei) { return Exportieren(datei); });
}

// Hands the surface list, the save button and the DxfAuswahl member to the shared export-window
// helper.
void TDxfFenster::Zeigen() { ExportfensterZeigen(this, flaechen_, speichern_, umgebung_, &TFLAECHE::DxfAuswahl); }

std::optional<TDxfOptionen> TDxfFenster::Optionen()
{
    TDxfOptionen optionen;
    // Fields are read in a fixed order and the first bad one ends the read. An unusable resolution
    // gives no options at all.
    const std::optional<int> aufloesung = Exportaufloesung(aufloesung_, umgebung_);
    if (!aufloesung) return std::nullopt;
    optionen.Exportaufloesung = *aufloesung;
    // Each tuple pairs a field with its input kind and the option member it fills. The first field
    // that EingabeUebernehmen refuses gets the focus and ends the read, so rippenabstand_ is not
    // checked while schrifthoehe_ is wrong.
    for (auto [feld, art, wert] : {std::tuple{schrifthoehe_, TEingabefeld::Schrifthoehe, &optionen.Schrifthoehe},
                                   std::tuple{rippenabstand_, TEingabefeld::Rippenabstand, &optionen.Rippenabstand}})
        if (!EingabeUebernehmen(umgebung_.Host, art, feld->text().toStdString(), *wert)) {
            feld->setFocus();
            return std::nullopt;
        }
    optionen.Einheitenfaktor = GewaehlterEinheitenfaktor(einheit_);
    optionen.Strakprofile = strak_->isChecked();
    // Box i sets Ebenen[i]; this is right only while ebenen_ holds the boxes in Ebenengruppen
    // order.
    for (std::size_t i = 0; i < ebenen_.size(); ++i) optionen.Ebenen[i] = ebenen_[i]->isChecked();
    return optionen;
}

bool TDxfFenster::Exportieren(const std::filesystem::path& datei)
{
    // Without a scene or an aircraft this returns false with no message of its own.
    if (!umgebung_.Szene || !umgebung_.Szene->Flugzeug) return false;
    // The options are read again here, so the export uses what the fields hold at this moment.
    const std::optional<TDxfOptionen> optionen = Optionen();
    if (!optionen) return false;
    // The window is disabled while writing. It is enabled again after both a normal return and a
    // caught exception.
    setEnabled(false);
    bool geschrieben = false;
    try {
        geschrieben = DxfExportieren(*umgebung_.Szene, *optionen, DateinameMitEndung(datei, ".DXF"), umgebung_.Host);
    } catch (const std::exception& e) {
        // A thrown error becomes a warning box; geschrieben stays false, so the caller sees a
        // failed save.
        QMessageBox::warning(this, QStringLiteral("VELION"), QString::fromUtf8(e.what()));
    }
    setEnabled(true);
    return geschrieben;
}
