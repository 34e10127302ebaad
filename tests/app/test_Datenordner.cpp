// The program's writable folder when the program folder is not writable: the user's own folder,
// never a shared one another user could prepare, and never through a planted link.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Datenordner.h"
#include "common/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

/// Sets or clears an environment variable for the life of the object.
class TUmgebung {
public:
    TUmgebung(const char* name, std::optional<std::string> wert) : name_(name)
    {
        if (const char* alt = std::getenv(name)) alt_ = alt;
        if (wert) ::setenv(name, wert->c_str(), 1);
        else ::unsetenv(name);
    }
    ~TUmgebung()
    {
        if (alt_) ::setenv(name_, alt_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> alt_;
};

mode_t Rechte(const fs::path& p)
{
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
}

}  // namespace

TEST(Datenordner, OhneSchreibrechtImProgrammordnerNimmtEsEinenEigenenPrivatenOrdner)
{
    TTestordner ordner;
    // A program folder that cannot be written (here: one that is gone, which holds for any user).
    const fs::path programm = ordner / "programm";
    const fs::path fremd = ordner / "fremd";
    fs::create_directories(fremd);

    const struct {
        const char* name;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        const char* vorbereitet;  ///< what another user planted at the expected place (nullptr: nothing)
        bool eigenerOrdner;       ///< the per-user folder is taken (else a fresh private one)
    } faelle[] = {
        {"XDG", (ordner / "xdg").string(), std::nullopt, nullptr, true},
        {"HOME", std::nullopt, (ordner / "heim").string(), nullptr, true},
        // A link planted where the folder belongs is not followed; a folder anyone may write is
        // not taken.
        {"Verweis", (ordner / "falle").string(), std::nullopt, "verweis", false},
        {"offen", (ordner / "offen").string(), std::nullopt, "offen", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TUmgebung xdg("XDG_DATA_HOME", f.xdg);
        const TUmgebung home("HOME", f.home);
        if (f.vorbereitet) {
            const fs::path platz = fs::path(*f.xdg) / "velion";
            fs::create_directories(*f.xdg);
            if (std::string(f.vorbereitet) == "verweis") {
                fs::create_directory_symlink(fremd, platz);
            } else {
                fs::create_directory(platz);
                fs::permissions(platz, fs::perms::all, fs::perm_options::replace);
            }
        }
        bool ausweich = false;
        const fs::path d = Datenordner(programm, ausweich);
        EXPECT_TRUE(ausweich);
        ASSERT_FALSE(d.empty());
        EXPECT_NE(d, fs::temp_directory_path() / "velion");
        EXPECT_FALSE(fs::is_symlink(d));
        EXPECT_EQ(Rechte(d) & 077, 0u) << d;
        EXPECT_EQ(d.string().starts_with(ordner.Pfad().string()), f.eigenerOrdner) << d;
        if (!f.eigenerOrdner) {
            EXPECT_TRUE(fs::is_empty(fremd));
            fs::remove_all(d);
        }
    }
}
