// Every example scene is a good one: its design computation at the target stored in it ends in
// upright gliding flight (positive lift coefficient and glide ratio) with no strip beyond its
// airfoil's ca limits and no laminar-bubble warning.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/CliAufruf.h"

TEST(Beispielauslegung, EveryExampleTrimsToUprightFlightWithoutWarnings)
{
    const std::filesystem::path ordner = CliOrdner("velion_beispielauslegung");
    int szenen = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(VELION_EXAMPLES)) {
        if (eintrag.path().extension() != ".vel") continue;
        const std::string name = eintrag.path().stem().string();
        SCOPED_TRACE(name);
        ++szenen;
        const TCliAufruf a = StarteCli({"design", eintrag.path().string(), "--json", "--quiet"}, ordner, name);
        ASSERT_EQ(a.Rueckgabe, 0) << a.Fehler;
        const nlohmann::json j = nlohmann::json::parse(a.Aus);
        EXPECT_GT(j["AuslegungsCa"].get<double>(), 0.0);
        EXPECT_GT(j["Gleitzahl"].get<double>(), 0.0);
        for (const nlohmann::json& flaeche : j["Flaechen"]) {
            for (const nlohmann::json& streifen : flaeche["Streifen"]) {
                for (const char* warnung : {"AbrissOben", "AbrissUnten", "BlaseOben", "BlaseUnten"})
                    EXPECT_EQ(streifen[warnung].get<double>(), 0.0)
                        << warnung << " on " << flaeche["Bezeichnung"] << " at y = " << streifen["Mitte"];
            }
        }
    }
    EXPECT_GE(szenen, 3);
}
