// The decisions the secondary windows take, apart from any window.
#include "dialogs/AboutScroll.h"
#include "dialogs/MakerLinks.h"
#include "dialogs/MessageKinds.h"
#include "dialogs/MessageLines.h"
#include "dialogs/NoticeRules.h"
#include "dialogs/RemarkSheetRules.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Messages in test failures as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace tissage {
namespace {

// Each case pairs a status word with the title and symbol resource it should pick: only 16, 32, 48
// and 64 map to a kind, while symbolShown is expected true for every nonzero value listed,
// negative and unlisted ones included.
TEST(MessageKinds, StatusWordChoosesTitleAndSymbol) {
    struct Case {
        std::int16_t etat;
        const char* title; // nullptr: the design title and picture stay
        int symbol;
        bool shown;
    };
    const Case cases[] = {
        {0, nullptr, 0, false},
        {1, nullptr, 0, true}, // left over from an earlier operation: the red cross shows
        {2, nullptr, 0, true},
        {6, nullptr, 0, true},
        {16, "Erreur", 278, true},
        {32, "Confirmation", 279, true},
        {48, "Avertissement", 280, true},
        {64, "Information", 281, true},
        {-16, nullptr, 0, true},
        {80, nullptr, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.etat);
        const MessageKind* kind = messageKindOf(c.etat);
        // Checked before the nullptr branch so that the cases without a kind still test whether
        // the symbol shows.
        EXPECT_EQ(symbolShown(c.etat), c.shown);
        if (!c.title) {
            EXPECT_EQ(kind, nullptr);
            continue;
        }
        // ASSERT rather than EXPECT, because kind is dereferenced just below and a failure must
        // end this test before that.
        ASSERT_NE(kind, nullptr);
        EXPECT_STREQ(kind->title, c.title);
        EXPECT_EQ(kind->symbolResource, c.symbol);
    }
}

// Measuring width as a character count makes each break point exact; for example, "aaa bbb ccc" at
// width 7 keeps "aaa bbb" (7 characters) on the first line and puts "ccc" on the second.
TEST(MessageLines, CarriageReturnsStartALineAndLongLinesWrapBelow) {
    // One unit per character.
    const TextWidth characters = [](const QString& text) { return static_cast<int>(text.size()); };
    struct Case {
        const char* name;
        QString text;
        int lineCount, lineWidth;
        QStringList lines;
    };
    // The cases show the rules: CR, CR LF and LF each end a line; a wrap falls at a blank or just
    // after a '/'; a word wider than the line is cut; and text past the last line ends that line
    // in "..." within the width, as "c..." at width 4.
    const Case cases[] = {
        {"fits", "  Error 16 Harnesses only", 3, 40, {"  Error 16 Harnesses only"}},
        {"after a CR", "L'erreur #  61\rNo space left", 3, 40, {"L'erreur #  61", "No space left"}},
        {"CR LF and LF", "a\r\nb\nc", 3, 40, {"a", "b", "c"}},
        {"a closing CR", "a\r", 1, 40, {"a"}},
        {"nothing", "", 3, 40, {""}},
        {"at a blank", "aaa bbb ccc", 3, 7, {"aaa bbb", "ccc"}},
        {"before a blank", "aaaa bbb", 3, 4, {"aaaa", "bbb"}},
        {"a path on its own line",
         "Port COM1 /dev/serial/by-id/usb",
         3,
         16,
         {"Port COM1", "/dev/serial/", "by-id/usb"}},
        {"after a path separator", "/dev/serial/by-id/usb", 3, 16, {"/dev/serial/", "by-id/usb"}},
        {"inside a word too wide", "abcdefghij", 3, 4, {"abcd", "efgh", "ij"}},
        {"more than the lines hold", "aaaa bbbb cccc dddd", 3, 4, {"aaaa", "bbbb", "c..."}},
        {"more lines than the labels", "a\rb\rc\rd", 3, 4, {"a", "b", "c..."}},
        {"wrapped, then a CR",
         "Erreur 8002: Aucun appareil au port COM1\r/dev/ttyUSB0",
         4,
         28,
         {"Erreur 8002: Aucun appareil", "au port COM1", "/dev/ttyUSB0"}},
    };
    for (const auto& c : cases) {
        const QStringList lines = messageLines(c.text, c.lineCount, c.lineWidth, characters);
        EXPECT_EQ(lines, c.lines) << c.name;
        // Besides the exact lines, each returned line is checked to be no wider than lineWidth,
        // which with this measure is its character count.
        for (const QString& line : lines)
            EXPECT_LE(line.size(), c.lineWidth) << c.name;
    }
}

// The French text puts the file name between guillemets and the English one does not; both begin
// with CR LF and break once more before their second line.
TEST(Notice, NamesTheFileOnThreeLinesInEitherLanguage) {
    EXPECT_EQ(texteSansPlanDeLevee(-1, "C:\\Motifs\\a<b>.wif"),
              "\r\n Le Fichier : «C:\\Motifs\\a<b>.wif» n'est pas sauvé\r\n dans le mode Liftplan.");
    EXPECT_EQ(texteSansPlanDeLevee(0, "/home/x/é.wif"),
              "\r\n This file : /home/x/é.wif\r\n does not have a lift plan.");
    // Only -1 is French.
    EXPECT_EQ(texteSansPlanDeLevee(1, "p"), "\r\n This file : p\r\n does not have a lift plan.");
}

// The shift values follow the comments' labels, 1 Shift, 2 Ctrl and 4 Alt: Esc closes with any
// modifier, O closes only with Alt set (4, 5, 6), and Enter or Space press the OK picture whatever
// the shift, since okPictureKeyPresses takes only the key.
TEST(Notice, KeyTable) {
    struct Case {
        int key, shift;
        bool windowCloses, okPresses;
    };
    const Case cases[] = {
        {27, 0, true, false},                        // Esc
        {27, 1, true, false},                        // Esc with Shift
        {79, 4, true, false},                        // Alt+O
        {79, 5, true, false},                        // Alt+Shift+O
        {79, 6, true, false},                        // Alt+Ctrl+O
        {79, 0, false, false},                       // O alone
        {79, 2, false, false},                       // Ctrl+O
        {78, 4, false, false},                       // Alt+N
        {13, 0, false, true},                        // Enter: only on the OK picture
        {32, 0, false, true},                        // Space: only on the OK picture
        {13, 4, false, true},  {9, 0, false, false}, // Tab
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " shift " << c.shift);
        EXPECT_EQ(noticeKeyCloses(c.key, c.shift), c.windowCloses);
        EXPECT_EQ(okPictureKeyPresses(c.key), c.okPresses);
    }
}

