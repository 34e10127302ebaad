// The spanwise diagrams: the plan of the current surface seen from above and, over the same span
// axis, the strip results of the last computation, named in a legend, the one switched on last with
// its value scale at the left; a marker bar picks one strip.
#pragma once

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

#include "model/TSchalter.h"
#include "model/T_Szene.h"
#include "ui/view/Zeichenfarben.h"

class TFLAECHE;
class THost;

/// The fit of a surface's plan into the area: scale, origin and extent.
struct TPlan {
    double Massstab = 0.0;  ///< pixels per metre
    QPoint Ursprung;        ///< pixel of span 0 (x) and chord 0 (y)
    double SpannweiteMin = 0.0, SpannweiteMax = 0.0, TiefeMin = 0.0, TiefeMax = 0.0;
    /// Pixel of a surface point (chord x, span y): span to the right, chord downwards.
    QPoint Pixel(double x, double y) const;
};

/// The curves of the diagram, in drawing order; ca max and min and the auxiliary circulation curve
/// share the scale of their main curve.
enum TKurvenart : int {
    KurveCaMax, KurveCaMin, KurveCa, KurveGamma, KurveGammaVorgabe, KurveCwi, KurveCwv, KurveCwg, KurveAi, KurveRe
};

/// One curve as drawn: name, pen, the points (span [m], value on the 1e-9 grid) and its vertical scale.
struct TKurve {
    TKurvenart Art = KurveGamma;
    QString Name;
    QPen Stift;
    std::vector<double> Ys;
    std::vector<double> Werte;
    double k = 0.0;  ///< pixels per unit of the 1e-9 grid
    int Basis = 0;   ///< pixel row of the value 0
    bool Nulllinie = true;
    /// Pixel row of a value on the 1e-9 grid.
    int Pixel(double wert) const;
};

/// A tick of the value scale: its pixel row and its value in the curve's unit.
struct TSkalenstrich {
    int Pixel = 0;
    double Wert = 0.0;
};

/// A mark XD, XS or XN: its point, the leader that takes its label out of the plan, the label.
struct TMarke {
    QPoint Mitte;
    QPolygon Fuehrung;
    QRect Beschriftung;
    QString Text;
    QColor Farbe;
};

class TDiagramm2D : public QWidget {
    Q_OBJECT
public:
    TDiagramm2D(const std::unique_ptr<TSZENE>& szene, const TSchalter& schalter, const TZeichenfarben& farben,
                const THost& host, QWidget* parent = nullptr);

    /// Panel grid (on) or plan outline (off).
    bool Panelgitter = true;

    /// Fits the current surface's plan into w x h pixels.
    TPlan PlanEinpassen(const TFLAECHE& fl, int w, int h) const;
    /// The plan as drawn in an area of the given size: fitted right of the value scale.
    TPlan Plan(const TFLAECHE& fl, QSize groesse) const;
    /// Width of the strip at the left that the value scale takes (0 while no curve is drawn).
    int Skalenrand(QSize groesse) const;
    /// The curves drawn at the given size, in drawing order.
    std::vector<TKurve> Kurven(QSize groesse) const;
    /// The curve that carries the value scale: the one switched on last among those drawn; -1 for none.
    int Skalenkurve(const std::vector<TKurve>& kurven) const;
    /// The ticks of the value scale at the given size.
    std::vector<TSkalenstrich> Skalenstriche(QSize groesse) const;
    /// The box of the legend (empty without curves).
    QRect Legendenrahmen(QSize groesse) const;
    /// The marks XD, XS and XN that are switched on, with their labels placed outside the plan.
    std::vector<TMarke> Marken(QSize groesse) const;
    /// Fits the plan and puts the marker in the middle of the current segment.
    void MarkierungAufSegment();
    /// Span position of the marker bar [m] and the strip under it (-1 without plan sections).
    double Markierungsposition() const { return markierung_; }
    void MarkierungSetzen(double y);
    int Markierungsstreifen() const;
    /// The line under the diagram: the marker strip's values and the warnings.
    QString Informationszeile() const;
    /// The diagram drawn off-screen at the given size.
    QImage Bild(QSize groesse) const;

signals:
    /// The marker moved onto a segment: it is to become the current one.
    void SegmentGewaehlt(int segment);
    /// A double click: the wing page is to be shown.
    void FluegelZeigen();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void Klick(QPoint pixel);
    /// Follows the curve switches: the ones turned on since the last look are appended.
    void EinschaltfolgeNachfuehren() const;

    const std::unique_ptr<TSZENE>& szene_;
    const TSchalter& schalter_;
    const TZeichenfarben& farben_;
    const THost& host_;
    double markierung_ = 0.0;
    QPoint mauspunkt_;
    /// The curve switches that are on, in the order they were turned on (kinds of TKurvenart).
    mutable std::vector<int> einschaltfolge_;
};
