// The spanwise diagrams, drawn with QPainter into an image of the area's size: plan or panel grid,
// flaps, the curves of the strip results each on its own vertical scale, marks and the marker bar.
#include "ui/view/Diagramm2D.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "common/Host.h"
#include "common/Mathe.h"
#include "common/Zahlentext.h"
#include "evaluation/Spannweitenkurven.h"
#include "model/T_FLAECHE.h"
#include "model/T_FLUGZEUG.h"
#include "model/T_SEGMENT.h"
#include "profile/T_Profil.h"

namespace {

const TFLUGZEUG* FlugzeugVon(const TSZENE* s) { return s ? s->Flugzeug.get() : nullptr; }

TFLAECHE* AktuelleFlaeche(const TSZENE* s)
{
    const TFLUGZEUG* f = FlugzeugVon(s);
    return f ? f->Flaechen.Get(f->AktuelleFlaeche) : nullptr;
}

const TKoordinate& Erster(const TProfil& p) { return *p.Punkt(0); }
const TKoordinate& Letzter(const TProfil& p) { return *p.Punkt(p.Anzahl() - 1); }

/// The strip's value in a slot; 0 for an empty cell.
double Wert(const TFLAECHE& fl, int streifen, int slot)
{
    const TErgebnis* e = fl.Ergebnisraster.Get(streifen, slot);
    return e ? double(e->Wert) : 0.0;
}

/// Values on a grid of 1e-9 of their unit: the curves compare and plot these.
std::vector<double> Gerastert(const std::vector<double>& werte)
{
    std::vector<double> r;
    for (double w : werte) r.push_back(double(std::llround(w * 1e9)));
    return r;
}

/// Smallest and largest value of the smooth Catmull-Rom curve through the points (both start at 0).
std::pair<double, double> Extreme(const std::vector<double>& v)
{
    double vmin = 0.0, vmax = 0.0;
    if (v.empty()) return {vmin, vmax};
    std::vector<double> p;
    p.push_back(v.front());
    p.insert(p.end(), v.begin(), v.end());
    p.push_back(v.back());
    for (std::size_t i = 0; i + 3 < p.size(); ++i)
        for (int n = 0; n <= 10; ++n) {
            const double t = n / 10.0;
            const double w = 0.5 * (2.0 * p[i + 1] + (p[i + 2] - p[i]) * t +
                                    (2.0 * p[i] - 5.0 * p[i + 1] + 4.0 * p[i + 2] - p[i + 3]) * t * t +
                                    (-p[i] + 3.0 * p[i + 1] - 3.0 * p[i + 2] + p[i + 3]) * t * t * t);
            vmin = std::min(vmin, w);
            vmax = std::max(vmax, w);
        }
    return {vmin, vmax};
}

/// Gives the curve its vertical scale from the extremes of its values: it fills the height less 20
/// pixels at top and bottom.
void Skalieren(TKurve& kurve, std::pair<double, double> extreme, int h)
{
    const double summe = std::abs(extreme.second) + std::abs(extreme.first);
    kurve.k = summe == 0.0 ? 0.0 : (h - 40) / summe;
    kurve.Basis = h - int(std::lround(std::abs(extreme.first) * kurve.k)) - 20;
}

/// Zero line and polyline of one curve over its span positions.
void Kurve(QPainter& m, const TPlan& plan, const TKurve& kurve)
{
    if (kurve.Nulllinie) {
        QPen strich = kurve.Stift;
        strich.setStyle(Qt::DashDotLine);
        m.setPen(strich);
        m.drawLine(plan.Pixel(0, plan.SpannweiteMin).x(), kurve.Basis, plan.Pixel(0, plan.SpannweiteMax).x(), kurve.Basis);
    }
    m.setPen(kurve.Stift);
    QPolygon linie;
    for (std::size_t i = 0; i < kurve.Werte.size(); ++i)
        linie << QPoint(plan.Pixel(0, kurve.Ys[i]).x(), kurve.Pixel(kurve.Werte[i]));
    m.drawPolyline(linie);
}

/// A round step for about `anzahl` intervals over `spanne`: 1, 2 or 5 times a power of ten.
double Rundschritt(double spanne, double anzahl)
{
    const double roh = spanne / std::max(1.0, anzahl);
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    for (double f : {1.0, 2.0, 5.0})
        if (f * zehner >= roh) return f * zehner;
    return 10.0 * zehner;
}

/// The text of a scale value with as many decimals as the step needs.
QString Skalentext(double wert, double schritt)
{
    const int dezimalen = std::clamp(int(-std::floor(std::log10(schritt) + 1e-9)), 0, 6);
    // No thousands separator: with a decimal comma "140.000" would read as a fraction.
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(std::abs(wert) < schritt / 2.0 ? 0.0 : wert, 'f', dezimalen);
}

/// The widest scale label the strip at the left keeps room for.
const QString BreitesterSkalentext = QStringLiteral("-0,00000");

/// A mark of XD, XS or XN: a filled circle, a horizontal tick, the leader and the label on a patch
/// of the background, so that curves running behind it do not hide it.
void Zeichen(QPainter& m, const TMarke& marke, const QColor& hintergrund)
{
    m.setPen(QPen(Qt::black, 1));
    m.setBrush(marke.Farbe);
    m.drawEllipse(marke.Mitte, 6, 6);
    m.setBrush(Qt::NoBrush);
    m.drawLine(marke.Mitte.x() - 9, marke.Mitte.y(), marke.Mitte.x() + 9, marke.Mitte.y());
    m.drawPolyline(marke.Fuehrung);
    m.fillRect(marke.Beschriftung, hintergrund);
    m.drawText(marke.Beschriftung, Qt::AlignCenter, marke.Text);
}

}  // namespace

