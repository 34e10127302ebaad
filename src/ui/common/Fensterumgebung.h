// What the dialogs and side windows reach of the program around them: the document with the scene,
// the host that shows messages, the settings and drawing colours, and the few services of the main
// window's frame (editing with its refresh, the lock while computing, redrawing). The main window
// provides it; the other windows never see the main window itself.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/Dokument.h"
#include "app/Einstellungen.h"
#include "model/TSchalter.h"
#include "model/T_Szene.h"
#include "ui/common/FensterHost.h"
#include "ui/view/Zeichenfarben.h"

class QWidget;
class TDiagramm2D;
class TEingabefelder;
struct TBearbeitung;

class TFensterumgebung {
public:
    TFensterumgebung(const TFensterumgebung&) = delete;
    TFensterumgebung& operator=(const TFensterumgebung&) = delete;

    TFensterHost Host;

private:
    bool ausweichordner_ = false;  ///< the data folder is the user's own, not the program's
    std::filesystem::path datenordner_;
    std::unique_ptr<TDokument> dokument_;

public:
    /// The scene, the file, the history and the switches.
    TDokument& Dokument() { return *dokument_; }
    const TDokument& Dokument() const { return *dokument_; }
    /// The document's scene and switches as the drawings and windows read them.
    const std::unique_ptr<TSZENE>& Szene;
    const TSchalter& Schalter;
    /// The settings file's values; the drawing colours follow them.
    TEinstellungen Einstellungen;
    TZeichenfarben Farben;
    /// The folder of the scene last opened or saved; empty before.
    std::filesystem::path Szenenverzeichnis;

    /// The decimal separator of numbers shown and typed.
    char Trennzeichen() const;
    /// The window dialogs belong to.
    virtual QWidget* Fenster() = 0;
    /// Runs an editing operation of the aircraft; false when it changed nothing or was refused (the
    /// reason is shown). The core's edit ends with rebuild, lattice and snapshot.
    virtual bool Bearbeiten(const std::function<bool(TBearbeitung&)>& operation) = 0;
    /// The answer of a document operation a window ran itself: a refusal is shown as Bearbeiten
    /// shows it, a change brings the fields and drawings up to date.
    virtual bool Bearbeitet(const TAntwort& antwort) = 0;
    /// Whether a computation holds the document; the controls that change the scene are grey then.
    virtual void Sperren(bool laeuft) = 0;
    virtual void Aktualisieren() = 0;
    virtual void NeuZeichnen() = 0;
    /// A close request that came while a computation ran: the window closes when it has ended.
    virtual void NachRechnungSchliessen() = 0;
    /// The design page's switch for worker threads.
    virtual bool Multithread() const = 0;
    /// The drawings and the check marks of the menu take the settings; the drawings are redrawn.
    virtual void EinstellungenAnwenden() = 0;
    virtual TDiagramm2D* Diagramm2D() const = 0;
    /// The input fields of all pages and their commit protocol.
    virtual TEingabefelder& Felder() = 0;

protected:
    /// `datenordner` holds the settings file and the snapshot folder; empty: the program's own
    /// writable folder (Datenordner).
    explicit TFensterumgebung(const std::filesystem::path& datenordner);
    virtual ~TFensterumgebung();
    bool Ausweichordner() const { return ausweichordner_; }
    const std::filesystem::path& Datenordnerpfad() const { return datenordner_; }
};
