// Hostile and unlucky calls of velion-cli, each a finding of a round of mutated inputs and fault
// injection: outputs that must not be replaced, files written that no reader takes, failures that
// passed as success, limits found only after minutes, and the conventions a new user expects.
// Every input is an example with one line changed, as the finding had it.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CliAufruf.h"
#include "common/Textdatei.h"

namespace {

namespace fs = std::filesystem;

/// `vorlage` with line `nummer` (1-based) replaced by `neu`, written as `ziel`.
void Abgewandelt(const fs::path& vorlage, int nummer, const std::string& neu, const fs::path& ziel)
{
    std::vector<std::string> zeilen = LeseTextzeilen(vorlage);
    zeilen.at(static_cast<std::size_t>(nummer - 1)) = neu;
    SchreibeTextzeilen(ziel, zeilen);
}

struct TFall {
    const char* name;
    std::vector<std::string> argumente;  ///< "@" at the start of an argument stands for the test folder
    int rueckgabe;
    const char* fehlertext;              ///< expected in stderr (nullptr: none asked for)
    const char* ohneDatei = nullptr;     ///< a file (in the test folder) that must not exist afterwards
};

class UnglueckAufrufe : public ::testing::TestWithParam<TFall> {
public:
    /// One folder per process: the cases may run as processes of their own at the same time.
    static fs::path Ordner() { return CliOrdner("unglueck_" + std::to_string(::getpid())); }

