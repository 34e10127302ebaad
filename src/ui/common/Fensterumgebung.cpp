// The program's state as its windows share it: data folder, host and document.
#include "ui/common/Fensterumgebung.h"

#include "app/Datenordner.h"
#include "ui/common/Eingabefelder.h"

TFensterumgebung::TFensterumgebung(const std::filesystem::path& datenordner)
    : datenordner_(datenordner.empty() ? Datenordner(Programmverzeichnis(), ausweichordner_) : datenordner),
      dokument_(std::make_unique<TDokument>(Host, datenordner_)),
      Szene(dokument_->SzeneHalter()),
      Schalter(dokument_->Schalter())
{
}

TFensterumgebung::~TFensterumgebung() = default;

char TFensterumgebung::Trennzeichen() const { return Dezimaltrenner(); }
