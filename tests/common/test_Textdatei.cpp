// Atomic replacement of files: a replaced file keeps its permissions, a folder is never replaced,
// a save through a link updates the link's target, and a planted file with a guessable temporary
// name is neither followed nor touched.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <thread>

#include <filesystem>
#include <string>

#include "common/Fehler.h"
#include "common/Textdatei.h"

namespace {

namespace fs = std::filesystem;

class Textdatei : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = fs::path(::testing::TempDir()) /
                 ("velion_textdatei_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(ordner);
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
    static mode_t Rechte(const fs::path& p)
    {
        struct stat s {};
        EXPECT_EQ(::stat(p.c_str(), &s), 0);
        return s.st_mode & 07777;
    }
    fs::path ordner;
};

TEST_F(Textdatei, ErsetzenBehaeltRechteUndLaesstKeineReste)
{
    const fs::path datei = ordner / "szene.vel";
    SchreibeDateiAtomar(datei, "alt");
    fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    SchreibeDateiAtomar(datei, "neu");
    EXPECT_EQ(LeseDateiRoh(datei), "neu");
    EXPECT_EQ(Rechte(datei), 0600u);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), 1);
}

TEST_F(Textdatei, SpeichernUeberEinenVerweisAendertDessenZiel)
{
    const fs::path ziel = ordner / "echt.vel";
    const fs::path verweis = ordner / "verweis.vel";
    SchreibeDateiAtomar(ziel, "alt");
    fs::create_symlink("echt.vel", verweis);
    SchreibeDateiAtomar(verweis, "neu");
    EXPECT_TRUE(fs::is_symlink(verweis));
    EXPECT_EQ(LeseDateiRoh(ziel), "neu");
}

TEST_F(Textdatei, VorbereiteteTemporaereNamenWerdenNichtVerfolgt)
{
    // Links named like the temporary files of earlier versions point at a file that must stay.
    const fs::path fremd = ordner / "fremd.txt";
    SchreibeDateiAtomar(fremd, "unberuehrt");
    fs::create_symlink(fremd, ordner / "szene.vel.tmp~");
    fs::create_symlink(fremd, ordner / ".szene.vel.tmp");
    SchreibeDateiAtomar(ordner / "szene.vel", "szene");
    EXPECT_EQ(LeseDateiRoh(fremd), "unberuehrt");
    EXPECT_EQ(LeseDateiRoh(ordner / "szene.vel"), "szene");
}

TEST_F(Textdatei, EinOrdnerAlsZielWirdNichtErsetzt)
{
    fs::create_directories(ordner / "ordner.vel" / "inhalt");
    EXPECT_THROW(SchreibeDateiAtomar(ordner / "ordner.vel", "neu"), EDatei);
    EXPECT_TRUE(fs::is_directory(ordner / "ordner.vel" / "inhalt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), 1);
}

TEST_F(Textdatei, WasNichtUnsIstWirdNichtErsetzt)
{
    // A named pipe gets the output as a stream and stays a pipe; a device likewise (a node of
    // /dev/null's kind, made where the test may make one); a file its owner made read-only is
    // refused and keeps its content, as cp and editors do.
    const fs::path rohr = ordner / "rohr.csv";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    std::string gelesen;
    std::thread leser([&] { gelesen = LeseDateiRoh(rohr); });
    SchreibeDateiAtomar(rohr, "durch das Rohr");
    leser.join();
    EXPECT_EQ(gelesen, "durch das Rohr");
    struct stat st {};
    ASSERT_EQ(::stat(rohr.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    const fs::path geraet = ordner / "nullgeraet";
    const bool mitGeraet = ::mknod(geraet.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // A folder on a file system mounted without devices cannot open it: then only the node is checked.
    const int probe = mitGeraet ? ::open(geraet.c_str(), O_WRONLY) : -1;
    if (probe >= 0) {
        ::close(probe);
        SchreibeDateiAtomar(geraet, "verschluckt");
        ASSERT_EQ(::stat(geraet.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }

    const fs::path geschuetzt = ordner / "geschuetzt.vel";
    SchreibeDateiAtomar(geschuetzt, "alt");
    fs::permissions(geschuetzt, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::perm_options::replace);
    EXPECT_THROW(SchreibeDateiAtomar(geschuetzt, "neu"), EDatei);
    EXPECT_THROW(ErsetzbarkeitPruefen(geschuetzt), EDatei);
    EXPECT_EQ(LeseDateiRoh(geschuetzt), "alt");
    EXPECT_EQ(Rechte(geschuetzt), 0444u);
    EXPECT_NO_THROW(ErsetzbarkeitPruefen(ordner / "neu.vel"));
    EXPECT_NO_THROW(ErsetzbarkeitPruefen(rohr));
    // No temporary file stays, no regular file took a special file's place.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), mitGeraet ? 3 : 2);
}

TEST_F(Textdatei, NeueDateienSindFuerAndereNieBeschreibbar)
{
    const mode_t vorher = ::umask(0);
    SchreibeDateiAtomar(ordner / "neu.ini", "x");
    ::umask(vorher);
    EXPECT_EQ(Rechte(ordner / "neu.ini"), 0664u);
}

TEST(Dateitext, Utf8BleibtUndWindows1252WirdUmgesetzt)
{
    EXPECT_EQ(DateitextZuUtf8("Fl\xC3\xBCgel"), "Flügel");              // UTF-8 as today's editors write it
    EXPECT_EQ(DateitextZuUtf8("\xEF\xBB\xBF" "Fl\xC3\xBCgel"), "Flügel");  // with a byte-order mark
    EXPECT_EQ(DateitextZuUtf8("Fl\xFCgel \x80"), "Flügel €");            // Windows-1252
    EXPECT_EQ(DateitextZuUtf8("\xC3"), "Ã");                             // cut sequence: no UTF-8
    EXPECT_EQ(DateitextZuUtf8("\xED\xA0\x80"), "í\xC2\xA0€");            // a surrogate is no UTF-8
}

}  // namespace
