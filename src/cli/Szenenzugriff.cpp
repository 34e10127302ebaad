// Scene loading for the console commands.
#include "cli/Szenenzugriff.h"

#include <stdlib.h>
#include <unistd.h>

#include "cli/Aufrufsprache.h"
#include "common/Fehler.h"
#include "common/Textdatei.h"
#include "common/Zahlentext.h"
#include "model/Eingabegrenzen.h"
#include "model/T_FLUGZEUG.h"
#include "geometry/Szenenaufbau.h"

// Builds the scene and fills g.Schalter in the same call; the returned struct owns the scene
// through its unique_ptr.
TGeladeneSzene LadeSzene(const std::filesystem::path& datei, THost& host)
{
    TGeladeneSzene g;
    g.Szene = SzeneLadenUndAufbauen(datei, g.Schalter, host);
    return g;
}

void AusgabeordnerPruefen(const std::filesystem::path& ordner)
{
    // A bare file name such as "aus.scn" has an empty parent path, so the checks then test the
    // current folder ".".
    const std::filesystem::path o = ordner.empty() ? std::filesystem::path(".") : ordner;
    std::error_code fehler;
    // The error_code overload turns a failed query into false, so a missing path gets the
    // "existing folder" message, not a filesystem_error.
    if (!std::filesystem::is_directory(o, fehler))
        throw EVelionFehler(o.string() + Sprachwahl(": erwartet wird ein vorhandener Ordner",
                                                    ": expected an existing folder"));
    // Write permission lets a file be created in the folder; search permission (X_OK) lets entries
    // inside it be reached.
    if (::access(o.c_str(), W_OK | X_OK) != 0)
        throw EVelionFehler(o.string() + Sprachwahl(": erwartet wird ein beschreibbarer Ordner (keine Schreibrechte)",
                                                    ": expected a writable folder (no write permission)"));
}

void AusgabedateiPruefen(const std::filesystem::path& ausgabe, std::initializer_list<std::filesystem::path> eingaben)
{
    // A path ending in a separator, such as "out/", has no file name and is refused here.
    if (ausgabe.empty() || !ausgabe.has_filename())
        throw EVelionFehler("\"" + ausgabe.string() +
                            Sprachwahl("\": erwartet wird ein Dateiname, kein leerer Name und kein Ordner",
                                       "\": expected a file name, no empty name and no folder"));
    std::error_code fehler;
    if (std::filesystem::is_directory(ausgabe, fehler))
        throw EVelionFehler(ausgabe.string() + Sprachwahl(": erwartet wird eine Datei, dies ist ein Ordner",
                                                          ": expected a file, this is a folder"));
    // With an error_code, equivalent yields false when either path does not exist, so an output
    // not yet created never matches an input.
    for (const std::filesystem::path& eingabe : eingaben)
        if (std::filesystem::equivalent(ausgabe, eingabe, fehler))
            throw EVelionFehler(ausgabe.string() +
                                Sprachwahl(": die Ausgabe wäre eine Eingabedatei (",
                                           ": the output would be an input file (") +
                                eingabe.string() +
                                Sprachwahl("); erwartet wird ein anderer Dateiname", "); expected another file name"));
    ErsetzbarkeitPruefen(ausgabe);
    try {
        // The folder check's message is prefixed with the output's own name, so the user sees
        // which output is meant.
        AusgabeordnerPruefen(ausgabe.parent_path());
    } catch (const EVelionFehler& e) {
        throw EVelionFehler(ausgabe.string() + ": " + e.what());
    }
}

void AnstellwinkelPruefen(const TFLUGZEUG& flugzeug, const std::filesystem::path& datei)
{
    if (WertZulaessig(TEingabefeld::Anstellwinkel, flugzeug.Anstellwinkel)) return;
    throw EDatei(datei.string(), 0, "ANSTELLWINKEL=" + RealToText(flugzeug.Anstellwinkel, 0, 5, '.'),
                 Sprachwahl("als Anstellwinkel ", "as the angle of attack ") + Wertebereich(TEingabefeld::Anstellwinkel) +
                     Sprachwahl(" Grad (wie bei --alpha)", " degrees (as with --alpha)"));
}

void SzeneLesbarSchreiben(const std::filesystem::path& datei, const TSZENE& szene, const TSchalter& schalter)
{
    // The probe lies beside the output, so that it sees the same file system.
    const std::filesystem::path ordner = datei.parent_path().empty() ? std::filesystem::path(".") : datei.parent_path();
    std::string muster = (ordner / ".velion-probe-XXXXXX").string();
    // mkstemp replaces the six X's and creates the file exclusively, so no existing file is
    // overwritten by the probe.
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) throw EDatei(datei.string(), 0, "", Sprachwahl("ein beschreibbarer Ordner", "a writable folder"));
    ::close(fd);
    const std::filesystem::path probe = muster;
    // The destructor removes the probe on every way out, including when WriteScene or ReadScene
    // throws; a failed removal is ignored.
    struct TAufraeumen {
        std::filesystem::path Datei;
        ~TAufraeumen()
        {
            std::error_code ignoriert;
            std::filesystem::remove(Datei, ignoriert);
        }
    } aufraeumen{probe};
    WriteScene(probe, szene, schalter);
    TSZENE gelesen;
    TSchalter gelesenSchalter;
    try {
        ReadScene(probe, gelesen, gelesenSchalter);
    } catch (const EDatei& e) {
        std::string text = e.what();
        // The reader's message names the probe; its first mention is swapped for the real target
        // so the message points at the user's file.
        if (const std::size_t p = text.find(probe.string()); p != std::string::npos)
            text.replace(p, probe.string().size(), datei.string());
        throw EVelionFehler(text + Sprachwahl("; so wäre die Datei nicht lesbar, es wird nichts geschrieben",
                                              "; the file would not be readable so, nothing is written"));
    }
    // The real file is written only after the probe read back without error, so any failure before
    // this leaves `datei` untouched.
    WriteScene(datei, szene, schalter);
}
