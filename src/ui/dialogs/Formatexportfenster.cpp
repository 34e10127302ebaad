// A formatted-export window over the core's line makers and writer.
#include "ui/dialogs/Formatexportfenster.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "results/Formatexport.h"
#include "results/Polarliste.h"
#include "ui/common/Fensterumgebung.h"
#include "ui/dialogs/Bauexportwahl.h"

namespace {

/// A group of radio buttons, the one at `gewaehlt` checked; returns the buttons in order.
std::vector<QRadioButton*> Wahlgruppe(QWidget* eltern, QHBoxLayout* zeile, const char* name, const QString& titel,
                                      std::vector<std::pair<const char*, const char*>> knoepfe, int gewaehlt)
{
    auto* gruppe = new QGroupBox(titel, eltern);
    gruppe->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(gruppe);
    std::vector<QRadioButton*> r;
    for (auto [objekt, text] : knoepfe) {
        auto* k = new QRadioButton(QString::fromUtf8(text), gruppe);
        k->setObjectName(QString::fromLatin1(objekt));
        l->addWidget(k);
        r.push_back(k);
    }
    // gewaehlt must be a valid index into knoepfe. All buttons share one group box, so Qt's
    // auto-exclusive radio buttons keep exactly one checked.
    r[gewaehlt]->setChecked(true);
    zeile->addWidget(gruppe);
    return r;
}

}  // namespace

// art picks the object name, title, file suffix and line maker. polarliste_ is used only for the
// polar export.
TFormatexportfenster::TFormatexportfenster(TFensterumgebung& umgebung, TFormatexportart art,
                                           std::function<const TPolarliste*()> polarliste)
    : QDialog(umgebung.Fenster()), umgebung_(umgebung), art_(art), polarliste_(std::move(polarliste)),
      zeilen_(new QListWidget(this))
{
    // namen, titel and the zusatz table below are indexed by int(art), so their entries must
    // follow the enum order Geometrie, Werte, Polaren.
    static const char* const namen[] = {"GeometrieExport", "WerteExport", "PolarenExport"};
    static const char* const titel[] = {"Formatierter Geometrie-Export", "Formatierter Export, Berechnete Werte",
                                        "Formatierter Export, Gesamtpolaren"};
    setObjectName(QString::fromLatin1(namen[int(art)]));
    setWindowTitle(QString::fromUtf8(titel[int(art)]));
    setModal(true);

    auto* wahl = new QHBoxLayout;
    // The defaults are: locale decimal mark (index 2), semicolon cells (index 1) and ".CSV" (index
    // 0).
    const auto dezimal = Wahlgruppe(this, wahl, "Dezimalseparator", QStringLiteral("Dezimalseparator"),
                                    {{"DezimalKomma", "Komma ','"}, {"DezimalPunkt", "Punkt '.'"},
                                     {"DezimalLand", "Länderspezifisch"}}, 2);
    const auto zelle = Wahlgruppe(this, wahl, "Zellenseparator", QStringLiteral("Zellenseparator"),
                                  {{"ZelleKomma", "Komma ','"}, {"ZelleSemikolon", "Semikolon ';'"}}, 1);
    const auto endung = Wahlgruppe(this, wahl, "Dateiendung", QStringLiteral("Dateiendung"),
                                   {{"EndungCsv", "*.CSV"}, {"EndungTxt", "*.TXT"}}, 0);
    wahl->addStretch(1);
    // Only these buttons are kept; each other choice is the remaining case. Neither comma nor
    // point checked means the locale's mark, no comma means semicolon, and no ".TXT" means ".CSV".
    dezimalKomma_ = dezimal[0];
    dezimalPunkt_ = dezimal[1];
    zelleKomma_ = zelle[0];
    endungTxt_ = endung[1];
    // Separator clicks remake the lines at once. The extension buttons have no such link because
    // the lines do not depend on them; Endung reads them only when saving.
    for (QRadioButton* k : dezimal) connect(k, &QRadioButton::clicked, this, &TFormatexportfenster::TextErzeugen);
    for (QRadioButton* k : zelle) connect(k, &QRadioButton::clicked, this, &TFormatexportfenster::TextErzeugen);

    zeilen_->setObjectName(QStringLiteral("Exportzeilen"));
    // A fixed-width font keeps the cells of successive lines in columns.
    zeilen_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* speichern = new QPushButton(QStringLiteral("Speichern unter"), this);
    speichern->setObjectName(QStringLiteral("SpeichernUnter"));
    auto* schliessen = new QPushButton(QStringLiteral("Fenster schließen"), this);
    schliessen->setObjectName(QStringLiteral("FensterSchliessen"));
    for (QPushButton* k : {speichern, schliessen}) k->setAutoDefault(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(speichern);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);

    auto* l = new QVBoxLayout(this);
    l->addLayout(wahl);
    l->addWidget(zeilen_, 1);
    l->addLayout(knoepfe);
    resize(760, 560);

    connect(schliessen, &QPushButton::clicked, this, &QWidget::hide);
    connect(speichern, &QPushButton::clicked, this, [this] {
        // The proposed name is the scene name, the suffix and the extension in the export folder.
        // For example, scene "Test" with the polar export and ".TXT" gives "Test_POL.TXT"; without
        // a scene it is "_POL.TXT".
        static const char* const zusatz[] = {"_GEO", "_BW", "_POL"};
        const std::string x = Endung();
        const std::string szene = umgebung_.Szene ? umgebung_.Szene->Name : std::string();
        const QString name = QFileDialog::getSaveFileName(
            this, QString(), QString::fromStdString((Exportordner(umgebung_) / (szene + zusatz[int(art_)] + x)).string()),
            QStringLiteral("Formatierte Files (*%1)").arg(QString::fromStdString(x)));
        // A cancelled file dialog gives an empty name and nothing is written.
        if (!name.isEmpty()) Speichern(name.toStdString());
    });
}

