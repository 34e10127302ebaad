// Snapshot files of the undo history.
#include "app/Undo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "common/Fehler.h"
#include "common/Host.h"
#include "common/Meldungssprache.h"
#include "common/Textdatei.h"
#include "common/Zahlentext.h"
#include "model/T_Szene.h"

namespace fs = std::filesystem;

namespace {

/// The file in a snapshot folder whose lock claims the folder for one program run; it names the
/// process for the reader's information.
const char* const Besitzerdatei = "prozess.txt";

/// Opens the owner file of `ordner` and locks it for this run; -1 when another run holds it. The
/// system frees the lock when the process ends, however it ends and in whatever process-id
/// namespace it runs, so a lock that can be taken marks a folder left behind.
int Sperren(const fs::path& ordner)
{
    const int fd = ::open((ordner / Besitzerdatei).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void BesitzEintragen(int fd)
{
    const std::string pid = std::to_string(static_cast<long>(getpid()));
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) return;  // for information only
}

}  // namespace

TUndo::TUndo(const fs::path& basis)
{
    std::error_code fehler;
    for (int i = -2; i <= 50 && sperre_ < 0; ++i) {
        // When every name is held, the folder is named after the process.
        const fs::path ordner = basis / (i == -2   ? std::string("UNDO_REDO")
                                         : i == 50 ? "UNDO_REDO_" + std::to_string(static_cast<long>(getpid()))
                                                   : "UNDO_REDO" + std::to_string(i + 1));
        const bool neu = fs::create_directory(ordner, fehler);
        if (!neu && !fs::is_directory(fs::symlink_status(ordner, fehler))) continue;
        const int fd = Sperren(ordner);
        if (fd < 0) continue;
        if (!neu)
            for (const auto& eintrag : fs::directory_iterator(ordner, fehler))
                if (eintrag.path().filename() != Besitzerdatei) fs::remove_all(eintrag.path(), fehler);
        sperre_ = fd;
        verzeichnis_ = ordner;
    }
    if (sperre_ < 0)
        throw EDatei((basis / "UNDO_REDO").string(), 0, "", Sprachwahl("einen Ordner, der angelegt werden kann (für die Rückgängig-Stände)", "a folder that can be made (for the undo states)"));
    BesitzEintragen(sperre_);
}

TUndo::~TUndo()
{
    std::error_code fehler;
    fs::remove_all(verzeichnis_, fehler);
    ::close(sperre_);
}

fs::path TUndo::Snapshotdatei(int k) const { return verzeichnis_ / ("undo" + std::to_string(k) + ".vel"); }

bool TUndo::SnapshotErstellen(const TSZENE& szene, const TSchalter& schalter, THost& host)
{
    std::error_code fehler;
    Geaendert = true;
    ++position_;
    if (position_ > AnzahlUndoFiles) {
        // The oldest state is dropped, the others move down by one.
        fs::remove(Snapshotdatei(1), fehler);
        for (int i = 1; i < AnzahlUndoFiles; ++i)
            if (fs::exists(Snapshotdatei(i + 1), fehler)) fs::rename(Snapshotdatei(i + 1), Snapshotdatei(i), fehler);
        --position_;
    }
    bool geschrieben = true;
    try {
        WriteScene(Snapshotdatei(position_), szene, schalter);
    } catch (const std::exception&) {
        geschrieben = false;
    }
    if (!geschrieben) {
        // The history ends at the last state that could be written; the model is untouched.
        --position_;
        if (!fehlerGemeldet_) host.Fehlertext(61);
        fehlerGemeldet_ = true;
    } else {
        fehlerGemeldet_ = false;
    }
    for (int k = position_ + 1; k <= AnzahlUndoFiles; ++k) fs::remove(Snapshotdatei(k), fehler);
    redo_ = false;
    return geschrieben;
}

std::unique_ptr<TSZENE> TUndo::Lesen(const std::string& name, TSchalter& schalter, const TSzenenAufbau& aufbau)
{
    lesefehler_.clear();
    std::error_code fehler;
    const fs::path datei = Snapshotdatei(position_);
    if (!fs::exists(datei, fehler)) {
        lesefehler_ = datei.string() + Sprachwahl(": der Rückgängig-Stand fehlt", ": the undo state is missing");
        return nullptr;
    }
    auto szene = std::make_unique<TSZENE>();
    TSchalter gelesen = schalter;
    try {
        ReadScene(datei, *szene, gelesen, aufbau);
    } catch (const EVelionFehler& e) {
        lesefehler_ = Sprachwahl("Rückgängig-Stand nicht lesbar: ", "undo state unreadable: ") + std::string(e.what());
        return nullptr;
    }
    szene->Name = name;
    schalter = gelesen;
    return szene;
}

std::unique_ptr<TSZENE> TUndo::Rueckgaengig(const std::string& name, TSchalter& schalter, const TSzenenAufbau& aufbau)
{
    const int vorher = position_;
    if (position_ > 1) --position_;
    if (position_ < 1) {
        lesefehler_ = Sprachwahl("kein Rückgängig-Stand", "no undo state");
        return nullptr;
    }
    auto szene = Lesen(name, schalter, aufbau);
    // An unreadable state leaves the history where it was, so the states around it stay reachable.
    if (!szene) position_ = vorher;
    else redo_ = true;
    return szene;
}

std::unique_ptr<TSZENE> TUndo::Wiederherstellen(const std::string& name, TSchalter& schalter, const TSzenenAufbau& aufbau)
{
    ++position_;
    auto szene = Lesen(name, schalter, aufbau);
    if (!szene) --position_;
    std::error_code fehler;
    redo_ = fs::exists(Snapshotdatei(position_ + 1), fehler);
    return szene;
}

void TUndo::UndoLeeren()
{
    std::error_code fehler;
    for (int k = 1; k <= AnzahlUndoFiles; ++k) fs::remove(Snapshotdatei(k), fehler);
    position_ = 0;
    redo_ = false;
}

bool TUndo::AnzahlUndoFilesEingeben(THost& host, std::string_view text)
{
    int anzahl = 0;
    try {
        anzahl = TextToInt(text);
    } catch (const EKonvertierung&) {
        host.Fehlertext(23);
        return false;
    }
    if (anzahl < 5) {
        host.Fehlertext(22);
        return false;
    }
    AnzahlUndoFiles = anzahl;
    return true;
}
