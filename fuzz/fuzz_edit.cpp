// Fuzz target of the editor: the bytes are a sequence of edits of the example sailplane, each a
// field typed with any text at any place, an editing operation, a scaling by any factor or a shift
// of the zero point by any vector (infinities and 1e-300 included), undo or redo. Whatever state the
// edits leave, the scene file written from it reads back: a writer writes only what its reader reads.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Dokument.h"
#include "common/Fehler.h"
#include "common/Host.h"
#include "geometry/Flaechenbearbeitung.h"
#include "geometry/Parameteraenderungen.h"
#include "model/Szenendatei.h"
#include "model/T_Szene.h"

namespace {

/// The input read from its front; past its end every read gives zeros.
class TLeser {
public:
    TLeser(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), rest_(groesse) {}
    bool Leer() const { return rest_ == 0; }
    std::uint8_t Byte()
    {
        if (rest_ == 0) return 0;
        --rest_;
        return *daten_++;
    }
    double Zahl()
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | Byte();
        double z = 0.0;
        std::memcpy(&z, &bits, sizeof z);
        return z;
    }
    std::string Text()
    {
        std::string t;
        for (int n = Byte() % 24; n > 0; --n) t += static_cast<char>(Byte());
        return t;
    }

private:
    const std::uint8_t* daten_;
    std::size_t rest_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / ("velion_fuzz_edit_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const std::filesystem::path datei = ordner / "stand.vel";
    THost host;
    TDokument d(host, ordner);
    if (!d.Oeffnen(std::filesystem::path(VELION_EXAMPLES) / "Segler.vel")) std::abort();
    TLeser l(daten, groesse);
    for (int schritt = 0; schritt < 48 && !l.Leer(); ++schritt) {
        const int flaeche = l.Byte() % 4 - 1, segment = l.Byte() % 12 - 1;
        switch (l.Byte() % 8) {
        case 0: {
            const auto feld = static_cast<TFeld>(l.Byte() % (static_cast<int>(TFeld::LaengeNachlaufelemente) + 1));
            d.FeldSetzen(feld, {flaeche, segment}, l.Text());
            break;
        }
        case 1: {
            TSkalierung wahl;
            const std::uint8_t b = l.Byte();
            wahl.Massen = static_cast<TMassenregel>(b % 3);
            wahl.Profiltiefen = b & 4;
            wahl.Segmentbreiten = b & 8;
            wahl.PositionX = wahl.PositionY = wahl.PositionZ = b & 16;
            const Extended faktor = l.Zahl();
            d.Bearbeiten([&](TBearbeitung& bb) { return Skalieren(bb, faktor, wahl, flaeche); });
            break;
        }
        case 2: {
            const T3Vektor v{l.Zahl(), l.Zahl(), l.Zahl()};
            d.Bearbeiten([&](TBearbeitung& b) { return Nullpunktverschiebung(b, v); });
            break;
        }
        case 3: {
            const Extended anteil = l.Zahl();
            const TTeilungstiefe tiefe = l.Byte() % 2 ? TTeilungstiefe::HinterkanteGerade : TTeilungstiefe::ProfiltiefeLinearHalten;
            d.Auswaehlen(flaeche, segment);
            d.Bearbeiten([&](TBearbeitung& b) { return SegmentSplitten(b, anteil, tiefe); });
            break;
        }
        case 4: {
            static const std::vector<std::function<bool(TBearbeitung&)>> operationen = {
                SegmentNeuLinks, SegmentNeuRechts, FlaecheSpiegeln, Panelautomatik, FlaecheKopie, SegmentLoeschen, StrakEinbauen};
            d.Auswaehlen(flaeche, segment);
            d.Bearbeiten(operationen[l.Byte() % operationen.size()]);
            break;
        }
        case 5: d.Rueckgaengig(); break;
        case 6: d.Wiederholen(); break;
        default: d.SchalterSetzen(&TSchalter::ImmerSpiegeln, l.Byte() % 2); break;
        }
        WriteScene(datei, d.Szene(), d.Schalter());
        TSZENE gelesen;
        TSchalter schalter;
        try {
            ReadScene(datei, gelesen, schalter);
        } catch (const EVelionFehler& e) {
            std::fprintf(stderr, "step %d: %s\n", schritt, e.what());
            std::abort();
        }
    }
    return 0;
}
