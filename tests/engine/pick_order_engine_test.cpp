#include "EngineFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <utility>

namespace tissage {
namespace {

using namespace tissage::testing;

// A pattern of n picks as an open leaves it: pick i raises harness i and harness 24.
struct PickOrdering : ::testing::Test, EngineFixture {
    void load(int n) {
        modele.LignesPatronOriginal.set(0, "[LIFTPLAN]");
        modele.LignesDuites.set(0, "[LIFTPLAN]");
        for (int i = 1; i <= n; ++i) {
            modele.LignesPatronOriginal.set(i, std::to_string(i) + "=" + std::to_string((i - 1) % 23 + 1) +
                                                   ",24");
            modele.LignesDuites.set(i, modele.LignesPatronOriginal[i]);
        }
        modele.NombreDuites = modele.NombreDuitesOriginal = modele.NombreDuitesParPatron =
            static_cast<std::int16_t>(n);
        modele.DuiteCourante = static_cast<std::int16_t>(n);
        engine.ConstruireToilesAB();
    }
    template <std::size_t Count> static std::vector<std::string> lines(const LineTable<Count>& table, int n) {
        std::vector<std::string> all;
        for (int i = 1; i <= n; ++i)
            all.emplace_back(table[static_cast<std::size_t>(i)]);
        return all;
    }
    std::vector<std::string> list() const { return lines(modele.LignesDuites, modele.NombreDuites); }
    std::string strings(int from, int to) const {
        std::string all;
        for (int i = from; i <= to; ++i)
            all += std::string(modele.ChainesDuites[static_cast<std::size_t>(i)]) + (i < to ? " " : "");
        return all;
    }
};

const std::string A24 = "TabbyA=1,3,5,7,9,11,13,15,17,19,21,23";
const std::string B24 = "TabbyB=2,4,6,8,10,12,14,16,18,20,22,24";
const std::string StringA = "010101010101010101010101";
const std::string StringB = "101010101010101010101010";

TEST_F(PickOrdering, TabbyLinesAndTheirLabels) {
    load(2);
    EXPECT_EQ(modele.ToileA, A24);
    EXPECT_EQ(modele.ToileB, B24);
    EXPECT_EQ(modele.ToileAEnPremier, Vrai);
    EXPECT_EQ(vue.tabbyA, A24);
    EXPECT_EQ(vue.colourA, Rouge);
    EXPECT_EQ(vue.colourB, Noir);

    for (const char* choice : {"Tabby B", "Liaison B", "", "tabby a"}) {
        vue.startingTabby = choice;
        engine.ConstruireToilesAB();
        EXPECT_EQ(modele.ToileAEnPremier, Faux) << choice;
        EXPECT_EQ(vue.colourA, Noir) << choice;
        EXPECT_EQ(vue.colourB, Rouge) << choice;
    }
    vue.startingTabby = "  Liaison A ";
    engine.ConstruireToilesAB();
    EXPECT_EQ(modele.ToileAEnPremier, Vrai);

    // Tabby B first still weaves tabby A first.
    vue.startingTabby = "Tabby B";
    engine.ConstruireToilesAB();
    engine.ConstruireSequenceToile();
    EXPECT_EQ(modele.LignesDuites[1], A24);

    modele.NombreLames = 16;
    engine.ConstruireToilesAB();
    EXPECT_EQ(modele.ToileA, "TabbyA=1,3,5,7,9,11,13,15");
    EXPECT_EQ(modele.ToileB, "TabbyB=2,4,6,8,10,12,14,16");
}

TEST_F(PickOrdering, TabbyLinesWaitForAPattern) {
    engine.ConstruireToilesAB();
    EXPECT_EQ(modele.ToileA, "");
    EXPECT_EQ(vue.tabbyA, "");
    // Tabby only before any pattern: forty empty lines that raise no harness.
    engine.ConstruireSequenceToile();
    EXPECT_EQ(modele.NombreDuites, 40);
    EXPECT_EQ(modele.ChainesDuites[40], std::string(24, '0'));
}

TEST_F(PickOrdering, PatternOnly) {
    load(5);
    modele.ModeTissage = 1;
    engine.rebuildForMode();
    EXPECT_EQ(modele.NombreDuites, 5);
    EXPECT_EQ(list(), lines(modele.LignesPatronOriginal, 5));
    EXPECT_EQ(modele.ChainesDuites[1], "100000000000000000000001");
    EXPECT_EQ(modele.ChainesDuites[5], "100000000000000000010000");
    EXPECT_EQ(modele.ChainesDuites[6], "");
    EXPECT_EQ(modele.DuiteCourante, 5); // the builders leave the current pick
}

TEST_F(PickOrdering, TabbyOnly) {
    load(5);
    modele.ModeTissage = 2;
    modele.DuiteCourante = 3;
    engine.rebuildForMode();
    EXPECT_EQ(modele.NombreDuites, 40);
    EXPECT_EQ(strings(1, 4), StringA + " " + StringB + " " + StringA + " " + StringB);
    EXPECT_EQ(modele.LignesDuites[40], B24);
    EXPECT_EQ(modele.DuiteCourante, 3);
}

TEST_F(PickOrdering, PatternWithTabbyIsAlwaysBuiltWhole) {
    load(3);
    // Leave a longer list with every harness raised behind, and start from the middle.
    modele.ModeTissage = 2;
    engine.rebuildForMode();
    for (int i = 1; i <= 40; ++i)
        modele.PlanDeLevee[i].fill(1);
    modele.DuiteCourante = 5;
    modele.ModeTissage = 3;
    engine.rebuildForMode();
    EXPECT_EQ(modele.NombreDuites, 7);
    EXPECT_EQ(modele.LignesDuites[0], "[LIFTPLAN]");
    EXPECT_EQ(list(), (std::vector<std::string>{A24, "1=1,24", B24, "2=2,24", A24, "3=3,24", B24}));
    EXPECT_EQ(strings(1, 3), StringA + " 100000000000000000000001 " + StringB);
    for (int i = 8; i <= 40; ++i) {
        ASSERT_EQ(modele.LignesDuites[i], "") << i;
        ASSERT_EQ(modele.PlanDeLevee[i], LigneLevee{}) << i;
        ASSERT_EQ(modele.ChainesDuites[i], "") << i;
    }
    EXPECT_EQ(modele.PlanDeLevee[2][1], 1);
    EXPECT_EQ(modele.PlanDeLevee[2][3], 0);
    EXPECT_EQ(modele.DuiteCourante, 5);

    load(4);
    engine.rebuildForMode();
    EXPECT_EQ(modele.NombreDuites, 9);
    EXPECT_EQ(modele.LignesDuites[8], "4=4,24");
    EXPECT_EQ(modele.LignesDuites[9], A24);
}

TEST_F(PickOrdering, PatternWithTabbyWithoutAPatternIsEmpty) {
    modele.ModeTissage = 3;
    modele.ToileA = A24;
    engine.rebuildForMode();
    EXPECT_EQ(modele.NombreDuites, 0);
    EXPECT_EQ(modele.LignesDuites[1], "");
}

TEST_F(PickOrdering, EveryPickOfALongPatternWithTabbyHasItsString) {
    load(2500);
    modele.ModeTissage = 3;
    engine.rebuildForMode();
    ASSERT_EQ(modele.NombreDuites, 5001);
    EXPECT_EQ(modele.LignesDuites[5000], "2500=16,24");
    EXPECT_EQ(modele.ChainesDuites[5000], "100000001000000000000000");
    EXPECT_EQ(modele.ChainesDuites[5001], StringA);
    EXPECT_EQ(modele.ChainesDuites[2501], StringA);
}

TEST_F(PickOrdering, OtherModesBuildNothing) {
    load(3);
    for (std::int16_t mode : {0, 4, -1}) {
        modele.ModeTissage = mode;
        engine.rebuildForMode();
        EXPECT_EQ(modele.NombreDuites, 3);
        EXPECT_EQ(modele.ChainesDuites[1], "");
    }
}

TEST_F(PickOrdering, ParsingShowsItsProgress) {
    load(8);
    modele.ModeTissage = 1;
    engine.rebuildForMode();
    EXPECT_EQ(attente.percents, (std::vector<std::string>{" 12 %", " 25 %", " 38 %", " 50 %", " 62 %",
                                                          " 75 %", " 88 %", " 100 %"}));
    EXPECT_EQ(attente.shows, 1);
    EXPECT_FALSE(attente.visible);

    attente.percents.clear();
    modele.NombreDuites = 0;
    engine.AnalyserPlanDeLevee();
    EXPECT_TRUE(attente.percents.empty());
    EXPECT_EQ(attente.shows, 2);
    EXPECT_EQ(attente.hides, 2);
}

// A long list shows each percentage once, in order, up to 100.
TEST_F(PickOrdering, ParsingShowsEachPercentageOnce) {
    load(250);
    modele.ModeTissage = 1;
    engine.rebuildForMode();
    ASSERT_EQ(attente.percents.size(), 101u);
    EXPECT_EQ(attente.percents.front(), " 0 %");
    EXPECT_EQ(attente.percents[50], " 50 %");
    EXPECT_EQ(attente.percents.back(), " 100 %");
}

// Parsing only ever raises cells: a row that already held raised harnesses keeps them, and
// its string shows them, also for a tabby line met again further down the list.
TEST_F(PickOrdering, ParsingOnlyRaisesCells) {
    modele.ToileA = A24;
    modele.ToileB = B24;
    const std::string lines[] = {A24, B24, A24, "4=2", B24, A24};
    for (std::size_t i = 1; i <= 6; ++i) {
        modele.LignesDuites.set(i, lines[i - 1]);
        modele.PlanDeLevee[i][2 * i] = 1;
    }
    modele.NombreDuites = 6;
    engine.AnalyserPlanDeLevee();
    for (std::size_t i = 1; i <= 6; ++i) {
        EXPECT_EQ(modele.PlanDeLevee[i][2 * i], 1) << i;
        std::string expected = lines[i - 1] == A24   ? StringA
                               : lines[i - 1] == B24 ? StringB
                                                     : std::string(24, '0');
        expected[24 - 2 * i] = '1';
        if (i == 4)
            expected[24 - 2] = '1';
        EXPECT_EQ(modele.ChainesDuites[i], expected) << i;
    }
    EXPECT_EQ(modele.PlanDeLevee[1][1], 1);
    EXPECT_EQ(modele.PlanDeLevee[6][23], 1);
    EXPECT_EQ(modele.PlanDeLevee[6][24], 0);
}

// The harnesses a row raises, from harness 0 up: a cell holds 1 or 0, any other value fails.
std::vector<int> raisedHarnesses(const LigneLevee& row) {
    std::vector<int> raised;
    for (std::size_t harness = 0; harness < row.size(); ++harness) {
        if (row[harness] == 1)
            raised.push_back(static_cast<int>(harness));
        else if (row[harness] != 0)
            ADD_FAILURE() << "cell " << harness << " holds " << int{row[harness]};
    }
    return raised;
}

// Lists met again in a parse are taken from where they were first read, found by their length
// and their first and last eight characters and then compared whole. Lists that share all of
// these and differ only inside are each read: every pick raises its own harnesses.
TEST_F(PickOrdering, ListsThatDifferOnlyInsideRaiseTheirOwnHarnesses) {
    struct Pick {
        std::string list;
        std::vector<int> raised;
        std::string loomString;
    };
    const struct {
        Pick first, second;
    } cases[] = {
        // The second block of eight differs, the last eight overlap it.
        {{"1,2,3,4,11,12,13,14,15", {1, 2, 3, 4, 11, 12, 13, 14, 15}, "000000000111110000001111"},
         {"1,2,3,4,21,22,13,14,15", {1, 2, 3, 4, 13, 14, 15, 21, 22}, "001100000111000000001111"}},
        // One character past two blocks of eight, the ninth: outside the first and last eight.
        {{"1,2,3,4,5,6,7,8,9", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "000000000000000111111111"},
         {"1,2,3,4,7,6,7,8,9", {1, 2, 3, 4, 6, 7, 8, 9}, "000000000000000111101111"}},
    };
    for (const auto& c : cases) {
        load(2);
        modele.LignesPatronOriginal.set(1, "1=" + c.first.list);
        modele.LignesPatronOriginal.set(2, "2=" + c.second.list);
        // Where picks 1 and 2 stand in the list of each mode.
        for (const auto& [mode, entries] : {std::pair{1, std::array{1, 2}}, std::pair{3, std::array{2, 4}}}) {
            modele.ModeTissage = static_cast<std::int16_t>(mode);
            engine.rebuildForMode();
            for (const auto& [entry, pick] :
                 {std::pair{entries[0], &c.first}, std::pair{entries[1], &c.second}}) {
                const auto at = static_cast<std::size_t>(entry);
                EXPECT_EQ(raisedHarnesses(modele.PlanDeLevee[at]), pick->raised)
                    << pick->list << " in mode " << mode;
                EXPECT_EQ(modele.ChainesDuites[at], pick->loomString) << pick->list << " in mode " << mode;
            }
        }
    }
}

// Harness 32 has the last cell of a row, after the cells written eight at a time: a pick that
// raises it shows it in its row, and in its loom string when the loom has that many
// harnesses. A rebuild writes the cell over, whatever the row held before.
TEST_F(PickOrdering, HarnessThirtyTwoHasItsCell) {
    load(1);
    modele.LignesPatronOriginal.set(1, "1=32");
    modele.ModeTissage = 1;
    const struct {
        std::int16_t harnessCount;
        std::string loomString;
    } looms[] = {{32, "10000000000000000000000000000000"}, {24, "000000000000000000000000"}};
    for (const auto& loom : looms) {
        modele.NombreLames = loom.harnessCount;
        engine.rebuildForMode();
        EXPECT_EQ(raisedHarnesses(modele.PlanDeLevee[1]), (std::vector<int>{32}))
            << loom.harnessCount << " harnesses";
        EXPECT_EQ(modele.ChainesDuites[1], loom.loomString);
    }

    // The list as it stands parsed again, as a resumed project is: it raises harness 32.
    engine.AnalyserPlanDeLevee();
    ASSERT_EQ(raisedHarnesses(modele.PlanDeLevee[1]), (std::vector<int>{32}));
    modele.LignesPatronOriginal.set(1, "1=1");
    engine.rebuildForMode();
    EXPECT_EQ(raisedHarnesses(modele.PlanDeLevee[1]), (std::vector<int>{1}));
    EXPECT_EQ(modele.ChainesDuites[1], "000000000000000000000001");
}

// The row and the loom string of a pick line read the plain way, apart from the engine's
// reading: the list after the "=" split at its commas, each field a whole harness number, and
// one character per harness from harnessCount down to 1. Only for lists of such fields.
struct PlainReading {
    std::vector<int> raised; // from harness 0 up
    std::string loomString;
};

PlainReading readPlainly(std::string_view line, int harnessCount) {
    std::set<int> harnesses;
    std::string_view list = line.substr(line.find('=') + 1);
    for (;;) {
        const std::string_view field = list.substr(0, list.find(','));
        int harness = -1;
        const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), harness);
        if (error != std::errc{} || stop != field.data() + field.size() || harness < 0 || harness > MaxLames)
            ADD_FAILURE() << "not a list of harness numbers: " << line;
        else
            harnesses.insert(harness);
        if (field.size() == list.size())
            break;
        list.remove_prefix(field.size() + 1);
    }
    PlainReading reading{{harnesses.begin(), harnesses.end()}, {}};
    for (int harness = harnessCount; harness >= 1; --harness)
        reading.loomString += harnesses.contains(harness) ? '1' : '0';
    return reading;
}

