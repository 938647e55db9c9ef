#include "EngineFakes.h"
#include "engine/RecordFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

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

// A line table against a plain list of strings, through a long run of writes of every kind:
// lines written over (shorter and longer), an entry given its own or another entry's text,
// whole lists stored from a source table with a line that comes back, and clears. The block
// of text is compacted many times on the way; every entry must read as its string does.
TEST(LineTable, ReadsAsAListOfStringsWhateverWasWritten) {
    constexpr std::size_t Entries = 40;
    LineTable<Entries> table;
    std::vector<std::string> expected(Entries);
    LineTable<10> source;
    std::vector<std::string> sourceLines(10);
    std::mt19937 random(15);
    const auto text = [&](std::size_t length) {
        std::string line(length, ' ');
        for (char& c : line)
            c = static_cast<char>('a' + random() % 26);
        return line;
    };
    const std::string tabby = "TabbyA=1,3,5";
    for (int step = 0; step < 4000; ++step) {
        const std::size_t at = random() % Entries;
        switch (random() % 5) {
        case 0:
        case 1:
            expected[at] = text(random() % 60);
            table.set(at, expected[at]);
            break;
        case 2: { // its own text, or another entry's
            const std::size_t from = random() % Entries;
            expected[at] = expected[from];
            table.set(at, table[from]);
            break;
        }
        case 3: { // a working list: source lines and a tabby line between them
            const std::size_t k = random() % 10;
            sourceLines[k] = text(random() % 40);
            source.set(k, sourceLines[k]);
            const std::size_t first = random() % (Entries - 12);
            std::vector<std::string_view> list;
            for (std::size_t i = 0; i < 12; ++i)
                list.push_back(i % 2 == 0 ? std::string_view(tabby) : source[random() % 10]);
            for (std::size_t i = 0; i < list.size(); ++i)
                expected[first + i] = std::string(list[i]);
            table.setAll(first, list, source);
            break;
        }
        default:
            table.clearFrom(at);
            for (std::size_t i = at; i < Entries; ++i)
                expected[i].clear();
            break;
        }
        for (std::size_t i = 0; i < Entries; ++i)
            ASSERT_EQ(table[i], expected[i]) << "step " << step << ", entry " << i;
    }
}

// An entry set from a view of the table's own text, at the moment the block is full and more
// than half of it is text written over: the block is compacted while the line is appended.
// Entry 0 holds the very first characters of the block.
TEST(LineTable, AnEntrySetFromTheTablesOwnTextWhileTheBlockIsCompacted) {
    LineTable<8> table;
    const std::string six = "abcdef";
    table.set(0, six);
    const std::string_view written = "uvwxyz";
    for (std::size_t length = 1; length <= 6; ++length)
        table.set(1, written.substr(0, length));
    table.set(5, table[0]);
    EXPECT_EQ(table[5], six);
    EXPECT_EQ(table[0], six);
    EXPECT_EQ(table[1], "uvwxyz");
}

// Loom strings wider than the slots are kept apart: an entry goes from one kind to the other
// and back, and clears reach both.
TEST(LoomStringTable, WideAndNarrowStringsReadBackWhole) {
    LoomStringTable<4, 8> table;
    const std::string wide(20, '1');
    table.set(1, wide);
    table.set(2, "0101");
    EXPECT_EQ(table[1], wide);
    EXPECT_EQ(table[2], "0101");
    table.set(1, "11");
    EXPECT_EQ(table[1], "11");
    table.set(2, wide);
    table.clearFrom(2);
    EXPECT_EQ(table[2], "");
    EXPECT_EQ(table[1], "11");
    EXPECT_EQ(table.used(), 2u);
}

// A copy gives the entry written to the string of the other, whichever kind each holds, and
// leaves the one copied from as it was.
TEST(LoomStringTable, CopyGivesTheOtherEntrysStringOfEitherKind) {
    const std::string wide(20, '1');
    const struct {
        std::string from, to;
    } cases[] = {{"0101", "11"}, {"0101", wide}, {wide, "11"}, {wide, std::string(12, '0')}, {"", wide}};
    for (const auto& c : cases) {
        LoomStringTable<4, 8> table;
        table.set(0, c.from);
        table.set(1, c.to);
        table.copy(0, 1);
        EXPECT_EQ(table[1], c.from) << c.from << " over " << c.to;
        EXPECT_EQ(table[0], c.from);
        table.copy(1, 3);
        EXPECT_EQ(table[3], c.from);
        EXPECT_EQ(table.used(), 4u);
        table.clearFrom(1);
        EXPECT_EQ(table[1], "");
        EXPECT_EQ(table[3], "");
    }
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
