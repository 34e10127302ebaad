// velion-cli profile end to end: text and JSON output, exit code 2 with one message on bad input,
// and the airfoil files of public collections: read with finite values or refused with their line.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/CliAufruf.h"
#include "common/Zahlentext.h"
#include "profile/T_Profil.h"

namespace {

/// velion-cli profile with `argumente`; each call of a test gets its own output files.
TCliAufruf Profile(const std::vector<std::string>& argumente)
{
    // The counter belongs to the whole process and is never reset. Each name passed on is the
    // current test's name followed by the count, for example "PrintsTitleCountAndChecks0" for a
    // first call. This keeps names distinct even when one test calls several times.
    static int aufrufe = 0;
    // "profile" is put first, so callers pass only the subcommand's own options and the file.
    std::vector<std::string> alle{"profile"};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    return StarteCli(alle, CliOrdner("velion_profile"),
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + std::to_string(aufrufe++));
}

// VELION_TESTDATA must be defined at build time as the test-data folder; the file name is joined
// to it with a plain slash.
std::string Daten(const char* name) { return std::string(VELION_TESTDATA) + "/" + name; }

// The JSON object of a run that must succeed.
nlohmann::json Json(std::vector<std::string> argumente)
{
    // The list is taken by value so "--json" can be put in front without changing the caller's
    // list.
    argumente.insert(argumente.begin(), "--json");
    const TCliAufruf a = Profile(argumente);
    // EXPECT rather than ASSERT: a failed run is reported with its stderr, and parsing still goes
    // ahead, which throws if stdout is not JSON.
    EXPECT_EQ(a.Rueckgabe, 0) << a.Fehler;
    return nlohmann::json::parse(a.Aus);
}

}  // namespace

TEST(BefehlProfile, PrintsTitleCountAndChecks)
{
    // The text output must name the title, the point count and a verdict for each check, failed or
    // passed.
    const TCliAufruf a = Profile({Daten("profil_nase_hoch.dat")});
    EXPECT_EQ(a.Rueckgabe, 0) << a.Fehler;
    EXPECT_NE(a.Aus.find("Titel: Nase zu hoch"), std::string::npos) << a.Aus;
    EXPECT_NE(a.Aus.find("Anzahl: 5"), std::string::npos) << a.Aus;
    EXPECT_NE(a.Aus.find("Nasenhoehe: NICHT bestanden"), std::string::npos) << a.Aus;
    EXPECT_NE(a.Aus.find("Nasenposition: bestanden"), std::string::npos) << a.Aus;
}

TEST(BefehlProfile, JsonUsesTheFieldNames)
{
    const TCliAufruf a = Profile({"--json", Daten("profil_nase_hoch.dat")});
    EXPECT_EQ(a.Rueckgabe, 0) << a.Fehler;
    // The JSON is matched as text. These fragments therefore also fix the spacing after each
    // colon, and they require Dateiname to hold the bare file name rather than the path passed in.
    for (const char* feld : {"\"Titel\": \"Nase zu hoch\"", "\"Dateiname\": \"profil_nase_hoch.dat\"", "\"Anzahl\": 5",
                             "\"Nasenhoehe\": false", "\"Endleistenmitte\": true", "\"EinPunktBeiXNull\": true",
                             "\"AnzahlXNull\": 1", "\"AlleBestanden\": false"}) {
        SCOPED_TRACE(feld);
        EXPECT_NE(a.Aus.find(feld), std::string::npos) << a.Aus;
    }
}

TEST(BefehlProfile, UnreadableInputExitsWithTwoAndOneMessage)
{
    // One file is readable but unusable and the other does not exist; both must end the same way.
    for (const char* datei : {"profil_drei_zahlen.dat", "fehlt.dat"}) {
        SCOPED_TRACE(datei);
        const TCliAufruf a = Profile({Daten(datei)});
        EXPECT_EQ(a.Rueckgabe, 2);
        EXPECT_EQ(a.Aus, "");
        // rfind with position 0 matches only at the start, so the message must begin with "Fehler:
        // ".
        EXPECT_EQ(a.Fehler.rfind("Fehler: ", 0), 0u) << a.Fehler;
        EXPECT_NE(a.Fehler.find(datei), std::string::npos) << a.Fehler;
        // The first newline must be the last character, so the message is exactly one line ending
        // in a newline.
        EXPECT_EQ(a.Fehler.find('\n'), a.Fehler.size() - 1) << a.Fehler;
    }
}

