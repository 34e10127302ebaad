// The import window over the core's import.
#include "ui/dialogs/Importdialog.h"

#include <QMessageBox>

#include "app/Sprachtexte.h"
#include "import/Import.h"
#include "ui/common/Fensterumgebung.h"

// Only existing files can be picked. fileSelected fires when the user confirms a file, and that
// starts Importieren.
TImportdialog::TImportdialog(TFensterumgebung& umgebung) : QFileDialog(umgebung.Fenster()), umgebung_(umgebung)
{
    setObjectName(QStringLiteral("Importdialog"));
    setWindowTitle(QStringLiteral("Import"));
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters({QStringLiteral("*.FLG,*.Tt4,*.Tx4,*.VEL (*.flg *.FLG *.tt4 *.Tt4 *.TT4 *.tx4 *.Tx4 *.TX4 *.vel *.VEL)"),
                    QStringLiteral("Nurflügelfile (*.FLG *.flg)"), QStringLiteral("Trimtab4 (*.Tt4 *.tt4 *.TT4)"),
                    QStringLiteral("Trimtab4_3xxx (*.Tx4 *.tx4 *.TX4)"), QStringLiteral("Velion (*.VEL *.vel)")});
    connect(this, &QFileDialog::fileSelected, this, &TImportdialog::Importieren);
}

void TImportdialog::Oeffnen()
{
    // Each opening starts in the program folder, whatever folder was used last time.
    setDirectory(QString::fromStdString(Programmverzeichnis().string()));
    open();
}

int TImportdialog::Importieren(const QString& datei)
{
    int anzahl = 0;
    try {
        const std::filesystem::path pfad = datei.toStdString();
        // The import runs as a document edit. The lambda reports success only when at least one
        // surface was appended; anzahl stays 0 if the import throws before returning.
        umgebung_.Bearbeiten([&](TBearbeitung& b) {
            anzahl = ::Importieren(b, pfad);
            return anzahl > 0;
        });
    } catch (const std::exception& e) {
        // The warning goes to the main window, since this file dialog has already closed once the
        // file was chosen.
        QMessageBox::warning(umgebung_.Fenster(), QStringLiteral("VELION"), QString::fromUtf8(e.what()));
    }
    return anzahl;
}