int TKurve::Pixel(double wert) const { return Basis - int(std::lround(wert * k)); }

QPoint TPlan::Pixel(double x, double y) const
{
    return {Ursprung.x() + int(std::lround(y * Massstab)), Ursprung.y() + int(std::lround(x * Massstab))};
}

TDiagramm2D::TDiagramm2D(const std::unique_ptr<TSZENE>& szene, const TSchalter& schalter, const TZeichenfarben& farben,
                         const THost& host, QWidget* parent)
    : QWidget(parent), szene_(szene), schalter_(schalter), farben_(farben), host_(host)
{
    setObjectName(QStringLiteral("Diagramm2D"));
    setMinimumSize(200, 150);
    setMouseTracking(false);
}

TPlan TDiagramm2D::PlanEinpassen(const TFLAECHE& fl, int w, int h) const
{
    TPlan p;
    for (int j = 0; j < fl.Segmente.Count(); ++j)
        for (const auto& schnitt : fl.Segmente.Get(j)->Grundrissschnitte) {
            if (schnitt->Anzahl() == 0) continue;
            for (const TKoordinate& k : schnitt->Punkte()) p.TiefeMin = std::min(p.TiefeMin, double(k.X));
            p.TiefeMax = std::max(p.TiefeMax, double(Erster(*schnitt).X));
            p.SpannweiteMin = std::min(p.SpannweiteMin, double(Erster(*schnitt).Y));
            p.SpannweiteMax = std::max(p.SpannweiteMax, double(Erster(*schnitt).Y));
        }
    const double breite = std::abs(p.SpannweiteMax) + std::abs(p.SpannweiteMin);
    const double tiefe = std::abs(p.TiefeMax) + std::abs(p.TiefeMin);
    const int rand = fl.Rand2D;
    // A plan without extent in one direction is fitted by the other alone.
    const double sy = breite > 0.0 ? (w - 2 * rand) / breite : HUGE_VAL;
    const double sx = tiefe > 0.0 ? (h - 2 * rand) / tiefe : HUGE_VAL;
    double s = std::min(sx, sy);
    if (!std::isfinite(s) || s < 0.0) s = 0.0;
    p.Massstab = std::round(s) * double(fl.Zoom2D);
    const int wp = int(std::lround(breite * p.Massstab));
    const int hp = int(std::lround(tiefe * p.Massstab));
    const int mx = (w - wp) / 2;
    const int my = (h - hp) / 2;
    p.Ursprung = QPoint(int(std::lround(std::abs(p.SpannweiteMin) * p.Massstab)) + mx + fl.Verschiebung2D.x,
                        int(std::lround(std::abs(p.TiefeMin) * p.Massstab)) + my + fl.Verschiebung2D.y);
    return p;
}

TPlan TDiagramm2D::Plan(const TFLAECHE& fl, QSize groesse) const
{
    const int rand = Skalenrand(groesse);
    TPlan p = PlanEinpassen(fl, groesse.width() - rand, groesse.height());
    p.Ursprung.rx() += rand;
    return p;
}

int TDiagramm2D::Skalenrand(QSize groesse) const
{
    return Kurven(groesse).empty() ? 0 : fontMetrics().horizontalAdvance(BreitesterSkalentext) + 14;
}

void TDiagramm2D::EinschaltfolgeNachfuehren() const
{
    const std::array<std::pair<TKurvenart, bool>, 7> an{{{KurveGamma, schalter_.GammaLokal},
                                                         {KurveCa, schalter_.CaLokal},
                                                         {KurveCwi, schalter_.CwiLokal},
                                                         {KurveCwv, schalter_.CwvLokal},
                                                         {KurveCwg, schalter_.CwgLokal},
                                                         {KurveAi, schalter_.AiLokal},
                                                         {KurveRe, schalter_.ReLokal}}};
    std::erase_if(einschaltfolge_, [&an](int art) {
        return std::none_of(an.begin(), an.end(), [art](const auto& a) { return a.first == art && a.second; });
    });
    for (const auto& [art, ein] : an)
        if (ein && std::find(einschaltfolge_.begin(), einschaltfolge_.end(), art) == einschaltfolge_.end())
            einschaltfolge_.push_back(art);
}

