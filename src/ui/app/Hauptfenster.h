// The main window as a frame: menus, the pages (each built in a file of its own), the drawing
// groups, the status bar, loading and saving, undo and redo, the settings and the close request.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/Flaechenbearbeitung.h"
#include "ui/common/Eingabefelder.h"
#include "ui/common/Fensterumgebung.h"
#include "ui/app/Prozessorlast.h"

class QLayout;
class QLineEdit;
class QTabWidget;
class QFormLayout;
class QPushButton;
class QCheckBox;
class TErgebnisfenster;
class TAnsicht3D;
class TDiagramm2D;
class QAbstractButton;
class QLabel;
class QListWidget;
class TUndo;
class TFarbtabelle;
class TVerzeichnisfenster;
class QAction;
class QMenu;
class QSplitter;
class QDragEnterEvent;
class QDropEvent;
struct TBearbeitung;
class TSeiteGesamtpolaren;
class TKontexthilfe;
class TElementnamenfenster;

/// The caption's product and version.
inline const QString Programmtitel = QStringLiteral("VELION  Vers. 01.215 25.01.2015");

class THauptfenster : public QMainWindow, public TFensterumgebung {
    Q_OBJECT

public:
    /// `datenordner` holds the settings file and the snapshot folder; empty: the program's own
    /// writable folder (Datenordner).
    explicit THauptfenster(QWidget* parent = nullptr, const std::filesystem::path& datenordner = {});
    ~THauptfenster() override;

    /// Set by the boss key: the close request then ends the program without asking.
    bool SofortBeenden = false;

    /// Loads a scene file: a new aircraft, named after the file. Errors are shown, the old scene stays.
    bool SzeneOeffnen(const std::filesystem::path& datei);
    QWidget* Fenster() override { return this; }
    TEingabefelder& Felder() override { return *felder_; }
    bool Multithread() const override;
    /// The design page's "Wasser / Luft".
    bool Wasser() const;
    void NachRechnungSchliessen() override;
    void Aktualisieren() override;
    void NeuZeichnen() override;
    /// Index of the current surface and of its current segment, each -1 when there is none.
    std::pair<int, int> AktuelleIndizes() const;
    void Fenstertitel();
    /// Applies the screen-element lines of the loaded language to this window and its children.
    void BildschirmelementeAnwenden();
    void SpracheWaehlen(const QString& sprache);
    /// The "Sprachen" menu anew: one item per available language of the settings, in their order.
    void SprachmenueAufbauen();
    /// The page of the left tab row with this caption; false when there is none.
    bool SeiteZeigen(const QString& name);
    /// The design computation with the design page's options. `sofort`: started by an edit with
    /// "sofort rechnen" on; it leaves the pages usable and gives way to the next edit.
    void BerechnungStarten(bool sofort = false);
    /// "Neu" of the aircraft page: asks to save unsaved changes, then a new empty aircraft.
    void FlugzeugNeu();
    /// Runs an editing operation of the aircraft (from this window or another); false when it changed
    /// nothing. The core's edit ends with rebuild, lattice and snapshot; refused while a computation runs.
    bool Bearbeiten(const std::function<bool(TBearbeitung&)>& operation) override;
    bool Bearbeitet(const TAntwort& antwort) override;
    /// Shows why the document refused an operation (status bar); returns whether it was taken.
    bool Antwort(const TAntwort& antwort);
    /// Whether a computation holds the document; the controls that change the scene are grey then.
    void Sperren(bool laeuft) override;
    /// "Undo" and "Redo": the scene of the snapshot before or after the current one; false when
    /// there is none, the scene then stays.
    bool Rueckgaengig();
    bool Wiederherstellen();
    /// "Anzahl Undo-Files": asks until the number is accepted or the dialog is cancelled.
    void AnzahlUndoFilesAendern();
    /// The drawings and the check marks of the menu take the settings; the drawings are redrawn.
    void EinstellungenAnwenden() override;
    /// Writes the settings file with the current state; false (and a status line) when it failed.
    bool EinstellungenSpeichern();
    std::filesystem::path Einstellungspfad() const;
    TErgebnisfenster* Ergebnisfenster() const { return ergebnisfenster_; }
    TAnsicht3D* Ansicht3D() const { return ansicht3D_; }
    TDiagramm2D* Diagramm2D() const override { return diagramm2D_; }
    TSeiteGesamtpolaren* SeiteGesamtpolaren() const { return seiteGesamtpolaren_; }
    TKontexthilfe* Kontexthilfe() const { return kontexthilfe_; }
    /// The line of the marker strip's values under the diagram.
    QString Informationszeile() const;

