// The window "Berechnete Werte": one tab for the aircraft and one per surface, the values as plain
// text from the core's pages with the strip under the 2D marker highlighted, and the result file;
// beside them the page "Stabilität" with the stability and control derivatives.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTabBar;
class QTabWidget;
class QPlainTextEdit;
class TFensterumgebung;

class TErgebnisfenster : public QDialog {
    Q_OBJECT
public:
    explicit TErgebnisfenster(TFensterumgebung& umgebung);

    /// Opens the window: tab captions rebuilt, the aircraft tab selected, its text filled.
    void Zeigen();
    /// Rebuilds the text of the selected tab.
    void Aktualisieren();
    /// The text the window shows now (the tests read it).
    QString Text() const;
    QTabBar* Reiter() const { return reiter_; }
    /// The line of the marked strip (the strip under the diagram's marker) on the shown page, -1 when
    /// the page shows none.
    int MarkierteZeile() const { return markierteZeile_; }
    /// Writes the result file under `gewaehlt` (extension mended); false while results are not valid.
    bool Speichern(const QString& gewaehlt);

    /// The two pages: the values (aircraft and surface tabs) and "Stabilität".
    QTabWidget* Seiten() const { return seiten_; }
    /// Opens the window on the page "Stabilität".
    void StabilitaetZeigen();
    /// "Ableitungen berechnen": the derivatives at the design state through the document, with the
    /// main window's controls locked and "Berechnung Stopp" live meanwhile; false when refused,
    /// stopped or failed (the page then says why).
    bool AbleitungenBerechnen();
    /// The text the page "Stabilität" shows now (the tests read it).
    QString Stabilitaetstext() const;

private:
    TFensterumgebung& umgebung_;
    QTabWidget* seiten_;
    QTabBar* reiter_;
    QPlainTextEdit* text_;
    QPushButton* berechnen_;
    QPushButton* stopp_;  ///< "Berechnung Stopp" of the page, live while the derivatives are computed
    QLabel* hinweis_;
    QPlainTextEdit* stabilitaet_;
    /// The page of the last analysis and the document's state it belongs to.
    QString ableitungen_;
    long ableitungenStand_ = -1;
    bool fuellt_ = false;
    int markierteZeile_ = -1;

    void StreifenHervorheben(const std::vector<std::string>& zeilen);
    QWidget* SeiteStabilitaet();
    /// The derivatives while they belong to the scene, else what to do for them.
    void StabilitaetFuellen();
};
