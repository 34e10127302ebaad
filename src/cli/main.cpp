// velion-cli: the headless front end over the core.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <iostream>

#include "cli/Aufrufsprache.h"
#include "cli/Befehle.h"
#include "common/Internfehler.h"
#include "common/Speicher.h"

namespace {

/// Everything written to standard output reaches it, or the run fails: a full disk or a closed
/// device behind the redirection must not pass as success. Returns the exit code to end with.
int StandardausgabeAbschliessen(int code)
{
    std::cout.flush();
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good()) return code;
    const int grund = errno;
    std::cerr << Aufruftext(302, "Fehler: %1",
                            {Sprachwahl("Standardausgabe: nicht vollständig geschrieben", "standard output: not completely written") +
                             (grund != 0 ? std::string(" (") + std::strerror(grund) + ")" : std::string())})
              << '\n';
    return code == 0 ? 1 : code;
}

/// Exit codes: 0 done, 1 computation failed or stopped, 2 bad input (the user's to mend),
/// 3 an internal fault (ours: a broken invariant, memory exhausted).
int Ausfuehren(const TLauf& lauf)
{
    try {
        return lauf ? lauf() : 0;
    } catch (const EIntern& e) {
        std::cerr << Aufruftext(303, "interner Fehler: %1", {e.what()}) << '\n';
        return 3;
    } catch (const EVelionFehler& e) {
        std::cerr << Aufruftext(302, "Fehler: %1", {e.what()}) << '\n';
        return 2;
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << Aufruftext(302, "Fehler: %1", {e.path1().string() + ": " + e.code().message()}) << '\n';
        return 2;
    } catch (const std::bad_alloc&) {
        std::cerr << Aufruftext(303, "interner Fehler: %1", {Aufruftext(304, "zu wenig Speicher für diese Rechnung")})
                  << '\n';
        return 3;
    } catch (const std::exception& e) {
        std::cerr << Aufruftext(303, "interner Fehler: %1", {e.what()}) << '\n';
        return 3;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    HeapBehalten();
    AufrufspracheWaehlen(argc, argv);
    CLI::App app{Sprachwahl("Velion: aerodynamische Auslegung von Modellflugzeugen",
                            "Velion: aerodynamic design of model aircraft")};
    AufrufspracheAnwenden(app);
    app.require_subcommand(1);
    TLauf lauf;
    RegistriereInfo(app, lauf);
    RegistriereSave(app, lauf);
    RegistriereProfile(app, lauf);
    RegistriereRun(app, lauf);
    RegistriereDesign(app, lauf);
    RegistriereStabilitaet(app, lauf);
    RegistriereEdit(app, lauf);
    RegistriereDxf(app, lauf);
    RegistriereStl(app, lauf);
    RegistrierePolar(app, lauf);
    RegistrierePolaren(app, lauf);
    RegistriereExport(app, lauf);
    BefehleBenennen(app);
    app.set_version_flag("--version", std::string("velion-cli ") + VELION_VERSION,
                         Sprachwahl("die Version zeigen", "show the version"));
    // A first word that names no command is a mistyped command, not a missing one.
    if (argc > 1 && argv[1][0] != '-') {
        try {
            app.get_subcommand(argv[1]);
        } catch (const CLI::OptionNotFound&) {
            std::cerr << Aufruftext(302, "Fehler: %1",
                                    {Sprachwahl("unbekannter Befehl \"", "unknown command \"") + argv[1] +
                                     Sprachwahl("\" (velion-cli --help nennt alle)", "\" (velion-cli --help lists them all)")})
                      << '\n';
            return 2;
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return StandardausgabeAbschliessen(app.exit(e) == 0 ? 0 : 2);
    }
    return StandardausgabeAbschliessen(Ausfuehren(lauf));
}