std::vector<TKurve> TDiagramm2D::Kurven(QSize groesse) const
{
    std::vector<TKurve> kurven;
    const TFLAECHE* fl = AktuelleFlaeche(szene_.get());
    const int h = groesse.height();
    if (!fl || !host_.Flags.ErgebnisseGueltig) return kurven;
    const std::vector<TStreifenschnitt> streifen = Streifenschnitte(*fl);
    if (streifen.empty()) return kurven;
    const bool profil = host_.Flags.ProfilauswertungGueltig;
    std::vector<double> ys;
    for (const TStreifenschnitt& st : streifen) ys.push_back(double(st.Y()));
    const auto text = [this](int n) { return QString::fromStdString(host_.Ausgabetext(n)); };
    const auto reihe = [&](auto wert) {
        std::vector<double> v;
        for (std::size_t k = 0; k < streifen.size(); ++k) v.push_back(wert(int(k)));
        return Gerastert(v);
    };
    const auto neu = [&](TKurvenart art, const QString& name, const QColor& farbe, Qt::PenStyle stil, std::vector<double> werte,
                         bool nulllinie = true) -> TKurve& {
        TKurve k;
        k.Art = art;
        k.Name = name;
        k.Stift = QPen(farbe, 1, stil);
        k.Ys = ys;
        k.Werte = std::move(werte);
        k.Nulllinie = nulllinie;
        Skalieren(k, Extreme(k.Werte), h);
        kurven.push_back(std::move(k));
        return kurven.back();
    };
    const auto slot = [&](int nr) { return reihe([&](int k) { return Wert(*fl, k, nr); }); };

    if (schalter_.CaLokal && profil) {
        // ca and its limits share one scale, so that a crossing shows where the strip stalls.
        const std::vector<double> ca = slot(SlotCa);
        auto [lo, hi] = Extreme(ca);
        std::vector<double> grenzen[2] = {slot(SlotCaMax), slot(SlotCaMin)};
        if (schalter_.CaLokalMinMax)
            for (const auto& v : grenzen) {
                const auto [a, b] = Extreme(v);
                lo = std::min(lo, a);
                hi = std::max(hi, b);
            }
        if (schalter_.CaLokalMinMax) {
            neu(KurveCaMax, text(103) + QStringLiteral(" max"), farben_.CaMaxLinie, Qt::DotLine, grenzen[0], false);
            Skalieren(kurven.back(), {lo, hi}, h);
            neu(KurveCaMin, text(103) + QStringLiteral(" min"), farben_.CaMaxLinie, Qt::DotLine, grenzen[1], false);
            Skalieren(kurven.back(), {lo, hi}, h);
        }
        neu(KurveCa, text(103), farben_.CaLinie, Qt::SolidLine, ca);
        Skalieren(kurven.back(), {lo, hi}, h);
    }
    if (schalter_.GammaLokal) {
        const TKurve gamma = neu(KurveGamma, text(102), farben_.GammaLinie, Qt::SolidLine, slot(SlotGamma));
        if (schalter_.GammaVorgabe) {
            const std::vector<THilfskurvenpunkt> punkte = HilfskurveBerechnen(*fl, schalter_.GammaVorgabeIntegral);
            const Extended pot = fl->Zirkulationsvorgabe;
            TKurve hilfe = gamma;
            hilfe.Art = KurveGammaVorgabe;
            hilfe.Name = text(102) + QStringLiteral(" ~ sin^") + QLocale().toString(double(pot), 'g', 6);
            hilfe.Stift = QPen(farben_.GammaVorgabeLinie, 1, Qt::DotLine);
            hilfe.Nulllinie = false;
            hilfe.Ys.clear();
            hilfe.Werte.clear();
            for (const THilfskurvenpunkt& q : punkte) {
                hilfe.Ys.push_back(double(q.Y));
                hilfe.Werte.push_back(double(std::llround(double(q.Gamma) * 1e9)));
            }
            kurven.push_back(std::move(hilfe));
        }
    }
    if (schalter_.CwiLokal) neu(KurveCwi, text(104), farben_.CwiLinie, Qt::SolidLine, slot(SlotCwi));
    if (profil && schalter_.CwvLokal) neu(KurveCwv, text(105), farben_.CwvLinie, Qt::SolidLine, slot(SlotCwv));
    if (profil && schalter_.CwgLokal)
        neu(KurveCwg, text(106), farben_.CwgLinie, Qt::SolidLine,
            reihe([&](int k) { return Wert(*fl, k, SlotCwv) + Wert(*fl, k, SlotCwi); }));
    if (schalter_.AiLokal) neu(KurveAi, text(107) + QStringLiteral(" [°]"), farben_.AiLinie, Qt::DashDotLine, slot(SlotAi), false);
    if (schalter_.ReLokal) neu(KurveRe, text(108), farben_.ReLinie, Qt::SolidLine, slot(SlotRe));
    return kurven;
}

int TDiagramm2D::Skalenkurve(const std::vector<TKurve>& kurven) const
{
    EinschaltfolgeNachfuehren();
    for (auto art = einschaltfolge_.rbegin(); art != einschaltfolge_.rend(); ++art)
        for (std::size_t i = 0; i < kurven.size(); ++i)
            if (kurven[i].Art == *art) return int(i);
    return -1;
}