const std::string A32 = "TabbyA=1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31";
const std::string B32 = "TabbyB=2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32";

// Lists met again in a parse are taken from where they were first read, and their rows and
// loom strings copied from where they were first written. Whatever the plan repeats, every
// pick gets the harnesses of its own list: lists of one length that share a place with many
// others, lists that differ only in the middle, a plan whose lists are all different, a
// short motif. Every pick is checked against the plain reading of its line, and a few of
// each plan against their rows and loom strings written out.
TEST_F(PickOrdering, EveryPickRaisesItsOwnList) {
    modele.NombreLames = MaxLames; // every harness of the lists is in the loom strings
    modele.ToileA = A32;
    modele.ToileB = B32;
    std::vector<std::string> crowded, allDifferent, motif, middle;
    for (int a = 10; a <= 32; ++a)
        for (int b = a + 1; b <= 32; ++b)
            for (int c = b + 1; c <= 32 && crowded.size() < 2500; c += 2) {
                const std::string list =
                    std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c);
                crowded.insert(crowded.end(), 2, list); // each twice in a row
                allDifferent.push_back(list);
            }
    for (int pick = 0; pick < 2500; ++pick)
        motif.push_back(std::to_string(pick % 7 + 1) + "," + std::to_string(pick % 5 + 8));
    for (int pick = 0; pick < 2500; ++pick)
        for (const int inside : {pick % 9 + 10, pick % 9 + 19})
            middle.push_back("1,2,3,4,5,6," + std::to_string(inside) + ",28,29,30,31,32");

    struct Known {
        int pick; // of the pattern
        std::string list;
        std::vector<int> raised;
        std::string loomString;
    };
    const struct {
        const char* name;
        const std::vector<std::string>& lists;
        std::vector<Known> known;
    } plans[] = {
        {"crowded",
         crowded,
         {{1, "10,11,12", {10, 11, 12}, "00000000000000000000111000000000"},
          {3, "10,11,14", {10, 11, 14}, "00000000000000000010011000000000"},
          {1892, "30,31,32", {30, 31, 32}, "11100000000000000000000000000000"}}},
        {"allDifferent",
         allDifferent,
         {{2, "10,11,14", {10, 11, 14}, "00000000000000000010011000000000"},
          {946, "30,31,32", {30, 31, 32}, "11100000000000000000000000000000"}}},
        {"motif",
         motif,
         {{1, "1,8", {1, 8}, "00000000000000000000000010000001"},
          {35, "7,12", {7, 12}, "00000000000000000000100001000000"},
          {36, "1,8", {1, 8}, "00000000000000000000000010000001"}}},
        {"middle",
         middle,
         {{1,
           "1,2,3,4,5,6,10,28,29,30,31,32",
           {1, 2, 3, 4, 5, 6, 10, 28, 29, 30, 31, 32},
           "11111000000000000000001000111111"},
          {2,
           "1,2,3,4,5,6,19,28,29,30,31,32",
           {1, 2, 3, 4, 5, 6, 19, 28, 29, 30, 31, 32},
           "11111000000001000000000000111111"},
          {2500,
           "1,2,3,4,5,6,26,28,29,30,31,32",
           {1, 2, 3, 4, 5, 6, 26, 28, 29, 30, 31, 32},
           "11111010000000000000000000111111"}}},
    };
    for (const auto& plan : plans) {
        const int n = static_cast<int>(std::min<std::size_t>(plan.lists.size(), 2500));
        std::vector<std::string> patternPicks;
        for (int i = 1; i <= n; ++i) {
            patternPicks.push_back(std::to_string(i) + "=" + plan.lists[static_cast<std::size_t>(i) - 1]);
            modele.LignesPatronOriginal.set(static_cast<std::size_t>(i), patternPicks.back());
        }
        modele.NombreDuitesOriginal = static_cast<std::int16_t>(n);
        for (std::int16_t mode : {1, 3}) {
            // The working list: the pattern picks, or each after a tabby line and one after the last.
            std::vector<std::string> expected;
            if (mode == 1) {
                expected = patternPicks;
            } else {
                for (std::size_t k = 1; k <= patternPicks.size() + 1; ++k) {
                    expected.push_back(k % 2 == 1 ? A32 : B32);
                    if (k <= patternPicks.size())
                        expected.push_back(patternPicks[k - 1]);
                }
            }
            modele.ModeTissage = mode;
            engine.rebuildForMode();
            ASSERT_EQ(static_cast<std::size_t>(modele.NombreDuites), expected.size())
                << plan.name << " in mode " << mode;
            for (std::size_t i = 1; i <= expected.size(); ++i) {
                const std::string& line = expected[i - 1];
                ASSERT_EQ(modele.LignesDuites[i], line) << plan.name << " in mode " << mode;
                const PlainReading reading = readPlainly(line, MaxLames);
                ASSERT_EQ(raisedHarnesses(modele.PlanDeLevee[i]), reading.raised)
                    << line << " in mode " << mode;
                ASSERT_EQ(modele.ChainesDuites[i], reading.loomString) << line << " in mode " << mode;
            }
            for (const Known& known : plan.known) {
                // Pattern pick k is entry k of the list, or entry 2k with tabby.
                const auto at = static_cast<std::size_t>(mode == 1 ? known.pick : 2 * known.pick);
                EXPECT_EQ(modele.LignesDuites[at], std::to_string(known.pick) + "=" + known.list)
                    << plan.name;
                EXPECT_EQ(raisedHarnesses(modele.PlanDeLevee[at]), known.raised)
                    << known.list << " in mode " << mode;
                EXPECT_EQ(modele.ChainesDuites[at], known.loomString) << known.list << " in mode " << mode;
            }
            if (mode == 3) {
                EXPECT_EQ(raisedHarnesses(modele.PlanDeLevee[1]),
                          (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31}));
                EXPECT_EQ(modele.ChainesDuites[1], "01010101010101010101010101010101");
                EXPECT_EQ(raisedHarnesses(modele.PlanDeLevee[3]),
                          (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32}));
                EXPECT_EQ(modele.ChainesDuites[3], "10101010101010101010101010101010");
            }
        }
    }
}

