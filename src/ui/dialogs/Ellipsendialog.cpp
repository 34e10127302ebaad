// The elliptic wing's input window.
#include "ui/dialogs/Ellipsendialog.h"

#include "geometry/Flaechenbearbeitung.h"
#include "ui/common/Fensterumgebung.h"

TEllipsendialog::TEllipsendialog(TFensterumgebung& umgebung) : QInputDialog(umgebung.Fenster()), umgebung_(umgebung)
{
    setObjectName(QStringLiteral("Ellipsendialog"));
    setInputMode(QInputDialog::TextInput);
    setOkButtonText(QStringLiteral("OK"));
    setCancelButtonText(QStringLiteral("Abbruch"));
    connect(this, &QDialog::accepted, this, [this] {
        const std::string text = textValue().toStdString();
        // A wrong count has shown its error text; the window comes back with the default.
        if (!umgebung_.Bearbeiten([&text](TBearbeitung& b) { return ElliptischeFlaeche(b, text); }) &&
            !umgebung_.Host.Flags.RechnungLaeuft && umgebung_.Szene->Flugzeug)
            Oeffnen();
    });
}

void TEllipsendialog::Oeffnen()
{
    const QString titel = QString::fromStdString(umgebung_.Host.Ausgabetext(229));
    setWindowTitle(titel);
    setLabelText(titel);
    setTextValue(QStringLiteral("15"));
    open();
}