void TFormatexportfenster::Zeigen()
{
    // The lines are remade on every show, so model changes and the time stamp are current.
    TextErzeugen();
    show();
    raise();
    activateWindow();
}

std::string TFormatexportfenster::Endung() const { return endungTxt_->isChecked() ? ".TXT" : ".CSV"; }

void TFormatexportfenster::TextErzeugen()
{
    TExportoptionen optionen;
    const QLocale system = QLocale::system();
    // The system's decimal point, or '.' when the locale reports none.
    const QChar land = system.decimalPoint().isEmpty() ? QLatin1Char('.') : system.decimalPoint().front();
    // Comma and point override the locale. For example, with "Länderspezifisch" checked in a
    // German locale, land is ',' and so is the separator.
    optionen.Dezimaltrenner = dezimalKomma_->isChecked() ? ',' : dezimalPunkt_->isChecked() ? '.' : land.toLatin1();
    optionen.Zellentrenner = zelleKomma_->isChecked() ? ',' : ';';
    const QDateTime jetzt = QDateTime::currentDateTime();
    // The time stamp is the system locale's short date, a space and a 24-hour time.
    optionen.Zeitstempel = (system.toString(jetzt.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                            jetzt.time().toString(QStringLiteral("HH:mm:ss")))
                               .toStdString();
    // f is null without a scene; the geometry and value makers receive that null.
    TFLUGZEUG* f = umgebung_.Szene ? umgebung_.Szene->Flugzeug.get() : nullptr;
    std::vector<std::string> zeilen;
    switch (art_) {
    case TFormatexportart::Geometrie: zeilen = GeometrieExport(f, umgebung_.Host, optionen); break;
    case TFormatexportart::Werte: zeilen = WerteExport(f, umgebung_.Host, optionen); break;
    case TFormatexportart::Polaren: {
        // A static empty list is used when there is no provider or it gives null, so PolarenExport
        // always gets a list.
        static const TPolarliste leer;
        const TPolarliste* liste = polarliste_ ? polarliste_() : nullptr;
        zeilen = PolarenExport(liste ? *liste : leer, umgebung_.Host, optionen);
        break;
    }
    }
    // The shown lines are replaced, not appended to.
    zeilen_->clear();
    for (const std::string& z : zeilen) zeilen_->addItem(QString::fromStdString(z));
}

std::filesystem::path TFormatexportfenster::Speichern(const std::filesystem::path& gewaehlt)
{
    std::vector<std::string> zeilen;
    // The lines are taken as shown in the list, not made anew, so the saved time stamp matches the
    // displayed one.
    for (int i = 0; i < zeilen_->count(); ++i) zeilen.push_back(zeilen_->item(i)->text().toStdString());
    try {
        // ExportSpeichern gets the chosen extension. A thrown error becomes a warning box and an
        // empty path.
        return ExportSpeichern(zeilen, gewaehlt, Endung());
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QStringLiteral("VELION"), QString::fromUtf8(e.what()));
        return {};
    }
}