// Any asked count, across the whole int16 range, is expected to be held within 0 to 8.
TEST(RemarkSheet, VisibleLinesStayWithinTheEightLines) {
    const std::vector<std::pair<std::int16_t, int>> cases{{0, 0}, {4, 4},     {6, 6},  {8, 8},
                                                          {9, 8}, {32767, 8}, {-1, 0}, {-32768, 0}};
    for (auto [asked, shown] : cases)
        EXPECT_EQ(visibleRemarkLines(asked), shown) << asked;
}

// The period is duree / 10 rounded half to even, then held within 0 to 65535: 15 gives 1.5 and so
// 2, 25 gives 2.5 and so 2, and 655351 gives 65535.1, held at 65535.
TEST(RemarkSheet, PeriodIsTheDisplayTimeRoundedHalfToEvenWithinWhatATimerTakes) {
    // Ten-thousandths of a second -> milliseconds.
    const std::vector<std::pair<std::int64_t, int>> cases{
        {UneSeconde, 1000},
        {6 * UneSeconde, 6000},
        {25000, 2500}, // 2.5 s
        {1, 0},
        {5, 0}, // 0.0005 s: half to even 0
        {6, 1},
        {15, 2},         // 1.5 ms: half to even 2
        {25, 2},         // 2.5 ms: 2
        {655350, 65535}, // 65.535 s, the longest
        {655351, 65535},
        {700000, 65535}, // longer: held at the longest
        {INT64_MAX, 65535},
        {-10000, 0},
        {INT64_MIN, 0}, // negative: no timer
    };
    for (auto [duree, period] : cases)
        EXPECT_EQ(remarkTimerPeriod(duree), period) << duree;
}

