#include "EngineFakes.h"
#include "engine/RecordFiles.h"

#include <gtest/gtest.h>

#include <memory>

namespace tissage {
namespace {

using namespace tissage::testing;

TEST(HighWaterArray, ClearingReachesEveryEntryWrittenAndNoFurther) {
    HighWaterArray<std::string, 10> texts;
    EXPECT_EQ(texts.used(), 0u);
    texts[6] = "six";
    texts[2] = "two";
    EXPECT_EQ(texts.used(), 7u);
    const auto& reading = texts;
    EXPECT_EQ(reading[9], "");
    EXPECT_EQ(texts.used(), 7u) << "reading marks nothing";

    texts.clearFrom(3);
    EXPECT_EQ(texts[6], "");
    EXPECT_EQ(texts[2], "two");
    texts.clearFrom(0);
    EXPECT_EQ(texts[2], "");

    for (auto& text : texts)
        text = "x";
    EXPECT_EQ(texts.used(), 10u) << "writing through the iterators marks everything";
    texts.clearFrom(1);
    EXPECT_EQ(texts[0], "x");
    EXPECT_EQ(texts[9], "");

    HighWaterArray<std::array<std::int16_t, 3>, 4> rows;
    rows[3] = {1, 1, 1};
    rows.clearFrom(0);
    EXPECT_EQ(rows[3], (std::array<std::int16_t, 3>{}));
}

// The fuzz target runs every input on one model: reset must give it back as a program
// starts with it, whatever an open, a rebuild and the record files left in it.
TEST(ModuleTissage, ResetGivesTheModelOfAFreshStart) {
    auto fixture = std::make_unique<EngineFixture>();
    ScratchFolder folder;
    fixture->connexe.CheminApplication = folder.application();
    std::string pattern = "[LIFTPLAN]\n";
    for (int pick = 1; pick <= 300; ++pick)
        pattern += std::to_string(pick) + "=" + std::to_string(pick % 24 + 1) + ",3\n";
    fixture->dialogue.choose(folder.write("pattern.wif", pattern));
    fixture->engine.OuvrirFichierWif();
    fixture->modele.ModeTissage = 3;
    fixture->engine.ConstruireToilesAB();
    fixture->engine.rebuildForMode();
    fixture->modele.LignesDuites.set(6500, "written by a resume line");
    fixture->modele.SensHaut = Vrai;
    fixture->modele.LangueFrancaise = Vrai;
    ASSERT_EQ(fixture->modele.NombreDuites, 601);

    fixture->modele.reset();
    const auto fresh = std::make_unique<ModuleTissage>();
    EXPECT_TRUE(fixture->modele == *fresh);
    EXPECT_EQ(fixture->modele.LignesDuites.used(), 0u);
}

} // namespace
} // namespace tissage
