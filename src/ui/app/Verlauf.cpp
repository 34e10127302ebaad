// The main window's undo and redo: the scene of an earlier or later snapshot of the document's
// history, and the number of snapshots kept.
#include <QInputDialog>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "app/Undo.h"
#include "ui/app/Hauptfenster.h"
#include "ui/view/Diagramm2D.h"

bool THauptfenster::Rueckgaengig()
{
    if (NachStopp([this] { Rueckgaengig(); })) return false;
    return SnapshotZeigen(Dokument().Rueckgaengig());
}

bool THauptfenster::Wiederherstellen()
{
    if (NachStopp([this] { Wiederherstellen(); })) return false;
    return SnapshotZeigen(Dokument().Wiederholen());
}

bool THauptfenster::SnapshotZeigen(const TAntwort& antwort)
{
    UndoKnoepfe();
    // A snapshot that could not be read leaves the scene as it is; the reason is in the status bar.
    if (!Antwort(antwort)) return false;
    SzeneZeigen();
    return true;
}

void THauptfenster::SzeneZeigen()
{
    diagramm2D_->MarkierungAufSegment();
    Fenstertitel();
    Aktualisieren();
    NeuZeichnen();
    ergebnisalter_.invalidate();
    SofortRechnungPlanen();
}

void THauptfenster::UndoKnoepfe()
{
    const bool frei = !Dokument().RechnungLaeuft();
    undo_->setEnabled(frei && Dokument().UndoMoeglich());
    redo_->setEnabled(frei && Dokument().RedoMoeglich());
    undoAktion_->setEnabled(undo_->isEnabled());
    redoAktion_->setEnabled(redo_->isEnabled());
}

void THauptfenster::AnzahlUndoFilesAendern()
{
    TUndo* undo = Dokument().Undo();
    if (!undo) return;
    QString text = QString::number(undo->AnzahlUndoFiles);
    for (;;) {
        bool ok = false;
        text = QInputDialog::getText(this, QString::fromStdString(Host.Ausgabetext(2)),
                                     QString::fromStdString(Host.Ausgabetext(2)), QLineEdit::Normal, text, &ok);
        if (!ok || undo->AnzahlUndoFilesEingeben(Host, text.toStdString())) return;
    }
}