// Left is (screen width − sheet width) / 2 − 500, so (15360 − 8115) / 2 − 500 = 3122.5; a screen
// narrower than the sheet gives (8000 − 8115) / 2 − 500 = −557.5, showing that a negative left is
// kept, not clamped.
TEST(RemarkSheet, StandsLeftOfCentreAt7900TwipsDown) {
    const RemarkPlace place = remarkSheetPlace(15360, 8115);
    EXPECT_DOUBLE_EQ(place.left, 3122.5);
    EXPECT_DOUBLE_EQ(place.top, 7900);
    EXPECT_DOUBLE_EQ(remarkSheetPlace(8000, 8115).left, -557.5);
}

// From 30, each tick takes 60 off until the top is at or below −2400, and the next tick returns 0:
// tick 41 reaches 30 − 60 × 41 = −2430, so tick 42 returns; from 0, forty ticks reach −2400 and
// the 41st returns.
TEST(AboutScroll, TopSequenceReturnsAfter42TicksThenEvery41) {
    double top = 30;
    std::vector<int> returns;
    for (int tick = 1; tick <= 42 + 41 * 3; ++tick) {
        const double before = top;
        top = nextTextTop(top);
        // Exact comparison with 0 relies on nextTextTop returning exactly 0 on a return; every
        // other tick must be exactly 60 lower.
        if (top == 0) {
            returns.push_back(tick);
            EXPECT_LE(before, -2400);
        } else {
            EXPECT_EQ(top, before - 60);
        }
    }
    EXPECT_EQ(returns, (std::vector<int>{42, 83, 124, 165}));
    EXPECT_EQ(nextTextTop(-2370), -2430); // still above -2400: moved once more
    EXPECT_EQ(nextTextTop(-2400), 0);
    EXPECT_EQ(nextTextTop(-2340), -2400);
}

TEST(AboutScroll, EveryLineButTheVersionLinePauses) {
    // Indexes 1 to 5 and 9 are expected to pause and 0, 10 and −1 not; the indexes from 6 to 8 are
    // not checked.
    for (int index : {1, 2, 3, 4, 5, 9})
        EXPECT_TRUE(linePausesScroll(index)) << index;
    for (int index : {0, 10, -1})
        EXPECT_FALSE(linePausesScroll(index)) << index;
}

TEST(MakerLinks, LiveOnTheReservedExampleDomain) {
    for (const QString& page : {links::LoomMakerWebPage, links::ProgramMakerWebPage}) {
        const QUrl url(page);
        EXPECT_TRUE(url.isValid());
        // The host must be the domain itself or end in "." plus the domain, so a host such as
        // "notexample.com" would not pass.
        EXPECT_TRUE(url.host() == "example.com" || url.host().endsWith(".example.com")) << page.toStdString();
    }
    EXPECT_TRUE(links::LoomMakerMail.endsWith("@example.com"));
}

TEST(MakerLinks, MailLinkEncodesItsSubject) {
    EXPECT_EQ(links::loomMakerMailLink(), "mailto:info@example.com?Subject=V%C3%A9lo");
    // The blank in the address and the subject's &, =, space, # and ? are all percent-encoded, so
    // none of them can end the query or start a fragment.
    EXPECT_EQ(links::mailLink("a b@example.com", "x&y=z #1?"),
              "mailto:a%20b@example.com?Subject=x%26y%3Dz%20%231%3F");
    // What the mail program reads back is the subject as typed.
    const QUrl url(links::loomMakerMailLink());
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), links::LoomMakerMail);
    // mid(8) drops the eight characters of "Subject=" from the encoded query, and decoding what is
    // left must give MailSubject back.
    EXPECT_EQ(QUrl::fromPercentEncoding(url.query(QUrl::FullyEncoded).mid(8).toLatin1()), links::MailSubject);
}

} // namespace
} // namespace tissage