TEST(BefehlProfile, JsonHasCharacteristicValuesAndPanelPolar)
{
    // "0:8:2" gives the angles 0, 2, 4, 6 and 8, so there are five polar rows and row k is at 2k
    // degrees.
    const nlohmann::json j = Json({"--alpha", "0:8:2", Daten("Naca2412.dat")});
    for (const char* name : {"Dicke", "Dickenruecklage", "Woelbung", "Woelbungsruecklage", "Alfa0", "Cm0",
                             "Auftriebsanstieg", "Neutralpunktlage", "AlfaIdeal", "CaIdeal"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(j["Beiwerte"][name].is_number());
    }
    // Thin-airfoil zero-lift angle of the NACA 24xx camber line.
    EXPECT_NEAR(j["Beiwerte"]["Alfa0"].get<double>(), -2.077, 0.02);
    const nlohmann::json& polare = j["Polare"];
    ASSERT_EQ(polare.size(), 5u);
    for (std::size_t k = 0; k < polare.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(polare[k]["Alfa"].get<double>(), 2.0 * k);
        for (const char* feld : {"Ca", "Cwp", "MNase", "M25"}) EXPECT_TRUE(polare[k][feld].is_number()) << feld;
        // Without --re, the rows carry the panel value Cwp but no Cw.
        EXPECT_FALSE(polare[k].contains("Cw"));
        // Lift must rise strictly from each row to the next across the whole 0 to 8 degree range.
        if (k > 0) {
            EXPECT_GT(polare[k]["Ca"].get<double>(), polare[k - 1]["Ca"].get<double>());
        }
    }
    // Without --alpha, Polare must be an empty array while the characteristic values are still
    // printed.
    EXPECT_TRUE(Json({Daten("Naca2412.dat")})["Polare"].empty());
}

TEST(BefehlProfile, StripAnalysisPerAngleAndBubbleSwitch)
{
    // "2:-2:2" has a positive step but still ends at -2: three rows, with the last at -2.
    const nlohmann::json ohne = Json({"--alpha", "2:-2:2", "--re", "5e4", Daten("Naca2412.dat")});
    const nlohmann::json mit = Json({"--alpha", "2:-2:2", "--re", "5e4", "--blase", Daten("Naca2412.dat")});
    ASSERT_EQ(ohne["Polare"].size(), 3u);
    ASSERT_EQ(mit["Polare"].size(), 3u);
    EXPECT_DOUBLE_EQ(ohne["Polare"][2]["Alfa"].get<double>(), -2.0);
    bool blase = false;
    for (std::size_t k = 0; k < 3; ++k) {
        const nlohmann::json& o = ohne["Polare"][k];
        const nlohmann::json& m = mit["Polare"][k];
        for (const char* feld : {"AlfaMin", "AlfaMax", "CaMin", "CaMax", "Cw", "XOben", "XUnten"}) {
            SCOPED_TRACE(feld);
            EXPECT_TRUE(o[feld].is_number());
        }
        // Without --blase, no angle may flag a bubble on either side.
        EXPECT_FALSE(o["BlaseOben"].get<bool>() || o["BlaseUnten"].get<bool>());
        // With --blase, each angle's Cw is at least the value without it. At Re 5e4, at least one
        // of the three angles must flag a bubble.
        EXPECT_GE(m["Cw"].get<double>(), o["Cw"].get<double>());
        blase = blase || m["BlaseOben"].get<bool>() || m["BlaseUnten"].get<bool>();
    }
    EXPECT_TRUE(blase);
}

// The default computes the panel method and the strip analysis in double, --loeser genau in
// Extended; both agree to 1e-10 at every angle and in every value.
TEST(BefehlProfile, FastAndExactSolverAgree)
{
    // "-5:15:2.5" gives (15 + 5) / 2.5 + 1 = 9 angles. Both solver lists are built by putting the
    // choice in front of this one shared list.
    const std::vector<std::string> polare = {"--alpha", "-5:15:2.5", "--re", "2e5", "--blase", Daten("Naca2412.dat")};
    std::vector<std::string> genau = polare;
    genau.insert(genau.begin(), {"--loeser", "genau"});
    std::vector<std::string> schnell = polare;
    schnell.insert(schnell.begin(), {"--loeser", "schnell"});
    const nlohmann::json g = Json(genau), s = Json(schnell), vorgabe = Json(polare);
    // Naming "schnell" must give exactly the default's JSON, not merely a close one.
    EXPECT_EQ(s, vorgabe);
    ASSERT_EQ(g["Polare"].size(), 9u);
    ASSERT_EQ(s["Polare"].size(), 9u);
    for (std::size_t k = 0; k < 9; ++k)
        for (const auto& [feld, wert] : g["Polare"][k].items()) {
            SCOPED_TRACE(::testing::Message() << k << " " << feld);
            if (wert.is_number())
                EXPECT_NEAR(s["Polare"][k][feld].get<double>(), wert.get<double>(), 1e-10);
            else
                EXPECT_EQ(s["Polare"][k][feld], wert);
        }
    // An unknown solver name is bad input: exit 2 with a message.
    const TCliAufruf falsch = Profile({"--loeser", "grob", "--alpha", "2", Daten("Naca2412.dat")});
    EXPECT_EQ(falsch.Rueckgabe, 2);
    EXPECT_FALSE(falsch.Fehler.empty());
}

TEST(BefehlProfile, TextListsValuesWithUnitsAndThePolarTable)
{
    const TCliAufruf a = Profile({"--alpha", "4", "--re", "2e5", Daten("Naca2412.dat")});
    EXPECT_EQ(a.Rueckgabe, 0) << a.Fehler;
    // Values print with five decimals and their unit, and the table has a BlaseUnten column. "
    // 4.00000" is the row of the single angle 4.
    for (const char* zeile : {"Beiwerte:", "  Dicke = 11.98500 %", "  Nullauftriebswinkel Alfa0 = -2.07", "Polare:",
                              "BlaseUnten", "    4.00000"}) {
        SCOPED_TRACE(zeile);
        EXPECT_NE(a.Aus.find(zeile), std::string::npos) << a.Aus;
    }
    // With --sprache english the labels change, while the number format stays at five decimals
    // with a unit.
    const TCliAufruf englisch = Profile({"--sprache", "english", Daten("Naca2412.dat")});
    EXPECT_EQ(englisch.Rueckgabe, 0) << englisch.Fehler;
    EXPECT_NE(englisch.Aus.find("  Camber position = 42.42900 %"), std::string::npos) << englisch.Aus;
}

TEST(BefehlProfile, BadAnalysisOptionsExitWithTwo)
{
    // Each case must exit 2: a zero step, a range of two parts, a non-number, a range of 1e9 /
    // 1e-9 = 1e18 steps, a negative Re, --re without --alpha, and --blase without --re.
    const std::vector<std::vector<std::string>> faelle = {
        {"--alpha", "0:8:0"}, {"--alpha", "0:8"},          {"--alpha", "x"},           {"--alpha", "0:1e9:1e-9"},
        {"--alpha", "2", "--re", "-5"}, {"--re", "1e5"}, {"--blase", "--alpha", "2"},
    };
    // Each case is taken by copy so the contour file can be appended to it.
    for (std::vector<std::string> argumente : faelle) {
        SCOPED_TRACE(::testing::PrintToString(argumente));
        argumente.push_back(Daten("Naca2412.dat"));
        const TCliAufruf a = Profile(argumente);
        EXPECT_EQ(a.Rueckgabe, 2) << a.Fehler;
        EXPECT_FALSE(a.Fehler.empty());
    }
    // A two-point contour asked for a polar must exit 2, and the message must name the three-point
    // minimum.
    const TCliAufruf a = Profile({"--alpha", "2", Daten("aero_zwei_punkte.dat")});
    EXPECT_EQ(a.Rueckgabe, 2) << a.Fehler;
    EXPECT_NE(a.Fehler.find("mindestens 3 Punkte"), std::string::npos) << a.Fehler;
}

TEST(BefehlProfile, TooManyPointsForThePanelMethodAreRefusedUpFront)
{
    // A circle of 2002 points: its characteristic values come at once, the panel method (whose time
    // grows with the cube of the count) is refused before it starts.
    const std::filesystem::path datei = std::filesystem::temp_directory_path() / "velion_profil_2002.dat";
    {
        // i = 0 and i = 2001 both give x = 1, z = 0, so the contour closes on itself and the file
        // holds 2002 point lines after the title.
        std::ofstream aus(datei);
        aus << "Kreis\n";
        for (int i = 0; i < 2002; ++i) {
            const double w = 2.0 * 3.141592653589793 * i / 2001.0;
            aus << 0.5 + 0.5 * std::cos(w) << ' ' << 0.05 * std::sin(w) << '\n';
        }
    }
    // Without --alpha the panel method is not requested, so the same 2002-point file must be
    // accepted.
    const TCliAufruf beiwerte = Profile({datei.string()});
    EXPECT_EQ(beiwerte.Rueckgabe, 0) << beiwerte.Fehler;
    const TCliAufruf polare = Profile({"--alpha", "2", datei.string()});
    // One point over the 2001 named in the message is enough to exit 2.
    EXPECT_EQ(polare.Rueckgabe, 2) << polare.Fehler;
    EXPECT_NE(polare.Fehler.find("höchstens 2001 Punkten, die Datei hat 2002"), std::string::npos) << polare.Fehler;
    std::filesystem::remove(datei);
}

namespace {

/// Every value a polar row and the characteristic values print is a finite number.
::testing::AssertionResult AlleWerteEndlich(const nlohmann::json& j)
{
    // Every characteristic value must be a finite number, and the first one that is not is named
    // in the failure.
    for (const auto& [name, wert] : j["Beiwerte"].items())
        if (!wert.is_number() || !std::isfinite(wert.get<double>())) return ::testing::AssertionFailure() << name << " = " << wert;
    // A row carrying Fehlercode fails at once. Fields starting with "Blase" are booleans and are
    // skipped; every other field in a row must be a finite number.
    for (const nlohmann::json& zeile : j["Polare"]) {
        if (zeile.contains("Fehlercode")) return ::testing::AssertionFailure() << zeile;
        for (const auto& [name, wert] : zeile.items())
            if (name.rfind("Blase", 0) != 0 && (!wert.is_number() || !std::isfinite(wert.get<double>())))
                return ::testing::AssertionFailure() << name << " = " << wert;
    }
    return ::testing::AssertionSuccess();
}

/// The largest upper-minus-lower height of a contour in per cent, the lower side interpolated
/// straight at the stations of the upper points.
double EigeneDicke(const TProfil& p)
{
    // Points 0 through the nose index are taken as the upper side and points from the nose on as
    // the lower side.
    const int nase = p.NasenIndex();
    double groesste = 0.0;
    for (int i = 0; i <= nase; ++i) {
        const TKoordinate& o = *p.Punkt(i);
        // For each upper point, the first lower segment whose ends bracket its X is used, and the
        // search then stops. Segments with b.X not greater than a.X are skipped, which also keeps
        // the division below from being zero. An upper point that no segment brackets adds
        // nothing, and the result never drops below its start of 0.
        for (int k = nase; k + 1 < p.Anzahl(); ++k) {
            const TKoordinate& a = *p.Punkt(k);
            const TKoordinate& b = *p.Punkt(k + 1);
            if (a.X <= o.X && o.X <= b.X && b.X > a.X) {
                // Example: an upper point at (0.3, 0.06) and a lower segment from (0.25, -0.03) to
                // (0.35, -0.04) give zu = -0.035 and a height of 100 * 0.095 = 9.5 per cent.
                const double zu = static_cast<double>(a.Z + (o.X - a.X) * (b.Z - a.Z) / (b.X - a.X));
                groesste = std::max(groesste, 100.0 * (static_cast<double>(o.Z) - zu));
                break;
            }
        }
    }
    return groesste;
}

// The collection files lie in their own subfolder of the test data.
std::string Sammlung(const std::string& name) { return std::string(VELION_TESTDATA) + "/profilsammlung/" + name; }

}  // namespace

TEST(BefehlProfile, AirfoilFilesFromTheCollectionsReadWithFiniteValuesOrAreRefusedWithTheirLine)
{
    // Exit-0 cases may still write warnings to stderr about skipped lines or a rescaled chord.
    // Exit-2 cases must name the file, the line and the reason.
    const struct {
        const char* datei;
        int rueckgabe;
        std::vector<std::string> fehler;  ///< words stderr must hold
    } faelle[] = {
        {"AV-1.7-8.dat", 0, {"Warnung: ", "AV-1.7-8.dat, Zeile 114", "nicht gelesen"}},
        {"S5020-2087.dat", 0, {"S5020-2087.dat, Zeile 61", "source from", "nicht gelesen"}},
        {"mid321a.dat", 0, {"mid321a.dat, Zeile 143", "bis Zeile 148", "nicht gelesen"}},
        {"mh30.dat", 0, {"mh30.dat: auf Tiefe 1 normiert (die Datei hat die Tiefe 100)"}},
        {"apex16.dat", 0, {}},
        {"mh84.dat", 0, {}},
        {"s1223.dat", 0, {}},
        {"s9104.dat", 0, {}},
        {"wb140.dat", 0, {}},
        {"naca23021.dat", 2, {"naca23021.dat, Zeile 2", "zwei Zahlen", "(\"......\" ist keine Zahl)"}},
        {"tasopt-b.dat", 2, {"tasopt-b.dat, Zeile 2", "4 Zahlen: der Kopf eines anderen Formats, kein Punkt"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        // "0:10:5" gives the three angles 0, 5 and 10, so the row at index 1 is 5 degrees.
        const TCliAufruf a = Profile({"--json", Sammlung(f.datei), "--alpha", "0:10:5", "--re", "200000"});
        EXPECT_EQ(a.Rueckgabe, f.rueckgabe) << a.Fehler;
        for (const std::string& wort : f.fehler) EXPECT_NE(a.Fehler.find(wort), std::string::npos) << a.Fehler;
        // A refused file must leave stdout empty, and the JSON checks are skipped for it.
        if (f.rueckgabe != 0) {
            EXPECT_EQ(a.Aus, "");
            continue;
        }
        const nlohmann::json j = nlohmann::json::parse(a.Aus);
        EXPECT_TRUE(AlleWerteEndlich(j));
        ASSERT_EQ(j["Polare"].size(), 3u);
        // The lift at 5° follows from the contour's own camber and slope (thin-airfoil theory from
        // the characteristic values), also for the 14.6 % camber of s9104.
        const double ca5 = j["Polare"][1]["Ca"].get<double>();
        // Example: a slope of 6.0 and an Alfa0 of -2 give 6.0 * 7 / 57.29578 ≈ 0.733, so Ca at 5
        // degrees must lie between about 0.513 and 0.953.
        const double duenn = j["Beiwerte"]["Auftriebsanstieg"].get<double>() * (5.0 - j["Beiwerte"]["Alfa0"].get<double>()) / 57.29578;
        EXPECT_GT(ca5, 0.7 * duenn);
        EXPECT_LT(ca5, 1.3 * duenn);
        // The file is loaded again in process so its thickness can be computed without the
        // command.
        TProfil p;
        p.LoadDat(Sammlung(f.datei));
        // The command's thickness must match the straight-line interpolation within 0.1 percentage
        // points.
        EXPECT_NEAR(j["Beiwerte"]["Dicke"].get<double>(), EigeneDicke(p), 0.1);
        // find must return 0, so the note must begin with this sentence.
        EXPECT_EQ(j["Polarkontur"].get<std::string>().find("berechnet auf der Kontur, mit der das Flugzeug rechnet"), 0u);
    }
}

TEST(BefehlProfile, PerCentOfChordReadsAsTheSameSectionAtChordOne)
{
    TProfil p;
    p.LoadDat(Sammlung("mh30.dat"));
    // The file is read by hand: the first line is skipped as the title, and the rest is read as
    // pairs of numbers.
    std::ifstream ein(Sammlung("mh30.dat"));
    std::string zeile;
    std::getline(ein, zeile);
    int i = 0;
    double x = 0.0, z = 0.0;
    while (ein >> x >> z) {
        ASSERT_LT(i, p.Anzahl());
        // Each loaded point must equal its file value divided by 100, within 1e-15, in the same
        // order.
        EXPECT_NEAR(static_cast<double>(p.Punkt(i)->X), x / 100.0, 1e-15) << i;
        EXPECT_NEAR(static_cast<double>(p.Punkt(i)->Z), z / 100.0, 1e-15) << i;
        ++i;
    }
    // The loaded contour must hold exactly as many points as the file, no more.
    EXPECT_EQ(i, p.Anzahl());
    // After scaling to chord 1, the contour must pass every check.
    EXPECT_TRUE(p.Pruefen().AlleBestanden());
}

TEST(BefehlProfile, OpenTrailingEdgeIsReportedBesideTheValues)
{
    const TCliAufruf text = Profile({Sammlung("apex16.dat"), "--alpha", "5"});
    EXPECT_EQ(text.Rueckgabe, 0) << text.Fehler;
    // In the text output, the warning must come after "Beiwerte:" and before "Polare:".
    const std::size_t beiwerte = text.Aus.find("Beiwerte:");
    const std::size_t warnung = text.Aus.find("Warnung: Hinterkante offen");
    ASSERT_NE(warnung, std::string::npos) << text.Aus;
    EXPECT_GT(warnung, beiwerte);
    EXPECT_LT(warnung, text.Aus.find("Polare:"));
    const nlohmann::json j = Json({Sammlung("apex16.dat")});
    // In JSON, apex16 has exactly one Hinweise entry, and it starts with the same words. The
    // Naca2412 file gives an empty Hinweise.
    ASSERT_EQ(j["Hinweise"].size(), 1u);
    EXPECT_EQ(j["Hinweise"][0].get<std::string>().rfind("Hinterkante offen", 0), 0u);
    EXPECT_TRUE(Json({Daten("Naca2412.dat")})["Hinweise"].empty());
}

TEST(BefehlProfile, ExitZeroImpliesFiniteValuesOverGeneratedContours)
{
    // Contours as files come: the nose point missing, the trailing edge open, in per cent or in
    // millimetres, shifted, run round the other way, a note behind the points; alone and combined.
    TProfil basis;
    basis.LoadDat(std::string(VELION_EXAMPLES) + "/NACA-2412.dat");
    const std::vector<TKoordinate> punkte = basis.Punkte();
    // The kinds are bit flags and combine. For example, art 5 = OhneNase | Prozent drops the nose
    // point and scales the points by 100.
    enum Art { OhneNase = 1, Offen = 2, Prozent = 4, Verschoben = 8, Umgekehrt = 16, Notiz = 32, Millimeter = 64 };
    const std::filesystem::path ordner = CliOrdner("velion_profile_eigenschaft");
    int gelesen = 0;
    // Stepping by 5 samples 26 of the 128 combinations: 0, 5, …, 125.
    for (int art = 0; art < 128; art += 5) {
        SCOPED_TRACE(art);
        std::vector<TKoordinate> k = punkte;
        // The nose point is removed before the last point, so NasenIndex of the untouched contour
        // still points at it.
        if (art & OhneNase) k.erase(k.begin() + basis.NasenIndex());
        if (art & Offen) k.pop_back();
        for (TKoordinate& q : k) {
            // The shift comes before scaling, so it is scaled too; with both Prozent and
            // Millimeter the factor is 21700. Example: with Verschoben and Prozent, a point at X 0
            // ends at X 30.
            if (art & Verschoben) q.X += 0.3L, q.Z -= 0.15L;
            if (art & Prozent) q.X *= 100.0L, q.Z *= 100.0L;
            if (art & Millimeter) q.X *= 217.0L, q.Z *= 217.0L;
        }
        // Reversing after every other change makes the file run round the other way.
        if (art & Umgekehrt) std::reverse(k.begin(), k.end());
        const std::filesystem::path datei = ordner / ("kontur_" + std::to_string(art) + ".dat");
        {
            std::ofstream aus(datei);
            aus << "Kontur " << art << '\n';
            for (const TKoordinate& q : k) aus << RealToText(q.X, 0, 8, '.') << ' ' << RealToText(q.Z, 0, 8, '.') << '\n';
            // The note follows a blank line after the last point.
            if (art & Notiz) aus << "\nAus einer Sammlung, Stand 2013\n";
        }
        const TCliAufruf a = Profile({"--json", datei.string(), "--alpha", "-4:12:4", "--re", "150000"});
        // Exit 2 stops the test at once. Exit 1 is passed over, and only runs that exit 0 are
        // counted and checked for finite values.
        ASSERT_TRUE(a.Rueckgabe == 0 || a.Rueckgabe == 1) << a.Rueckgabe << a.Fehler;
        if (a.Rueckgabe != 0) continue;
        ++gelesen;
        EXPECT_TRUE(AlleWerteEndlich(nlohmann::json::parse(a.Aus)));
    }
    // The property says nothing when nothing passes: most of these contours are sound sections.
    EXPECT_GE(gelesen, 20);
}

namespace {

bool HatNull(const nlohmann::json& j)
{
    // A null at any depth counts. items() also yields the elements of arrays, so arrays and
    // objects are both searched.
    if (j.is_null()) return true;
    if (j.is_structured())
        for (const auto& [name, wert] : j.items())
            if (HatNull(wert)) return true;
    return false;
}

}  // namespace

TEST(BefehlProfile, ValuesNoSectionCanGivePrintAsTheRowsFailureCodeAndExitWithOne)
{
    // Upper and lower side on one line: the panel method's system is singular and its lift runs
    // into the thousands; the strip analysis of the same contour stays sound. The values are
    // rounding noise whose sign depends on the arithmetic: the exact path pins them.
    const TCliAufruf text = Profile({Daten("profil_ohne_dicke.dat"), "--alpha", "0:10:5", "--re", "200000", "--loeser", "genau"});
    EXPECT_EQ(text.Rueckgabe, 1) << text.Fehler;
    EXPECT_NE(text.Fehler.find("3 von 3 Winkeln ohne gültige Werte"), std::string::npos) << text.Fehler;
    std::vector<std::string> tabelle;
    {
        // The table starts on the line after "Polare:" and ends at the first line starting with "
        // Alfa". A header plus three angle rows gives 4 lines.
        const std::size_t anfang = text.Aus.find('\n', text.Aus.find("Polare:")) + 1;
        std::istringstream ein(text.Aus.substr(anfang));
        std::string zeile;
        while (std::getline(ein, zeile) && zeile.rfind("  Alfa", 0) != 0) tabelle.push_back(zeile);
    }
    ASSERT_EQ(tabelle.size(), 4u) << text.Aus;
    // Every row as wide as the header, "Ca" right above its column, the code in place of the value.
    for (const std::string& zeile : tabelle) EXPECT_EQ(zeile.size(), tabelle[0].size()) << zeile;
    // ca is the index just past "Ca" in the header. The 11 characters before it in the first data
    // row must be "UNPLAUSIBEL", which is 11 long, so the code ends exactly where the Ca heading
    // ends.
    const std::size_t ca = tabelle[0].find(" Ca ") + 3;
    EXPECT_EQ(tabelle[1].substr(0, ca).substr(ca - 11), "UNPLAUSIBEL");
    // Each angle also gets its own line naming the code and the raw Ca, which must be negative at
    // 0 degrees with the exact solver.
    EXPECT_NE(text.Aus.find("  Alfa 0.00000: UNPLAUSIBEL: Ca = -"), std::string::npos) << text.Aus;
    // No value may appear as nan anywhere in the text output.
    EXPECT_EQ(text.Aus.find("nan"), std::string::npos);

    for (const char* loeser : {"genau", "schnell"}) {
        SCOPED_TRACE(loeser);
        const TCliAufruf json =
            Profile({"--json", Daten("profil_ohne_dicke.dat"), "--alpha", "0:10:5", "--re", "200000", "--loeser", loeser});
        EXPECT_EQ(json.Rueckgabe, 1) << json.Fehler;
        const nlohmann::json j = nlohmann::json::parse(json.Aus);
        // Neither solver may put a null anywhere in the JSON. The code string replaces Ca, while
        // Cw stays a number.
        EXPECT_FALSE(HatNull(j));
        for (const nlohmann::json& zeile : j["Polare"]) {
            EXPECT_EQ(zeile["Fehlercode"], "UNPLAUSIBEL");
            EXPECT_EQ(zeile["Ca"], "UNPLAUSIBEL");
            EXPECT_TRUE(zeile["Cw"].is_number());
        }
    }
}