std::vector<TSkalenstrich> TDiagramm2D::Skalenstriche(QSize groesse) const
{
    std::vector<TSkalenstrich> striche;
    const std::vector<TKurve> kurven = Kurven(groesse);
    const int traeger = Skalenkurve(kurven);
    if (traeger < 0) return striche;
    const TKurve& k = kurven[std::size_t(traeger)];
    if (k.k == 0.0) {
        // A curve of zeros: its baseline is all there is to read.
        striche.push_back({k.Basis, 0.0});
        return striche;
    }
    // Values in the curve's unit from the grid of 1e-9; one tick about every 35 pixels.
    const int h = groesse.height();
    const auto wert = [&k](int pixel) { return (k.Basis - pixel) / k.k * 1e-9; };
    const double oben = wert(20), unten = wert(h - 20);
    const double schritt = Rundschritt(oben - unten, (h - 40) / 35.0);
    for (double v = std::ceil(unten / schritt - 1e-9) * schritt; v <= oben + schritt * 1e-9; v += schritt)
        striche.push_back({k.Pixel(v * 1e9), v});
    return striche;
}

QRect TDiagramm2D::Legendenrahmen(QSize groesse) const
{
    const std::vector<TKurve> kurven = Kurven(groesse);
    if (kurven.empty()) return {};
    QFont fett = font();
    fett.setBold(true);
    const QFontMetrics masse(fett);
    int breite = 0;
    for (const TKurve& k : kurven) breite = std::max(breite, masse.horizontalAdvance(k.Name));
    const QSize s(breite + 32, int(kurven.size()) * masse.height() + 8);
    return QRect(QPoint(groesse.width() - s.width() - 4, 4), s);
}

std::vector<TMarke> TDiagramm2D::Marken(QSize groesse) const
{
    std::vector<TMarke> marken;
    const TFLUGZEUG* f = FlugzeugVon(szene_.get());
    const TFLAECHE* fl = AktuelleFlaeche(szene_.get());
    if (!f || !fl || !host_.Flags.ErgebnisseGueltig) return marken;
    const TPlan plan = Plan(*fl, groesse);
    // The leaders point away from each other: their directions follow the order of the marks. Each
    // then runs straight up or down past the plan's front or rear edge, where its label stands clear
    // of the plan.
    const bool q1 = f->SchwerpunktX <= f->Neutralpunkt;
    const bool q2 = RoundReal(4, f->AuftriebspunktY) >= 0.0L;
    const int fall = (q1 ? 0 : 2) + (q2 ? 0 : 1);
    constexpr std::array<int, 4> xd{1, 0, 3, 2}, xs{3, 2, 1, 0}, xn{2, 3, 0, 1};
    const double px = double(fl->Position.x), py = double(fl->Position.y);
    const int vorn = plan.Pixel(plan.TiefeMin, 0).y() - 4, hinten = plan.Pixel(plan.TiefeMax, 0).y() + 4;
    const QFontMetrics masse = fontMetrics();
    const auto marke = [&](QPoint mitte, const QColor& farbe, int text, int typ) {
        TMarke m;
        m.Mitte = mitte;
        m.Farbe = farbe;
        m.Text = QString::fromStdString(host_.Ausgabetext(text));
        const int dx = (typ == 1 || typ == 3) ? 20 : -20;
        const bool hoch = typ == 0 || typ == 1;
        const QPoint knick = mitte + QPoint(dx, hoch ? -20 : 20);
        const QPoint ende(knick.x(), hoch ? std::min(knick.y(), vorn) : std::max(knick.y(), hinten));
        m.Fuehrung = QPolygon{mitte, knick, ende};
        QRect r(QPoint(0, 0), QSize(masse.horizontalAdvance(m.Text) + 4, masse.height()));
        if (dx > 0) r.moveLeft(ende.x() + 1);
        else r.moveRight(ende.x() - 1);
        if (hoch) r.moveBottom(ende.y());
        else r.moveTop(ende.y());
        m.Beschriftung = r;
        marken.push_back(m);
    };
    if (schalter_.XD)
        marke(plan.Pixel(double(f->SchwerpunktX) - px, double(f->AuftriebspunktY) - py), QColor(232, 184, 38), 98, xd[fall]);
    if (schalter_.XS) marke(plan.Pixel(double(f->SchwerpunktX) - px, -py), QColor(255, 128, 255), 99, xs[fall]);
    if (schalter_.XN) marke(plan.Pixel(double(f->Neutralpunkt) - px, -py), QColor(0, 255, 255), 100, xn[fall]);
    return marken;
}

