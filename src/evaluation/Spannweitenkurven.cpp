// The strips of the plan, the circulation auxiliary curve and the stall mark of the spanwise diagram.
#include "evaluation/Spannweitenkurven.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/Mathe.h"
#include "model/T_FLAECHE.h"
#include "model/T_SEGMENT.h"
#include "profile/T_Profil.h"

namespace {

Extended ErstesY(const TProfil& p) { return p.Punkt(0)->Y; }

Extended Slotwert(const TFLAECHE& fl, int streifen, int slot)
{
    const TErgebnis* e = fl.Ergebnisraster.Get(streifen, slot);
    return e ? e->Wert : 0.0L;
}

}  // namespace

Extended TStreifenschnitt::Y() const { return (ErstesY(*Links) + ErstesY(*Rechts)) / 2.0L; }

std::vector<TStreifenschnitt> Streifenschnitte(const TFLAECHE& fl)
{
    std::vector<TStreifenschnitt> s;
    for (int j = 0; j < fl.Segmente.Count(); ++j) {
        const auto& schnitte = fl.Segmente.Get(j)->Grundrissschnitte;
        for (std::size_t i = 0; i + 1 < schnitte.size(); ++i)
            if (schnitte[i]->Anzahl() > 0 && schnitte[i + 1]->Anzahl() > 0)
                s.push_back({j, schnitte[i].get(), schnitte[i + 1].get()});
    }
    return s;
}

std::vector<THilfskurvenpunkt> HilfskurveBerechnen(const TFLAECHE& fl, bool integral)
{
    const std::vector<TStreifenschnitt> streifen = Streifenschnitte(fl);
    if (streifen.empty()) return {};
    Extended ymin = 1e10L, ymax = -1e10L;
    for (const TStreifenschnitt& st : streifen)
        for (const TProfil* p : {st.Links, st.Rechts}) {
            ymin = std::min(ymin, ErstesY(*p));
            ymax = std::max(ymax, ErstesY(*p));
        }
    const Extended mitte = (ymin + ymax) / 2.0L, halb = (std::fabs(ymin) + std::fabs(ymax)) / 2.0L;
    // One point beyond the curve's 51 (phi = -pi/50), which the integral's last interval reaches.
    constexpr Extended pi = std::numbers::pi_v<Extended>;
    std::vector<Extended> y, g;
    for (int i = 0; i <= 51; ++i) {
        const Extended phi = pi - i * pi / 50.0L;
        y.push_back(mitte + halb * std::cos(phi));
        g.push_back(Potenz(std::sin(phi), fl.Zirkulationsvorgabe));
    }
    Extended a = 0.0L;
    if (integral) {
        Extended summe = 0.0L, flaeche = 0.0L;
        for (std::size_t k = 0; k < streifen.size(); ++k)
            summe += Slotwert(fl, int(k), SlotGamma) * Slotwert(fl, int(k), SlotStreifenbreite);
        for (int i = 0; i < 51; ++i) flaeche += (g[i] + g[i + 1]) / 2.0L * (y[i + 1] - y[i]);
        a = flaeche != 0.0L ? summe / flaeche : 0.0L;
    } else {
        for (std::size_t k = 0; k < streifen.size(); ++k) {
            const Extended y0 = ErstesY(*streifen[k].Links), y1 = ErstesY(*streifen[k].Rechts);
            if (mitte >= std::min(y0, y1) && mitte <= std::max(y0, y1)) {
                a = Slotwert(fl, int(k), SlotGamma);
                break;
            }
        }
    }
    std::vector<THilfskurvenpunkt> kurve;
    for (int i = 0; i <= 50; ++i) kurve.push_back({y[i], a * g[i]});
    return kurve;
}

bool Stroemungsabriss(Extended ca, Extended caMax, Extended caMin)
{
    return (ca > caMax && caMax > 0.0L) || (ca < caMin && caMin < 0.0L);
}