TEST_F(PickOrdering, ParsingUsesTheListPositionNotTheKey) {
    modele.LignesDuites.set(1, "17=3");
    modele.LignesDuites.set(2, "[LIFTPLAN]");
    modele.NombreDuites = 2;
    engine.AnalyserPlanDeLevee();
    EXPECT_EQ(modele.PlanDeLevee[1][3], 1);
    EXPECT_EQ(modele.PlanDeLevee[17][3], 0);
    EXPECT_EQ(modele.PlanDeLevee[2][0], 1);
    EXPECT_EQ(modele.ChainesDuites[2], std::string(24, '0'));
}

TEST_F(PickOrdering, WhereTheCurrentPickGoes) {
    load(4);
    modele.ModeTissage = 3;
    engine.rebuildForMode();
    engine.placeCurrentPickAtEnd(); // after an open
    EXPECT_EQ(modele.DuiteCourante, 9);
    engine.AvancerDuite();
    EXPECT_EQ(modele.DuiteCourante, 1);

    engine.placeCurrentPickBeforePatternPick(3); // tabby-only weaving began at pick 2
    EXPECT_EQ(modele.DuiteCourante, 5);
    EXPECT_EQ(modele.LignesDuites[modele.DuiteCourante], A24);
    EXPECT_EQ(modele.LignesDuites[modele.DuiteCourante + 1], "3=3,24");
    engine.placeCurrentPickBeforePatternPick(41);
    EXPECT_EQ(modele.DuiteCourante, 9);
}