    static void SetUpTestSuite()
    {
        const fs::path o = Ordner();
        const fs::path beispiele = VELION_EXAMPLES;
        Abgewandelt(beispiele / "Rechteckfluegel.vel", 78, "PK20=0.50059 inf", o / "pk_zinf.vel");
        Abgewandelt(beispiele / "Rechteckfluegel.vel", 12, "ANSTELLWINKEL=1000000000", o / "alpha1e9.vel");
        Abgewandelt(beispiele / "Rechteckfluegel.vel", 38, "GESAMTPOLARBERECHNUNG_SCHRITTZAHL=2147483647",
                    o / "schritte_intmax.vel");
        Abgewandelt(beispiele / "NACA-2410.dat", 5, "0.98629 -1e9", o / "z1e9.dat");
        Abgewandelt(beispiele / "import" / "Brett.FLG", 397, "2,1=500", o / "klappe_500.FLG");
        SchreibeTextzeilen(o / "nur_text.csv", {"Name;Wert", "a;1"});
        // A polar file with one drag value at minus infinity, as a damaged copy would hold.
        const TCliAufruf serie = StarteCli({"polaren", (beispiele / "Polaren_alt.csv").string(), "--out",
                                            (o / "serie.VELPOL").string(), "--quiet"},
                                           o, "serie");
        ASSERT_EQ(serie.Rueckgabe, 0) << serie.Fehler;
        std::vector<std::string> zeilen = LeseTextzeilen(o / "serie.VELPOL");
        for (std::string& z : zeilen)
            if (z.starts_with("CW=")) {
                z = "CW=-inf";
                break;
            }
        SchreibeTextzeilen(o / "cw_minus_inf.VELPOL", zeilen);
        const TCliAufruf leer = StarteCli({"edit", (beispiele / "Rechteckfluegel.vel").string(), "--out",
                                           (o / "leer.vel").string(), "--loeschen", "0"},
                                          o, "leer");
        ASSERT_EQ(leer.Rueckgabe, 0) << leer.Fehler;
        fs::remove(o / "geschuetzt.vel");
        fs::copy_file(beispiele / "Rechteckfluegel.vel", o / "geschuetzt.vel");
        fs::permissions(o / "geschuetzt.vel", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::replace);
    }
};

TEST_P(UnglueckAufrufe, EndenWieErwartet)
{
    const TFall& fall = GetParam();
    const fs::path o = Ordner();
    const std::string beispiele = VELION_EXAMPLES;
    std::vector<std::string> argumente;
    for (const std::string& a : fall.argumente) {
        if (a.starts_with("@")) argumente.push_back((o / a.substr(1)).string());
        else if (a.starts_with("%")) argumente.push_back(beispiele + "/" + a.substr(1));
        else argumente.push_back(a);
    }
    if (fall.ohneDatei) fs::remove(o / fall.ohneDatei);
    const std::string geschuetzt = LeseDateiRoh(o / "geschuetzt.vel");
    const TCliAufruf r = StarteCli(argumente, o, fall.name);
    EXPECT_EQ(r.Rueckgabe, fall.rueckgabe) << r.Fehler;
    if (fall.fehlertext) {
        EXPECT_NE(r.Fehler.find(fall.fehlertext), std::string::npos) << r.Fehler;
    }
    if (fall.ohneDatei) {
        EXPECT_FALSE(fs::exists(o / fall.ohneDatei));
    }
    for (const char* fremd : {"At Most", "required", "millimeter", "interner Fehler"})
        EXPECT_EQ(r.Fehler.find(fremd), std::string::npos) << r.Fehler;
    EXPECT_EQ(LeseDateiRoh(o / "geschuetzt.vel"), geschuetzt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, UnglueckAufrufe,
    ::testing::Values(
        // Data at risk: a file its owner made read-only is not replaced.
        TFall{"save_ueber_schreibgeschuetzt", {"save", "%Rechteckfluegel.vel", "@geschuetzt.vel"}, 2, "schreibgeschützt"},
        TFall{"dxf_ueber_schreibgeschuetzt", {"dxf", "%Rechteckfluegel.vel", "@geschuetzt.vel", "--quiet"}, 2,
              "schreibgeschützt"},
        // Files written that no reader takes: refused with the reader's line, nothing written.
        TFall{"edit_skalieren_winzig", {"edit", "%Segler.vel", "--out", "@out.vel", "--skalieren", "1e-300"}, 2,
              "nichts geschrieben", "out.vel"},
        TFall{"edit_nullpunkt_unendlich", {"edit", "%Segler.vel", "--out", "@out.vel", "--nullpunkt", "inf,0,0"}, 2,
              "--nullpunkt", "out.vel"},
        TFall{"edit_nullpunkt_1e400", {"edit", "%Segler.vel", "--out", "@out.vel", "--nullpunkt", "1e400,0,0"}, 2,
              "--nullpunkt", "out.vel"},
        TFall{"edit_skalieren_unendlich", {"edit", "%Segler.vel", "--out", "@out.vel", "--skalieren", "inf"}, 2,
              "endliche Zahl", "out.vel"},
        // Failures that passed as success; the scene reader now refuses the point with its line.
        TFall{"dxf_profilpunkt_unendlich", {"dxf", "@pk_zinf.vel", "@pk.dxf", "--quiet"}, 2, "Zeile 78", "pk.dxf"},
        TFall{"stl_profilpunkt_unendlich", {"stl", "@pk_zinf.vel", "@pk.stl", "--quiet"}, 2, "Zeile 78", "pk.stl"},
        TFall{"export_profilpunkt_unendlich", {"export", "geometrie", "@pk_zinf.vel", "--out", "@pk.csv", "--quiet"}, 2,
              "zwei endliche Zahlen"},
        TFall{"profil_punkt_bei_1e9", {"profile", "@z1e9.dat"}, 2, "Zeile 5"},
        TFall{"szene_anstellwinkel_1e9_run", {"run", "@alpha1e9.vel", "--quiet"}, 2, "ANSTELLWINKEL"},
        TFall{"szene_anstellwinkel_1e9_design", {"design", "@alpha1e9.vel", "--quiet"}, 2, "ANSTELLWINKEL"},
        TFall{"polaren_cw_minus_unendlich", {"polaren", "@cw_minus_inf.VELPOL", "--out", "@neu.velpol"}, 2,
              "endliche Zahl", "neu.velpol"},
        TFall{"polaren_csv_ohne_polare", {"polaren", "@nur_text.csv", "--out", "@neu.velpol"}, 2, "keine", "neu.velpol"},
        TFall{"stl_ohne_flaechen", {"stl", "@leer.vel", "@leer.stl", "--geschlossen"}, 2, "keine Fläche", "leer.stl"},
        TFall{"dxf_ohne_flaechen", {"dxf", "@leer.vel", "@leer.dxf", "--quiet"}, 2, "keine Fläche", "leer.dxf"},
        TFall{"import_klappentiefe_500", {"edit", "%Rechteckfluegel.vel", "--out", "@out.vel", "--import", "@klappe_500.FLG"},
              2, "Klappentiefe", "out.vel"},
        // Limits checked before the work.
        TFall{"dxf_rippenabstand_minimal", {"dxf", "%Rechteckfluegel.vel", "@r.dxf", "--rippenabstand", "0.001", "--quiet"},
              2, "--rippenabstand", "r.dxf"},
        TFall{"dxf_aufloesung_riesig", {"dxf", "%Rechteckfluegel.vel", "@r.dxf", "--aufloesung", "40000", "--quiet"}, 2,
              "--aufloesung", "r.dxf"},
        TFall{"polar_schritte_intmax", {"polar", "%Rechteckfluegel.vel", "--schritte", "2147483647"}, 2, "--schritte"},
        TFall{"polar_szene_schritte_intmax", {"polar", "@schritte_intmax.vel", "--quiet"}, 2, "SCHRITTZAHL"},
        // Conventions: exit 2 and the option's name for a bad value, an unknown command named.
        TFall{"aufloesung_9", {"stl", "%Rechteckfluegel.vel", "@r.stl", "--aufloesung", "9"}, 2, "--aufloesung", "r.stl"},
        TFall{"design_wert_kein_wert", {"design", "%Rechteckfluegel.vel", "--wert", "abc", "--quiet"}, 2, "--wert"},
        TFall{"polar_schritte_null", {"polar", "%Rechteckfluegel.vel", "--schritte", "0"}, 2, "--schritte"},
        TFall{"dxf_schrifthoehe_null", {"dxf", "%Rechteckfluegel.vel", "@r.dxf", "--schrifthoehe", "0"}, 2,
              "erwartet wird eine endliche Zahl ab 0.000001 m", "r.dxf"},
        TFall{"unbekannter_befehl", {"rnu", "%Rechteckfluegel.vel"}, 2, "unbekannter Befehl \"rnu\""}),
    [](const ::testing::TestParamInfo<TFall>& p) { return std::string(p.param.name); });

/// Runs velion-cli through the shell, for a standard output the test cannot give a file name.
TCliAufruf Shell(const std::string& befehl, const fs::path& ordner, const std::string& kennung)
{
    return StarteProgramm("sh", {"-c", std::string("\"") + VELION_CLI + "\" " + befehl}, ordner, kennung);
}

TEST(UnglueckAusgaben, EinSchreibfehlerDerStandardausgabeIstKeinErfolg)
{
    const fs::path o = CliOrdner("unglueck_stdout");
    const std::string szene = (fs::path(VELION_EXAMPLES) / "Rechteckfluegel.vel").string();
    for (const std::string& befehl : {"info " + szene + " --json", "run " + szene + " --quiet", "export geometrie " + szene}) {
        SCOPED_TRACE(befehl);
        const TCliAufruf r = Shell(befehl + " > /dev/full", o, "voll");
        EXPECT_EQ(r.Rueckgabe, 1) << r.Fehler;
        EXPECT_NE(r.Fehler.find("Standardausgabe"), std::string::npos) << r.Fehler;
    }
}

TEST(UnglueckAusgaben, EineVolleAusgabedateiVerliertDieGerechneteTabelleNicht)
{
    // The polar file lands on a device that is always full: the table is printed, then the error.
    const fs::path o = CliOrdner("unglueck_polarvoll");
    fs::remove(o / "voll.VELPOL");
    fs::create_symlink("/dev/full", o / "voll.VELPOL");
    const TCliAufruf r = StarteCli({"polar", (fs::path(VELION_EXAMPLES) / "Rechteckfluegel.vel").string(), "--anstellwinkel",
                                    "0:2", "--schritte", "1", "--out", (o / "voll.VELPOL").string(), "--quiet"},
                                   o, "polar");
    EXPECT_EQ(r.Rueckgabe, 2) << r.Fehler;
    EXPECT_NE(r.Aus.find("Alfa"), std::string::npos) << r.Aus;
    EXPECT_NE(r.Fehler.find("voll.VELPOL"), std::string::npos) << r.Fehler;
    EXPECT_TRUE(fs::is_symlink(o / "voll.VELPOL"));
}

TEST(UnglueckAusgaben, EinSpeichernameMitDerEndungBehaeltDieSchreibweise)
{
    const fs::path o = CliOrdner("unglueck_endung");
    fs::remove(o / "k.velpol");
    fs::remove(o / "k.VELPOL");
    const TCliAufruf r = StarteCli({"polaren", (fs::path(VELION_EXAMPLES) / "Polaren_alt.csv").string(), "--out",
                                    (o / "k.velpol").string(), "--quiet"},
                                   o, "polaren");
    EXPECT_EQ(r.Rueckgabe, 0) << r.Fehler;
    const TCliAufruf wieder = StarteCli({"polaren", (o / "k.velpol").string()}, o, "wieder");
    EXPECT_EQ(wieder.Rueckgabe, 0) << wieder.Fehler;
}

TEST(UnglueckAusgaben, VersionUndAufloesungSagenWasSieSind)
{
    const fs::path o = CliOrdner("unglueck_hilfe");
    const TCliAufruf version = StarteCli({"--version"}, o, "version");
    EXPECT_EQ(version.Rueckgabe, 0);
    EXPECT_TRUE(version.Aus.starts_with("velion-cli ")) << version.Aus;
    const TCliAufruf hilfe = StarteCli({"stl", "--help"}, o, "hilfe");
    EXPECT_NE(hilfe.Aus.find("N + 1 Punkte"), std::string::npos) << hilfe.Aus;
}

}  // namespace

TEST(UnglueckAusgaben, ZuWenigSpeicherIstEinInternerFehler)
{
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer maps terabytes of shadow memory at start and ends the program itself
    // when an allocation fails, so a limit of the address space cannot be tried here.
    GTEST_SKIP() << "not with the address sanitizer";
#endif
    // 12000 panels, flown in sideslip so that no half of them stands for the rest: the system alone
    // needs more than half a gigabyte, more than the process may have.
    const fs::path o = CliOrdner("unglueck_speicher");
    const fs::path szene = o / "gross.vel";
    const TCliAufruf gross = StarteCli({"edit", (fs::path(VELION_EXAMPLES) / "Rechteckfluegel.vel").string(), "--out",
                                        szene.string(), "--setze", "FLAECHE0.ANZAHL_PANELS_X=40", "--setze",
                                        "FLAECHE0.SEGMENT0.ANZAHL_PANELS_Y=150", "--setze", "FLAECHE0.SEGMENT1.ANZAHL_PANELS_Y=150"},
                                       o, "gross");
    ASSERT_EQ(gross.Rueckgabe, 0) << gross.Fehler;
    const std::string grenze = "ulimit -v 600000 && ";
    const TCliAufruf klein = StarteProgramm(
        "sh", {"-c", grenze + "\"" + VELION_CLI + "\" run \"" + (fs::path(VELION_EXAMPLES) / "Rechteckfluegel.vel").string() + "\" --quiet"},
        o, "klein");
    ASSERT_EQ(klein.Rueckgabe, 0) << "the limit leaves room for a small run: " << klein.Fehler;
    const TCliAufruf r = StarteProgramm("sh", {"-c", grenze + "\"" + VELION_CLI + "\" run \"" + szene.string() + "\" --beta 5 --quiet"},
                                        o, "lauf");
    EXPECT_EQ(r.Rueckgabe, 3) << r.Fehler;
    EXPECT_NE(r.Fehler.find("interner Fehler: zu wenig Speicher"), std::string::npos) << r.Fehler;
    EXPECT_TRUE(r.Aus.empty()) << r.Aus;
}