void TDiagramm2D::MarkierungAufSegment()
{
    const TFLAECHE* fl = AktuelleFlaeche(szene_.get());
    if (!fl) return;
    const TSEGMENT* s = fl->Segmente.Get(fl->AktuellesSegment);
    if (!s || s->Grundrissschnitte.empty() || s->Grundrissschnitte.front()->Anzahl() == 0 ||
        s->Grundrissschnitte.back()->Anzahl() == 0) return;
    markierung_ = double(Erster(*s->Grundrissschnitte.front()).Y + Erster(*s->Grundrissschnitte.back()).Y) / 2.0;
    const TPlan plan = Plan(*fl, size());
    mauspunkt_ = QPoint(plan.Pixel(0, markierung_).x(), height() / 2);
    update();
}

void TDiagramm2D::MarkierungSetzen(double y)
{
    TFLAECHE* fl = AktuelleFlaeche(szene_.get());
    if (!fl) return;
    TPlan plan = Plan(*fl, size());
    markierung_ = std::clamp(y, plan.SpannweiteMin, plan.SpannweiteMax);
    // A marker outside the area pulls the plan along until it lies a margin inside the edge.
    const int x = plan.Pixel(0, markierung_).x();
    if (x < 0) fl->Verschiebung2D.x += fl->Rand2D - x;
    else if (x >= width()) fl->Verschiebung2D.x -= x - (width() - 1 - fl->Rand2D);
    plan = Plan(*fl, size());
    mauspunkt_ = QPoint(plan.Pixel(0, markierung_).x(), mauspunkt_.y());
    update();
}

int TDiagramm2D::Markierungsstreifen() const
{
    const TFLAECHE* fl = AktuelleFlaeche(szene_.get());
    if (!fl) return -1;
    const std::vector<TStreifenschnitt> s = Streifenschnitte(*fl);
    int naechster = -1;
    double abstand = HUGE_VAL;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const double a = double(Erster(*s[k].Links).Y), b = double(Erster(*s[k].Rechts).Y);
        if (markierung_ >= std::min(a, b) && markierung_ <= std::max(a, b)) return int(k);
        const double d = std::abs(double(s[k].Y()) - markierung_);
        if (d < abstand) {
            abstand = d;
            naechster = int(k);
        }
    }
    return naechster;
}

QString TDiagramm2D::Informationszeile() const
{
    const TFLAECHE* fl = AktuelleFlaeche(szene_.get());
    const TFLUGZEUG* f = FlugzeugVon(szene_.get());
    if (!fl || !f) return {};
    const char trenn = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    const auto text = [this](int n) { return QString::fromStdString(host_.Ausgabetext(n)); };
    const auto zahl = [trenn](double w, int dez) { return QString::fromStdString(RealToText(w, 0, dez, trenn)); };
    const int k = Markierungsstreifen();
    QString z = QStringLiteral(" ") + text(101) + QStringLiteral("=") + QString::number(k);
    if (!host_.Flags.ErgebnisseGueltig) return z + QStringLiteral("    ") + text(37);
    const auto wert = [&](bool an, int nr, double w, int dez, const QString& einheit = {}) {
        if (an) z += QStringLiteral(" ") + text(nr) + QStringLiteral("=") + zahl(w, dez) + einheit;
    };
    wert(schalter_.GammaLokal, 102, Wert(*fl, k, SlotGamma), 5);
    wert(schalter_.CaLokal, 103, Wert(*fl, k, SlotCa), 5);
    wert(schalter_.CwiLokal, 104, Wert(*fl, k, SlotCwi), 5);
    wert(schalter_.CwvLokal, 105, Wert(*fl, k, SlotCwv), 5);
    wert(schalter_.CwgLokal, 106, Wert(*fl, k, SlotCwv) + Wert(*fl, k, SlotCwi), 5);
    wert(schalter_.AiLokal, 107, Wert(*fl, k, SlotAi), 5, QStringLiteral("°"));
    wert(schalter_.ReLokal, 108, Wert(*fl, k, SlotRe), 0);
    if (Wert(*fl, k, SlotAbrissOben) == 1.0) z += QStringLiteral("    ") + text(81);
    if (Wert(*fl, k, SlotAbrissUnten) == 1.0) z += QStringLiteral("    ") + text(82);
    if (!(f->Stabilitaetsmass > 0.0L)) z += QStringLiteral("    ") + text(38);
    if (f->AuslegungsCa < 0.0L) z += QStringLiteral("    ") + text(83);
    return z;
}

