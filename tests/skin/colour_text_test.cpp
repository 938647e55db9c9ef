#include "skin/ColourText.h"

#include "platform/PlatformError.h"

#include "tests/DesktopLocale.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

class ColourTexts : public EveryDesktop {};
INSTANTIATE_TEST_SUITE_P(Desktops, ColourTexts, everyDesktop(), desktopName);

TEST_P(ColourTexts, ConvertToALiteral) {
    const struct {
        const char* text;
        const char* literal;
    } cases[] = {
        {"220/226\\222", "&H00DEE2DC&"},
        {"0/0\\0", "&H00000000&"},
        {"8/16\\16", "&H00101008&"},
        {"203/139\\13", "&H000D8BCB&"},
        {"1/\\2", "&H00020001&"},        // nothing between: green 0
        {"/5\\", "&H00000500&"},         // empty parts read as 0
        {" 1 2/ 3\\ 4", "&H0004030C&"},  // blanks are skipped, even inside a number: 12
        {"12abc/7x\\9z", "&H0009070C&"}, // reading stops at the first non-digit
        {"2.5/3.5\\0.5", "&H00000402&"}, // halves go to the even neighbour
        {"1/2\\5678", "&H002370201&"},   // blue from three characters: 567, three digits
        {"255/255\\255/", "&H00FFFFFF&"},
        {"1e2/2.5E1\\1e", "&H00011964&"}, // an exponent continues a part:
                                          // 100, 25 (2.5E1), 1
        {"3,5/0\\0", "&H00000003&"},      // "," is no decimal point, on any desktop
    };
    for (const auto& c : cases) {
        std::string result = "unchanged";
        ConvertirCouleurTexte(c.text, result);
        EXPECT_EQ(result, c.literal) << c.text;
    }
}

TEST(ColourText, EmptyTextLeavesTheResultAlone) {
    std::string result = "&H00123456&";
    ConvertirCouleurTexte("", result);
    EXPECT_EQ(result, "&H00123456&");
}

TEST(ColourText, RefusesTextsItCannotSplit) {
    const struct {
        const char* text;
        int error;
    } cases[] = {
        {"1 2 3", 5},  {"   ", 5},        {"12\\34", 5},      {"12/34", 5},
        {"1\\2/3", 5}, {"40000/0\\0", 6}, {"0/-40000\\0", 6},
    };
    for (const auto& c : cases) {
        std::string result = "unchanged";
        try {
            ConvertirCouleurTexte(c.text, result);
            ADD_FAILURE() << c.text << " accepted";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.number(), c.error) << c.text;
        }
        EXPECT_EQ(result, "unchanged") << c.text;
    }
}

TEST(ColourText, LiteralReadsAsAColourValue) {
    EXPECT_EQ(colourFromLiteral("&H00DEE2DC&"), RGB(220, 226, 222));
    EXPECT_EQ(colourFromLiteral("&H00000000&"), RGB(0, 0, 0));
    EXPECT_EQ(colourFromLiteral("&H0023702&"), 0x23702u);
}

// Parts outside 0 to 255 spill into a neighbour or past the colour: such a literal gives no
// drawing colour, and it must fail cleanly rather than draw something else.
TEST(ColourText, LiteralsThatAreNoColourAreRefused) {
    const struct {
        const char* text;
        int error;
    } cases[] = {
        {"", 13},
        {"&H&", 13},
        {"12", 13},
        {"&HXYZ&", 13},
        {"&H01000000&", 380},
        {"&H00FFFB0000&", 380},
        {"&H1FFFFFFFF&", 6},
    };
    for (const auto& c : cases) {
        try {
            colourFromLiteral(c.text);
            ADD_FAILURE() << c.text << " accepted";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.number(), c.error) << c.text;
        }
    }
    std::string literal;
    ConvertirCouleurTexte("0/0\\999", literal);
    EXPECT_EQ(literal, "&H003E70000&");
    EXPECT_THROW(colourFromLiteral(literal), PlatformError);
    // A negative part is written as its 16-bit pattern and spills into its neighbour; the
    // value read is still a colour, only not the one meant. No table holds such a text.
    ConvertirCouleurTexte("-5/0\\0", literal);
    EXPECT_EQ(literal, "&H000000FFFB&");
    EXPECT_EQ(colourFromLiteral(literal), 0xFFFBu);
}

} // namespace
} // namespace tissage