TEST_F(PickOrdering, SteppingRedrawsAndShowsTheSaveButton) {
    load(3);
    modele.ModeTissage = 1;
    engine.rebuildForMode();
    modele.DuiteCourante = 3;
    engine.AvancerDuite();
    EXPECT_EQ(modele.DuiteCourante, 1);
    EXPECT_EQ(vue.saveButtonShows, 1);
    engine.AvancerDuite(); // already visible: left alone
    EXPECT_EQ(vue.saveButtonShows, 1);
    engine.ReculerDuite();
    engine.ReculerDuite();
    EXPECT_EQ(modele.DuiteCourante, 3);
    EXPECT_EQ(vue.saveButtonShows, 3); // backward always shows it
    EXPECT_EQ(vue.redraws, (std::vector<std::int16_t>{1, 2, 1, 3}));

    modele.SensInverse = Vrai;
    engine.AvancerDuite();
    EXPECT_EQ(modele.DuiteCourante, 2);
    modele.SensInverse = 1; // only -1 reverses
    engine.AvancerDuite();
    EXPECT_EQ(modele.DuiteCourante, 3);
}

TEST_F(PickOrdering, ACurrentPickOutsideTheListNeverReadsOutsideIt) {
    load(4);
    modele.ModeTissage = 3;
    engine.rebuildForMode();
    modele.DuiteCourante = 32767;
    modele.ModeTissage = 1;
    engine.rebuildForMode(); // a shorter list
    engine.AvancerDuite();
    EXPECT_EQ(modele.DuiteCourante, 1);
    modele.DuiteCourante = -32768;
    engine.ReculerDuite();
    EXPECT_EQ(modele.DuiteCourante, 4);

    engine.EffacerPatron();
    engine.AvancerDuite();
    EXPECT_EQ(modele.DuiteCourante, 1);
    EXPECT_EQ(modele.ChainesDuites[1], "");
    engine.ReculerDuite();
    EXPECT_EQ(modele.DuiteCourante, 0);
}

} // namespace
} // namespace tissage