QImage TDiagramm2D::Bild(QSize groesse) const
{
    const int w = groesse.width(), h = groesse.height();
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farben_.Hintergrund);
    const TFLUGZEUG* f = FlugzeugVon(szene_.get());
    const TFLAECHE* fl = AktuelleFlaeche(szene_.get());
    if (!f || !fl) return bild;
    QPainter m(&bild);
    m.setFont(font());
    const TPlan plan = Plan(*fl, groesse);
    const QColor invers = farben_.InversHintergrund();

    // The outline of a surface's plan, shifted by its position against the current surface.
    const auto umriss = [&](const TFLAECHE& flaeche, double dx, double dy) {
        bool erster = true;
        for (int j = 0; j < flaeche.Segmente.Count(); ++j) {
            const auto& sn = flaeche.Segmente.Get(j)->Grundrissschnitte;
            for (std::size_t i = 0; i < sn.size(); ++i) {
                const TProfil& p = *sn[i];
                if (p.Anzahl() == 0) continue;
                const auto px = [&](const TKoordinate& k) { return plan.Pixel(double(k.X) + dx, double(k.Y) + dy); };
                if (erster || i + 1 == sn.size()) {
                    QPolygon schnitt;
                    for (const TKoordinate& k : p.Punkte()) schnitt << px(k);
                    m.drawPolyline(schnitt);
                }
                erster = false;
                if (i + 1 < sn.size() && sn[i + 1]->Anzahl() > 0) {
                    m.drawLine(px(Erster(p)), px(Erster(*sn[i + 1])));
                    m.drawLine(px(Letzter(p)), px(Letzter(*sn[i + 1])));
                }
            }
        }
    };

    if (schalter_.GesamtFlugzeugDarstellung) {
        m.setPen(QColor(192, 192, 192));
        for (int i = 0; i < f->Flaechen.Count(); ++i) {
            const TFLAECHE& andere = *f->Flaechen.Get(i);
            umriss(andere, double(andere.Position.x - fl->Position.x), double(andere.Position.y - fl->Position.y));
        }
    }

    // The flaps: the area behind the hinge, tinted in its group's colour, and the hinge line.
    const auto klappenpunkt = [](const TProfil& p, double prozent) {
        const double x = double(Erster(p).X), nase = double(Letzter(p).X);
        return std::pair{x - prozent / 100.0 * (x - nase), double(Erster(p).Y)};
    };
    for (int j = 0; j < fl->Segmente.Count(); ++j) {
        const TSEGMENT& s = *fl->Segmente.Get(j);
        const auto& sn = s.Grundrissschnitte;
        if (sn.size() < 2 || sn.front()->Anzahl() == 0 || sn.back()->Anzahl() == 0) continue;
        if (s.KlappentiefeLinks <= 0.0L && s.KlappentiefeRechts <= 0.0L) continue;
        const auto [x0, y0] = klappenpunkt(*sn.front(), double(s.KlappentiefeLinks));
        const auto [x1, y1] = klappenpunkt(*sn.back(), double(s.KlappentiefeRechts));
        const QPoint a = plan.Pixel(x0, y0), b = plan.Pixel(x1, y1);
        QColor farbe = farben_.Klappengruppen[std::clamp(s.Klappengruppe, 0, 99)];
        m.setPen(farbe);
        farbe.setAlpha(50);
        m.setBrush(farbe);
        m.drawPolygon(QPolygon{plan.Pixel(double(Erster(*sn.front()).X), double(Erster(*sn.front()).Y)),
                               plan.Pixel(double(Erster(*sn.back()).X), double(Erster(*sn.back()).Y)), b, a});
        m.setBrush(Qt::NoBrush);
        m.setPen(j == fl->AktuellesSegment ? farben_.Markierung : farben_.Panel);
        m.drawLine(a, b);
    }

    // Plan outline or panel grid, the current segment in the marking colour.
    for (int j = 0; j < fl->Segmente.Count(); ++j) {
        const auto& sn = fl->Segmente.Get(j)->Grundrissschnitte;
        m.setPen(j == fl->AktuellesSegment ? farben_.Markierung : farben_.Panel);
        for (std::size_t i = 0; i < sn.size(); ++i) {
            const TProfil& p = *sn[i];
            if (p.Anzahl() == 0) continue;
            const auto px = [&](const TKoordinate& k) { return plan.Pixel(double(k.X), double(k.Y)); };
            const bool naechster = i + 1 < sn.size() && sn[i + 1]->Anzahl() > 0;
            if (Panelgitter) {
                QPolygon schnitt;
                for (const TKoordinate& k : p.Punkte()) schnitt << px(k);
                m.drawPolyline(schnitt);
                if (naechster)
                    for (int n = 0; n < std::min(p.Anzahl(), sn[i + 1]->Anzahl()); ++n)
                        m.drawLine(px(*p.Punkt(n)), px(*sn[i + 1]->Punkt(n)));
            } else {
                if ((j == 0 && i == 0) || i + 1 == sn.size()) {
                    QPolygon schnitt;
                    for (const TKoordinate& k : p.Punkte()) schnitt << px(k);
                    m.drawPolyline(schnitt);
                }
                if (naechster) {
                    m.drawLine(px(Erster(p)), px(Erster(*sn[i + 1])));
                    m.drawLine(px(Letzter(p)), px(Letzter(*sn[i + 1])));
                }
            }
        }
    }
    m.setPen(QPen(invers, 1, Qt::DashDotLine));
    m.drawLine(plan.Ursprung.x(), 10, plan.Ursprung.x(), h - 10);
    m.setPen(QPen(invers, 1, Qt::DotLine));
    for (int j = 0; j < fl->Segmente.Count(); ++j) {
        const auto& sn = fl->Segmente.Get(j)->Grundrissschnitte;
        if (sn.empty() || sn.front()->Anzahl() == 0 || sn.back()->Anzahl() == 0) continue;
        const auto viertel = [&](const TProfil& p) {
            const double nase = double(Letzter(p).X);
            return plan.Pixel(nase + 0.25 * (double(Erster(p).X) - nase), double(Letzter(p).Y));
        };
        m.drawLine(viertel(*sn.front()), viertel(*sn.back()));
    }

    // The curves of the strip results, ca's stall marks under the ca curve.
    const std::vector<TStreifenschnitt> streifen = Streifenschnitte(*fl);
    const bool gueltig = host_.Flags.ErgebnisseGueltig;
    const std::vector<TKurve> kurven = Kurven(groesse);
    const auto kurve = [&kurven](TKurvenart art) -> const TKurve* {
        for (const TKurve& k : kurven)
            if (k.Art == art) return &k;
        return nullptr;
    };
    for (const TKurve& k : kurven) {
        const TKurve* caMax = kurve(KurveCaMax);
        const TKurve* caMin = kurve(KurveCaMin);
        if (k.Art == KurveCa && caMax && caMin) {
            m.setPen(Qt::NoPen);
            m.setBrush(farben_.Stroemungsabriss);
            for (std::size_t i = 0; i < k.Werte.size(); ++i) {
                const double ca = k.Werte[i], oben = caMax->Werte[i], unten = caMin->Werte[i];
                if (!Stroemungsabriss(ca, oben, unten)) continue;
                const bool ueber = ca > oben;
                const double halb = Wert(*fl, int(i), SlotStreifenbreite) / 2.0;
                const int x0 = plan.Pixel(0, k.Ys[i] - halb).x(), x1 = plan.Pixel(0, k.Ys[i] + halb).x();
                const int y0 = k.Pixel(ca), y1 = k.Pixel(ueber ? oben : unten);
                m.drawRect(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1) + 1)));
            }
            m.setBrush(Qt::NoBrush);
        }
        Kurve(m, plan, k);
    }

    // The marker bar, and the local lift direction in the y-z plane above it.
    const double pos = std::clamp(markierung_, plan.SpannweiteMin, plan.SpannweiteMax);
    const int mx = plan.Pixel(0, pos).x();
    m.setPen(QPen(QColor(176, 176, 176), 1));
    m.drawLine(mx, 0, mx, h);
    if (farben_.MarkierungsbalkenAlsKreuz) m.drawLine(0, mauspunkt_.y(), w, mauspunkt_.y());
    const int ms = Markierungsstreifen();
    if (gueltig && ms >= 0) {
        const TErgebnis* n = fl->Ergebnisraster.Get(ms, SlotStreifennormale);
        const double gamma = Wert(*fl, ms, SlotGamma);
        if (n && RoundReal(5, gamma) != 0.0L) {
            const T3Vektor v = Vektorskalierung(gamma, n->Vektor);
            const Extended betrag = Vektorbetrag(v);
            if (betrag > 0.0L) {
                const double ny = double(v.y / betrag), nz = double(v.z / betrag);
                const QPointF start(mx, 50), spitze(mx + 10 * ny, 50 - 10 * nz), schwanz(mx - 10 * ny, 50 + 10 * nz);
                m.setPen(QPen(Qt::black, 1));
                m.drawLine(schwanz, spitze);
                const double winkel = std::atan2(spitze.y() - start.y(), spitze.x() - start.x());
                for (double d : {150.0, -150.0}) {
                    const double a = winkel + d * M_PI / 180.0;
                    m.drawLine(spitze, spitze + QPointF(10 * std::cos(a), 10 * std::sin(a)));
                }
            }
        }
    }

    if (schalter_.KlappenwinkelAusgabe) {
        for (int j = 0; j < fl->Segmente.Count(); ++j) {
            const TSEGMENT& s = *fl->Segmente.Get(j);
            const auto& sn = s.Grundrissschnitte;
            if (sn.size() < 2 || sn.front()->Anzahl() == 0 || sn.back()->Anzahl() == 0) continue;
            if (!(RoundReal(5, s.KlappentiefeLinks) > 0.0L || RoundReal(5, s.KlappentiefeRechts) > 0.0L)) continue;
            const auto [xa, ya] = klappenpunkt(*sn.front(), double(s.KlappentiefeLinks));
            const auto [xb, yb] = klappenpunkt(*sn.back(), double(s.KlappentiefeRechts));
            const double mitteX = ((xa + double(Erster(*sn.front()).X)) / 2.0 + (xb + double(Erster(*sn.back()).X)) / 2.0) / 2.0;
            const QPoint mitte(plan.Pixel(0, ya).x() / 2 + plan.Pixel(0, yb).x() / 2, plan.Pixel(mitteX, 0).y());
            const double winkel = double(s.Klappeninverse ? -s.Klappenausschlag : s.Klappenausschlag);
            const QString text = QLocale().toString(winkel, 'g', 15) + QStringLiteral("°");
            QRect r = m.fontMetrics().boundingRect(text);
            r.moveCenter(mitte);
            m.fillRect(r, Qt::white);
            m.setPen(Qt::black);
            m.drawText(r, Qt::AlignCenter, text);
        }
    }

    for (const TMarke& marke : Marken(groesse)) Zeichen(m, marke, farben_.Hintergrund);

    if (f->Schiebewinkel != 0.0L) {
        const QString text = QString::fromStdString(host_.Ausgabetext(85));
        QRect r = m.fontMetrics().boundingRect(text);
        r.moveBottomRight(QPoint(w - 5, h - 5));
        m.fillRect(r, Qt::white);
        m.setPen(QColor(255, 0, 0));
        m.drawText(r, Qt::AlignCenter, text);
    }

    if (schalter_.Blasenwarnung && gueltig && host_.Flags.ProfilauswertungGueltig) {
        for (std::size_t k = 0; k < streifen.size(); ++k) {
            const double x = double(Letzter(*streifen[k].Links).X + Letzter(*streifen[k].Rechts).X) / 2.0;
            const QPoint p = plan.Pixel(x, double(streifen[k].Y()));
            if (Wert(*fl, int(k), SlotBlaseOben) == 1.0) {
                m.setPen(farben_.BlasenwarnungOben);
                m.drawPolygon(QPolygon{p + QPoint(-2, -5), p + QPoint(2, -5), p + QPoint(0, -11)});
            }
            if (Wert(*fl, int(k), SlotBlaseUnten) == 1.0) {
                m.setPen(farben_.BlasenwarnungUnten);
                m.drawPolygon(QPolygon{p + QPoint(-2, -11), p + QPoint(2, -11), p + QPoint(0, -5)});
            }
        }
    }
    // The value scale of the curve switched on last, in its colour, in the strip left of the plan.
    if (const int traeger = Skalenkurve(kurven); traeger >= 0) {
        const TKurve& k = kurven[std::size_t(traeger)];
        const int achse = Skalenrand(groesse) - 6;
        m.setPen(k.Stift.color());
        m.drawLine(achse, 20, achse, h - 20);
        const std::vector<TSkalenstrich> striche = Skalenstriche(groesse);
        const double schritt = striche.size() > 1 ? std::abs(striche[1].Wert - striche[0].Wert) : 1.0;
        const int zeilenhoehe = m.fontMetrics().height();
        for (const TSkalenstrich& strich : striche) {
            m.drawLine(achse - 4, strich.Pixel, achse, strich.Pixel);
            m.drawText(QRect(0, strich.Pixel - zeilenhoehe / 2, achse - 6, zeilenhoehe), Qt::AlignRight | Qt::AlignVCenter,
                       Skalentext(strich.Wert, schritt));
        }
    }

    // The legend: each curve drawn by its name, in its pen; the one with the scale in bold.
    if (const QRect rahmen = Legendenrahmen(groesse); !rahmen.isEmpty()) {
        m.fillRect(rahmen, farben_.Hintergrund);
        m.setPen(QColor(176, 176, 176));
        m.drawRect(rahmen.adjusted(0, 0, -1, -1));
        const int zeilenhoehe = m.fontMetrics().height();
        const int traeger = Skalenkurve(kurven);
        for (std::size_t i = 0; i < kurven.size(); ++i) {
            const int y = rahmen.top() + 4 + int(i) * zeilenhoehe + zeilenhoehe / 2;
            m.setPen(kurven[i].Stift);
            m.drawLine(rahmen.left() + 4, y, rahmen.left() + 22, y);
            QFont schrift = m.font();
            schrift.setBold(int(i) == traeger);
            m.setFont(schrift);
            m.setPen(kurven[i].Stift.color());
            m.drawText(QRect(rahmen.left() + 26, y - zeilenhoehe / 2, rahmen.width() - 28, zeilenhoehe),
                       Qt::AlignLeft | Qt::AlignVCenter, kurven[i].Name);
            schrift.setBold(false);
            m.setFont(schrift);
        }
    }
    return bild;
}

void TDiagramm2D::paintEvent(QPaintEvent*)
{
    QPainter m(this);
    m.drawImage(0, 0, Bild(size()));
}

void TDiagramm2D::Klick(QPoint pixel)
{
    const TFLAECHE* fl = AktuelleFlaeche(szene_.get());
    if (!fl) return;
    mauspunkt_ = pixel;
    const TPlan plan = Plan(*fl, size());
    if (plan.Massstab <= 0.0) return;
    markierung_ = std::clamp((pixel.x() - plan.Ursprung.x()) / plan.Massstab, plan.SpannweiteMin, plan.SpannweiteMax);
    const int k = Markierungsstreifen();
    const std::vector<TStreifenschnitt> s = Streifenschnitte(*fl);
    update();
    if (k >= 0) emit SegmentGewaehlt(s[k].Segment);
}

void TDiagramm2D::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) Klick(e->position().toPoint());
}

void TDiagramm2D::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton) Klick(e->position().toPoint());
}

void TDiagramm2D::mouseDoubleClickEvent(QMouseEvent*) { emit FluegelZeigen(); }
