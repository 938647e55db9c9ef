#include "engine/PickLine.h"
#include "numbers/NumberText.h"
#include "tests/EveryText.h"

#include <gtest/gtest.h>

#include <set>

namespace tissage {
namespace {

std::set<int> raised(std::string_view line) {
    LigneLevee row{};
    raiseHarnesses(pickList(line), row);
    std::set<int> out;
    for (int h = 0; h <= MaxLames; ++h)
        if (row[h] == 1)
            out.insert(h);
    return out;
}

TEST(PickLine, RaisesTheHarnessesOfTheList) {
    struct Case {
        std::string line;
        std::set<int> harnesses;
    };
    const Case cases[] = {
        {"1=1,3,5", {1, 3, 5}},
        {"7=12", {12}},
        {"7=", {0}},           // empty list: harness 0 only
        {"7=1,3,", {0, 1, 3}}, // trailing comma: an empty last field
        {"7=,5", {0, 5}},
        {"7=1,  24", {1, 24}}, // the last field is read whole
        {"7=  24,1", {1, 24}},
        {"7=1,  24  ", {1, 24}},
        {"7=1,0024", {1, 24}},
        {"[LIFTPLAN]", {0}}, // no "=": the whole line, not a number
        {"12", {12}},
        {"3=2.5,3.5,4.4", {2, 4}},         // halves to even
        {"3=1=2,5", {1, 5}},               // only the first "=" splits
        {"3=-1,33,99999,-99999,32", {32}}, // outside 0 to 32: ignored
        {"3=1e400,nan,inf,x", {0, 1}},     // "1e400" reads as 1; words as 0
        {"3=1;2,4", {1, 4}},
        {"TabbyA=1,3,5,7,9,11,13,15,17,19,21,23", {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(raised(c.line), c.harnesses) << c.line;
}

std::string fields(int count, int harness) {
    std::string list = "1=";
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + std::to_string(i == count - 1 ? harness : 1);
    return list;
}

TEST(PickLine, ReadsFiftyFieldsAndIgnoresTheRest) {
    EXPECT_EQ(raised(fields(50, 7)), (std::set<int>{1, 7})); // 49 commas: all read
    EXPECT_EQ(raised(fields(51, 7)), (std::set<int>{1}));    // 50 commas: the 51st is not read
    EXPECT_EQ(raised(fields(5000, 7)), (std::set<int>{1}));
}

// The list read field by field the plain way: each field's leading number, the fields
// split at the commas, the first fifty of them.
HarnessSet harnessesFieldByField(std::string_view list) {
    HarnessSet harnesses = 0;
    for (int field = 0; field < MaxChampsLigne; ++field) {
        const auto comma = list.find(',');
        const auto number = leadingInt16(list.substr(0, comma));
        if (number && *number >= 0 && *number <= MaxLames)
            harnesses |= HarnessSet{1} << *number;
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return harnesses;
}

// Fields of one or two digits and a comma are read at once, all others by the number
// reader: every list of up to six characters from those that matter to a field, alone and
// between other fields, must read as field by field.
TEST(PickLine, ReadsEveryShortListAsFieldByField) {
    int checked = 0;
    const auto check = [&](const std::string& list) {
        ASSERT_EQ(harnessesOf(list), harnessesFieldByField(list)) << '"' << list << '"';
        ++checked;
    };
    forEveryText(" 0129.,x", 6, [&](const std::string& list) {
        check(list);
        check("3," + list + ",24");
    });
    EXPECT_GT(checked, 500000);
}

TEST(PickLine, CellsAreOnlyEverSet) {
    LigneLevee row{};
    row[9] = 1;
    raiseHarnesses("2", row);
    EXPECT_EQ(row[9], 1);
    EXPECT_EQ(row[2], 1);
}

// Written over an entry that held a longer loom string, one wider than the slots: nothing of
// it may remain.
std::string loomString(const LigneLevee& row, int harnessCount) {
    LoomStringTable<2, MaxLames> table;
    table.set(1, std::string(40, '1'));
    tissage::loomString(raisedIn(row), table.write(1, loomStringSize(harnessCount)));
    return std::string(table[1]);
}

TEST(LoomString, HighestHarnessFirst) {
    LigneLevee row{};
    raiseHarnesses("1,3,5", row);
    EXPECT_EQ(loomString(row, 24), std::string(19, '0') + "10101");
    EXPECT_EQ(loomString(row, 16), std::string(11, '0') + "10101");
    row = {};
    raiseHarnesses("1,3,5,7,9,11,13,15,17,19,21,23", row);
    EXPECT_EQ(loomString(row, 24), "010101010101010101010101");
    row = {};
    raiseHarnesses("", row); // harness 0 is never part of a string
    EXPECT_EQ(loomString(row, 24), std::string(24, '0'));
}

TEST(LoomString, HarnessesBeyondTheModelAreNeverRaised) {
    LigneLevee row{};
    row.fill(1);
    EXPECT_EQ(loomString(row, 34), "00" + std::string(32, '1'));
    EXPECT_EQ(loomString(row, 0), "");
    EXPECT_EQ(loomString(row, -5), "");
}

} // namespace
} // namespace tissage