    /// Whether the scene may be replaced now: no computation runs and unsaved changes were saved or
    /// dropped by the user.
    /// While a computation of "sofort rechnen" runs, it is stopped and `nochmal` runs after it.
    bool SzeneErsetzbar(const std::function<void()>& nochmal);
    /// Opens `datei` in place of the scene when SzeneErsetzbar allows it (the recent files, a drop).
    void SzeneErsetzen(const std::filesystem::path& datei);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    QWidget* SeiteFlugzeug();
    QWidget* SeiteFluegel();
    QWidget* SeiteAuslegung();
    void MenuesAufbauen();
    QWidget* Gruppe2D();
    QWidget* Gruppe3D();
    /// A toggle of a switch stored with the scene, through the document.
    QAbstractButton* Schalterknopf(QLayout* zeile, const char* name, const QString& text, bool TSchalter::*schalter);
    QAbstractButton* Schalterbindung(QAbstractButton* knopf, bool TSchalter::*schalter);
    /// After every model change: the unsaved mark, the undo buttons, the results window closed.
    void NachAenderung();
    /// Asks to save unsaved changes; false when the user cancelled or saving failed.
    bool Ungespeichertes();
    /// The surface and segment under a click in a drawing become current.
    void AuswahlUebernehmen(int flaeche, int segment);
    void Flaechenliste();
    QPushButton* Knopf(const QString& name, const QString& beschriftung);
    /// A button that runs an editing operation through Bearbeiten.
    QPushButton* Bearbeitungsknopf(const QString& name, const QString& beschriftung,
                                   std::function<bool(TBearbeitung&)> operation);
    /// A value of a choice or a switch of the current place through the document's field, as a
    /// typed value goes; false when it was refused (the reason is in the status bar).
    bool FeldSetzen(TFeld feld, const std::string& text);
    /// The chordwise (root) or spanwise (segment) panel distribution.
    void Verteilungswahl(QFormLayout* form, const char* name, const QString& beschriftung, TFeld feld);
    /// A check box of a switch field of the document ("TRUE" or "FALSE").
    void Feldhaken(QFormLayout* form, const QString& name, const QString& beschriftung, TFeld feld);
    /// "man. Beiwerte" with "alfa0 [°]" and "cm0" of the root or of the current segment.
    void Beiwertfelder(QFormLayout* form, bool segment);
    void FlaecheWaehlen(int schritt);
    void SegmentWaehlen(int schritt);
    bool Speichern(bool unter);
    bool SnapshotZeigen(const TAntwort& antwort);
    /// A scene that took the place of the one shown (opened, undone, redone): the marker, the title,
    /// the fields and the drawings follow it; results shown before are no longer current.
    void SzeneZeigen();
    void UndoKnoepfe();
    /// The remembered size (or 1280 x 800) within the screen's free area, at its top left corner.
    void AnBildschirmAnpassen();
    /// The 2D and 3D groups side by side when their area is wide, else one above the other.
    void ZeichenflaechenAusrichten();
    /// A scene file opened or saved heads the recent files.
    void ZuletztGeoeffnet(const std::filesystem::path& datei);
    void ZuletztMenueAufbauen();
    /// With "sofort rechnen" on, the design computation runs once the current event is done.
    void SofortRechnungPlanen();
    /// An edit that comes while a computation of "sofort rechnen" runs stops it and runs after it
    /// (the document takes no edit while it computes); true when `aktion` was put off so.
    bool NachStopp(std::function<void()> aktion);

    TEingabefelder* felder_ = nullptr;
    /// The refresh of the controls that are no text fields (choices, check boxes, read-only values).
    std::vector<std::function<void()>> anzeigen_;
    TProzessorlast prozessorlast_;
    QElapsedTimer laufuhr_;  ///< since the running computation began
    QTabWidget* seiten_ = nullptr;
    QSplitter* teiler_ = nullptr;
    QMenu* zuletztMenue_ = nullptr;
    QLineEdit* flaechennummer_ = nullptr;
    QLineEdit* segmentnummer_ = nullptr;
    QCheckBox* multithread_ = nullptr;
    QCheckBox* wasser_ = nullptr;
    QPushButton* stopp_ = nullptr;
    QPushButton* start_ = nullptr;
    QLineEdit* iterationsschritt_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    TFarbtabelle* farbtabelle_ = nullptr;
    TVerzeichnisfenster* verzeichnisfenster_ = nullptr;
    std::vector<std::pair<QAction*, bool TEinstellungen::*>> haken_;
    TErgebnisfenster* ergebnisfenster_ = nullptr;
    TAnsicht3D* ansicht3D_ = nullptr;
    TDiagramm2D* diagramm2D_ = nullptr;
    TSeiteGesamtpolaren* seiteGesamtpolaren_ = nullptr;
    TKontexthilfe* kontexthilfe_ = nullptr;
    QMenu* sprachmenue_ = nullptr;
    /// F8's window, made when the key is first pressed.
    TElementnamenfenster* elementnamen_ = nullptr;
    QLabel* infozeile_ = nullptr;
    QLineEdit* markierungsfeld_ = nullptr;
    QListWidget* flaechenliste_ = nullptr;
    std::vector<std::pair<QAbstractButton*, bool TSchalter::*>> schalterknoepfe_;
    bool schliessenNachRechnung_ = false;
    QCheckBox* sofort_ = nullptr;
    bool sofortLaeuft_ = false;   ///< the running design computation is one of "sofort rechnen"
    bool rechnetSelbst_ = false;  ///< the changes now come from the computation itself
    bool sofortGeplant_ = false;
    std::vector<std::function<void()>> nachStopp_;
    QElapsedTimer ergebnisalter_;  ///< since the shown results were computed; invalid when they are not current
    QAction* undoAktion_ = nullptr;
    QAction* redoAktion_ = nullptr;
    /// The controls greyed by Sperren, to be enabled again when the computation has ended.
    std::vector<QPointer<QWidget>> gesperrt_;
    std::vector<QPointer<QAction>> gesperrteAktionen_;
};
