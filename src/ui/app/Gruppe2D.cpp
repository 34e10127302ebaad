// The group "2D": the switches of the spanwise curves and marks, pan and zoom of the plan, the
// picture export, the marker position and the diagram itself.
#include "ui/app/Hauptfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

#include "common/Fehler.h"
#include "common/Zahlentext.h"
#include "ui/common/Bilddatei.h"
#include "ui/app/Seitenbau.h"
#include "ui/view/Diagramm2D.h"

QWidget* THauptfenster::Gruppe2D()
{
    auto* gruppe = new QGroupBox(QStringLiteral("2D"), this);
    gruppe->setObjectName(QStringLiteral("Gruppe2D"));
    auto* l = new QVBoxLayout(gruppe);
    l->setSpacing(2);

    TFlusslayout* z = Knopfzeile(l);
    QToolButton* gitter = Werkzeugknopf(gruppe, z, "Panelgitter", QStringLiteral("Gitter"), QStringLiteral("Panelgitter / Umriss"));
    gitter->setCheckable(true);
    gitter->setChecked(true);
    connect(gitter, &QToolButton::toggled, this, [this](bool an) {
        diagramm2D_->Panelgitter = an;
        NeuZeichnen();
    });
    Schalterknopf(z, "Zirkulation", QStringLiteral("Gamma"), &TSchalter::GammaLokal);
    Schalterknopf(z, "CaLokal", QStringLiteral("ca"), &TSchalter::CaLokal);
    Schalterknopf(z, "CwiLokal", QStringLiteral("cwi"), &TSchalter::CwiLokal);
    Schalterknopf(z, "CwvLokal", QStringLiteral("cwv"), &TSchalter::CwvLokal)
        ->setToolTip(QStringLiteral("Verteilung des Profilwiderstandes cw-visc"));
    Schalterknopf(z, "CwgLokal", QStringLiteral("cwg"), &TSchalter::CwgLokal)
        ->setToolTip(QStringLiteral("Verteilung des Gesamtwiderstandes cwg"));
    Schalterknopf(z, "AiLokal", QStringLiteral("ai"), &TSchalter::AiLokal);
    Schalterknopf(z, "ReLokal", QStringLiteral("RE"), &TSchalter::ReLokal);
    Schalterknopf(z, "Blasenwarnung", QStringLiteral("BL"), &TSchalter::Blasenwarnung)
        ->setToolTip(QStringLiteral("Blasenwarnung einzeichnen"));

    z = Knopfzeile(l);
    Schalterknopf(z, "XD", QStringLiteral("XD"), &TSchalter::XD)->setToolTip(QStringLiteral("Druckpunkt einzeichnen"));
    Schalterknopf(z, "XS", QStringLiteral("XS"), &TSchalter::XS)->setToolTip(QStringLiteral("Schwerpunkt einzeichnen"));
    Schalterknopf(z, "XN", QStringLiteral("XN"), &TSchalter::XN)->setToolTip(QStringLiteral("Neutralpunkt einzeichnen"));
    Schalterknopf(z, "GesamtFlugzeug", QStringLiteral("Kontur"), &TSchalter::GesamtFlugzeugDarstellung)
        ->setToolTip(QStringLiteral("Kontur des gesamten Flugzeuges dazuzeichnen"));
    Schalterknopf(z, "Klappenwinkel2D", QStringLiteral("Klappe°"), &TSchalter::KlappenwinkelAusgabe)
        ->setToolTip(QStringLiteral("Klappenwinkel einblenden"));
    Schalterknopf(z, "GammaVorgabe", QStringLiteral("Hilfskurve"), &TSchalter::GammaVorgabe)
        ->setToolTip(QStringLiteral("Darstellen der Zirkulations-Hilfskurve"));

    z = Knopfzeile(l);
    auto* minmax = new QCheckBox(QStringLiteral("ca_max_min einblenden"), gruppe);
    minmax->setObjectName(QStringLiteral("CaMaxMin"));
    z->addWidget(Schalterbindung(minmax, &TSchalter::CaLokalMinMax));
    auto* integral = new QCheckBox(QStringLiteral("Hilfskurve , ON=Integral, OFF=Mitte "), gruppe);
    integral->setObjectName(QStringLiteral("HilfskurveIntegral"));
    z->addWidget(Schalterbindung(integral, &TSchalter::GammaVorgabeIntegral));

    z = Knopfzeile(l);
    // Pan and zoom of the plan; the marker stays at its span position.
    const auto ansicht = [this](int dx, int dy, double zoom) {
        TFLAECHE* fl = Dokument().AktuelleFlaeche();
        if (!fl) return;
        fl->Verschiebung2D.x += dx;
        fl->Verschiebung2D.y += dy;
        if (zoom != 0.0) fl->Zoom2D = std::max(0.1L, fl->Zoom2D + Extended(zoom));
        NeuZeichnen();
    };
    for (auto [name, text, dx, dy, zoom] :
         {std::tuple{"Rechts2D", ">", 25, 0, 0.0}, std::tuple{"Links2D", "<", -25, 0, 0.0},
          std::tuple{"Oben2D", "^", 0, -25, 0.0}, std::tuple{"Unten2D", "v", 0, 25, 0.0},
          std::tuple{"ZoomPlus2D", "+", 0, 0, 0.1}, std::tuple{"ZoomMinus2D", "-", 0, 0, -0.1}}) {
        QToolButton* k = Werkzeugknopf(gruppe, z, name, QString::fromUtf8(text));
        k->setAutoRepeat(true);
        k->setAutoRepeatDelay(200);
        k->setAutoRepeatInterval(20);
        connect(k, &QToolButton::clicked, this, [ansicht, dx = dx, dy = dy, zoom = zoom] { ansicht(dx, dy, zoom); });
    }
    connect(Werkzeugknopf(gruppe, z, "Standard2D", QStringLiteral("0"), QStringLiteral("2D-Grafik Defaultwerte setzen")),
            &QToolButton::clicked, this, [this] {
                if (TFLAECHE* fl = Dokument().AktuelleFlaeche()) {
                    fl->Zoom2D = 1.0L;
                    fl->Verschiebung2D = {};
                    diagramm2D_->MarkierungAufSegment();
                    Aktualisieren();
                    NeuZeichnen();
                }
            });
    connect(Werkzeugknopf(gruppe, z, "Speichern2D", QStringLiteral("BMP"), QStringLiteral("2D-Grafik_speichern unter")),
            &QToolButton::clicked, this, [this] {
                BildSpeichern(this, diagramm2D_->Bild(diagramm2D_->size()),
                              QString::fromStdString((Szenenverzeichnis / (Szene->Name + "_2D")).string()));
            });
    connect(Werkzeugknopf(gruppe, z, "Kopieren2D", QStringLiteral("Clip"), QStringLiteral("2D-Grafik in die Zwischenablage kopieren")),
            &QToolButton::clicked, this,
            [this] { QApplication::clipboard()->setImage(diagramm2D_->Bild(diagramm2D_->size())); });
    auto* posText = new QLabel(QStringLiteral("Pos.Y [m]"), gruppe);
    posText->setObjectName(QStringLiteral("L_MarkierungPosY"));
    z->addWidget(posText);
    markierungsfeld_ = new QLineEdit(gruppe);
    markierungsfeld_->setObjectName(QStringLiteral("MarkierungPosY"));
    markierungsfeld_->setMaximumWidth(90);
    z->addWidget(markierungsfeld_);
    connect(markierungsfeld_, &QLineEdit::editingFinished, this, [this] {
        if (!markierungsfeld_->isModified()) return;
        Extended y = 0.0L;
        try {
            y = TextToReal(markierungsfeld_->text().toStdString());
        } catch (const EKonvertierung&) {
            Host.Fehlertext(2);
            markierungsfeld_->setFocus();
            return;
        }
        diagramm2D_->MarkierungSetzen(double(y));
        Aktualisieren();
        NeuZeichnen();
    });

    diagramm2D_ = new TDiagramm2D(Szene, Schalter, Farben, Host, gruppe);
    l->addWidget(diagramm2D_, 1);
    connect(diagramm2D_, &TDiagramm2D::SegmentGewaehlt, this, [this](int segment) {
        AuswahlUebernehmen(AktuelleIndizes().first, segment);
    });
    connect(diagramm2D_, &TDiagramm2D::FluegelZeigen, this, [this] {
        if (AktuelleIndizes().second >= 0) SeiteZeigen(QStringLiteral("SeiteFluegel"));
    });
    infozeile_ = new QLabel(gruppe);
    infozeile_->setObjectName(QStringLiteral("Informationszeile"));
    infozeile_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->addWidget(infozeile_);
    return gruppe;
}
