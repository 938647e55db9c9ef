/*
 * Checks the configuration panel's eight lists: their labels and items in each language, the text
 * each list shows for a setting, and how a shown text is read back into ModuleTissage or
 * ProcedureConnexe. configurationShownText gives an empty optional when a setting matches no item.
 * readBackConfigurationList then keeps, resets or zeroes the field, depending on the list and on
 * the text. The round-trip helper chains the two over every list, so the compared settings must
 * come back unchanged when the panel is opened and closed without a change. Number lists are also
 * checked under every desktop locale, where only a "." may act as the decimal point.
 */
#include "window/ConfigurationTable.h"

#include "tests/DesktopLocale.h"

#include <gtest/gtest.h>

namespace tissage {
namespace {

// Pairs the two structures the panel edits so that one value can be copied and compared. List 1
// writes the port in connexe; every other list writes into tissage.
struct Settings {
    ModuleTissage tissage;
    ProcedureConnexe connexe;
};

// Fills the lists from the settings, then reads every list's shown text back into a fresh
// copy: what the panel does when it is opened and closed with Exit without a change.
Settings roundTrip(const Settings& from, std::int16_t langue) {
    // Starting from a copy matters: a list with no shown text reads back the empty string, and for
    // the port that keeps whatever value the copy already holds.
    Settings to = from;
    for (int list = 1; list <= NombreListesConfiguration; ++list) {
        const auto shown = configurationShownText(list, langue, from.tissage, from.connexe);
        // An empty optional is read back as the empty string, as an empty list box would be. For
        // example, port 0 shows no item, reads back "" and stays 0.
        readBackConfigurationList(list, shown.value_or(""), to.tissage, to.connexe);
    }
    return to;
}

// Compares only the fields the lists write. NombreDuites and NombreLamesAffichees are not among
// them.
void expectSameSettings(const Settings& a, const Settings& b) {
    EXPECT_EQ(a.connexe.NumeroPortCom, b.connexe.NumeroPortCom);
    EXPECT_EQ(a.tissage.NombreLames, b.tissage.NombreLames);
    EXPECT_EQ(a.tissage.DuitesActives, b.tissage.DuitesActives);
    EXPECT_EQ(a.tissage.SensHaut, b.tissage.SensHaut);
    EXPECT_EQ(a.tissage.ModeTissage, b.tissage.ModeTissage);
    EXPECT_EQ(a.tissage.SensInverse, b.tissage.SensInverse);
    EXPECT_EQ(a.tissage.DuiteCourante, b.tissage.DuiteCourante);
    EXPECT_EQ(a.tissage.ToileAEnPremier, b.tissage.ToileAEnPremier);
}

TEST(ConfigurationTable, RoundTripKeepsEverySettingInBothLanguages) {
    for (std::int16_t langue : {Vrai, Faux}) {
        // Port 0 has no item in list 1; ports 1 to 4 match the four COM items.
        for (std::int16_t port : {0, 1, 2, 3, 4}) {
            for (std::int16_t mode : {1, 2, 3}) {
                for (std::int16_t flag : {Vrai, Faux}) {
                    Settings s;
                    s.connexe.NumeroPortCom = port;
                    // Mode 2 uses 16 harnesses and the other modes 24, so both items of list 2 are
                    // exercised. A count outside those two would show no text.
                    s.tissage.NombreLames = mode == 2 ? 16 : 24;
                    s.tissage.DuitesActives = 11;
                    s.tissage.SensHaut = flag;
                    s.tissage.ModeTissage = mode;
                    s.tissage.SensInverse = flag;
                    s.tissage.NombreDuites = 30;
                    // Runs from 1 (port 0, mode 1) to 31 (port 4, mode 3). The last case lies one
                    // past the 30 picks, so it checks that a current pick beyond NombreDuites
                    // still comes back.
                    s.tissage.DuiteCourante = static_cast<std::int16_t>(port * 7 + mode);
                    // Always the opposite of flag, so SensHaut and SensInverse take one value and
                    // ToileAEnPremier the other in each case.
                    s.tissage.ToileAEnPremier = static_cast<std::int16_t>(flag == Vrai ? Faux : Vrai);
                    // Names the combination in any failure message, since the four nested loops
                    // run 2 × 5 × 3 × 2 = 60 cases.
                    SCOPED_TRACE(testing::Message() << "langue " << langue << " port " << port << " mode "
                                                    << mode << " flag " << flag);
                    expectSameSettings(roundTrip(s, langue), s);
                }
            }
        }
    }
}

// Port 0 has no item, so list 1 shows nothing. Read-back trims spaces (" COM 3 " gives 3) but
// matches case exactly, and text it does not recognise, the empty string included, leaves the port
// as it was.
TEST(ConfigurationTable, PortZeroShowsNoPortAndIsKept) {
    Settings s;
    s.connexe.NumeroPortCom = 0;
    EXPECT_FALSE(configurationShownText(1, Vrai, s.tissage, s.connexe));
    readBackConfigurationList(1, "", s.tissage, s.connexe);
    EXPECT_EQ(s.connexe.NumeroPortCom, 0);
    readBackConfigurationList(1, " COM 3 ", s.tissage, s.connexe);
    EXPECT_EQ(s.connexe.NumeroPortCom, 3);
    readBackConfigurationList(1, "com 2", s.tissage, s.connexe);
    EXPECT_EQ(s.connexe.NumeroPortCom, 3) << "case-sensitive; unknown text keeps the port";
}

// Values that match no item give an empty optional, with per-language differences: mode 7 shows
// "Patron" in French but nothing in English, SensInverse 1 shows nothing in list 6, and
// ToileAEnPremier 5 shows nothing in list 8. SensHaut 1 is not blank but falls to the down item.
TEST(ConfigurationTable, ShownTextsForOddValues) {
    Settings s;
    s.tissage.NombreLames = 20;
    s.tissage.ModeTissage = 7;
    s.tissage.SensInverse = 1;
    s.tissage.ToileAEnPremier = 5;
    s.tissage.SensHaut = 1;
    EXPECT_FALSE(configurationShownText(2, Vrai, s.tissage, s.connexe));
    EXPECT_EQ(configurationShownText(5, Vrai, s.tissage, s.connexe), "Patron");
    EXPECT_FALSE(configurationShownText(5, Faux, s.tissage, s.connexe));
    EXPECT_FALSE(configurationShownText(6, Vrai, s.tissage, s.connexe));
    EXPECT_FALSE(configurationShownText(8, Faux, s.tissage, s.connexe));
    EXPECT_EQ(configurationShownText(4, Vrai, s.tissage, s.connexe), "Bas") << "only -1 is up";
    EXPECT_EQ(configurationShownText(4, Faux, s.tissage, s.connexe), "Down");
    // A negative current pick is shown as its plain number rather than left blank.
    s.tissage.DuiteCourante = -3;
    EXPECT_EQ(configurationShownText(7, Faux, s.tissage, s.connexe), "-3");
}

// Each list treats unknown text its own way. List 5 keeps the mode, lists 4 and 6 fall back to
// Faux, list 8 maps its B items to Faux, and lists 2 and 7 give 0 when no number parses.
TEST(ConfigurationTable, ReadBackRules) {
    Settings s;
    s.tissage.ModeTissage = 2;
    s.tissage.NombreLames = 24;
    s.tissage.DuiteCourante = 5;
    s.tissage.DuitesActives = 11;

    // Texts of either language are accepted whatever the current language: "Pattern and Tabby"
    // gives 3 and "Patron" gives 1.
    readBackConfigurationList(5, "Pattern and Tabby", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.ModeTissage, 3);
    readBackConfigurationList(5, "Patron", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.ModeTissage, 1);
    readBackConfigurationList(5, "Weave", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.ModeTissage, 1) << "unknown text keeps the mode";

    // "Inverse" is accepted although neither language lists it, and surrounding spaces are
    // trimmed. After the loop the value is Vrai, so the lower-case "reverse" below shows that an
    // unrecognised text sets Faux rather than keeping the value.
    for (const char* reversed : {"Reverse", "Précédent", "Inverse", " Reverse "}) {
        s.tissage.SensInverse = Faux;
        readBackConfigurationList(6, reversed, s.tissage, s.connexe);
        EXPECT_EQ(s.tissage.SensInverse, Vrai) << reversed;
    }
    readBackConfigurationList(6, "reverse", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.SensInverse, Faux);

    // Only "Haut" is taken as up here; any other text, even an unrelated one, sets the direction
    // to Faux.
    readBackConfigurationList(4, "Haut", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.SensHaut, Vrai);
    readBackConfigurationList(4, "anything", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.SensHaut, Faux);

    // Tabby texts of both languages are read: an A item gives Vrai and a B item gives Faux.
    readBackConfigurationList(8, "Tabby A", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.ToileAEnPremier, Vrai);
    readBackConfigurationList(8, "Liaison B", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.ToileAEnPremier, Faux);

    // Setting the harness count also sets the displayed count to the same number.
    readBackConfigurationList(2, "16", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.NombreLames, 16);
    EXPECT_EQ(s.tissage.NombreLamesAffichees, 16);
    readBackConfigurationList(2, "x", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.NombreLames, 0) << "no number gives 0 harnesses";

    // Numbers round half to even and ignore surrounding spaces: 12.5 gives 12 and 13.5 gives 14.
    // Text with no number gives 0.
    readBackConfigurationList(7, "12.5", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.DuiteCourante, 12);
    readBackConfigurationList(7, "abc", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.DuiteCourante, 0);
    readBackConfigurationList(3, " 13.5 ", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.DuitesActives, 14);
}

// Runs once for each desktop locale from everyDesktop(), each run named by desktopName, so reading
// and writing numbers cannot lean on the locale's separators.
class ConfigurationNumbers : public EveryDesktop {};
INSTANTIATE_TEST_SUITE_P(Desktops, ConfigurationNumbers, everyDesktop(), desktopName);

// The lists read back hold the numbers this panel wrote: with a "." whatever the desktop.
TEST_P(ConfigurationNumbers, ListsReadTheirNumbersTheSameOnEveryDesktop) {
    // Rounding is half to even here too: 3.5 gives 4, 11.5 gives 12 and 0.5 gives 0. "3,5" gives 3
    // on every desktop because the comma is not taken as a decimal mark, and "16.4" drops to 16.
    const struct {
        int list;
        const char* text;
        std::int16_t number;
    } cases[] = {
        {7, "12.5", 12}, {7, "13.5", 14}, {7, " 3.5 ", 4}, {7, "3,5", 3},
        {3, "11.5", 12}, {3, "0.5", 0},   {2, "24", 24},   {2, "16.4", 16},
    };
    for (const auto& c : cases) {
        Settings s;
        readBackConfigurationList(c.list, c.text, s.tissage, s.connexe);
        // Picks the field the case's list writes: list 7 the current pick, list 3 the active
        // picks, any other list (here 2) the harness count.
        const std::int16_t read = c.list == 7   ? s.tissage.DuiteCourante
                                  : c.list == 3 ? s.tissage.DuitesActives
                                                : s.tissage.NombreLames;
        EXPECT_EQ(read, c.number) << "list " << c.list << " text " << c.text;
    }
    Settings s;
    s.tissage.NombreDuites = 12;
    s.tissage.DuitesActives = 1234;
    // Written numbers carry no locale grouping either: the pick list for 12 picks ends at "12",
    // and 1234 active picks show as "1234".
    EXPECT_EQ(configurationItems(7, Faux, s.tissage).back(), "12");
    EXPECT_EQ(configurationShownText(3, Faux, s.tissage, s.connexe), "1234") << "no thousands separator";
}

// An out-of-range number leaves the field untouched, unlike text with no number, which gives 0.
// 70000, 99999999999 and 32768 all exceed the int16 maximum of 32767, and 32767 itself is accepted
// as given.
TEST(ConfigurationTable, NumbersBeyondSixteenBitsKeepTheSetting) {
    Settings s;
    s.tissage.NombreLames = 24;
    s.tissage.NombreLamesAffichees = 24;
    s.tissage.DuitesActives = 11;
    s.tissage.DuiteCourante = 5;
    readBackConfigurationList(2, "70000", s.tissage, s.connexe);
    readBackConfigurationList(3, "99999999999", s.tissage, s.connexe);
    readBackConfigurationList(7, "32768", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.NombreLames, 24);
    EXPECT_EQ(s.tissage.NombreLamesAffichees, 24);
    EXPECT_EQ(s.tissage.DuitesActives, 11);
    EXPECT_EQ(s.tissage.DuiteCourante, 5);
    readBackConfigurationList(7, "32767", s.tissage, s.connexe);
    EXPECT_EQ(s.tissage.DuiteCourante, 32767)
        << "in range for 16 bits: the engine handles a pick past the list";
}

// Lists are numbered 1 to 8, and the label tables are indexed by list - 1. The items of every list
// but 7 are fixed; list 7 counts from 1 to NombreDuites and is empty for a default ModuleTissage
// and for a negative count.
TEST(ConfigurationTable, LabelsAndItemsInBothLanguages) {
    const char* french[] = {
        "Métier Port:",         "Nombre Lames:",     "Duites Active (Rouge):", "Début Déroulement:",
        "Option Toile Patron:", "Direction Patron:", "Départ Patron:",         "Départ Toile:"};
    const char* english[] = {
        "Loom Port:",    "Number of Harnesses:", "Lookahead Picks:", "Scrolling Direction:",
        "Weave Option:", "Weave Direction:",     "Starting Bar:",    "Starting Tabby:"};
    for (int list = 1; list <= 8; ++list) {
        EXPECT_EQ(configurationLabel(list, Vrai), french[list - 1]);
        EXPECT_EQ(configurationLabel(list, Faux), english[list - 1]);
    }
    EXPECT_EQ(configurationTitle(Vrai), "Configuration");
    EXPECT_EQ(configurationTitle(Faux), "Configure");

    ModuleTissage t;
    using V = std::vector<std::string>;
    // The only port items are COM 1 to 4, which is why port 0 shows no text.
    EXPECT_EQ(configurationItems(1, Faux, t), (V{"COM 1", "COM 2", "COM 3", "COM 4"}));
    EXPECT_EQ(configurationItems(2, Vrai, t), (V{"16", "24"}));
    // The active-picks list offers a single item, 11, the value the round trip uses.
    EXPECT_EQ(configurationItems(3, Vrai, t), (V{"11"}));
    EXPECT_EQ(configurationItems(4, Vrai, t), (V{"Haut", "Bas"}));
    EXPECT_EQ(configurationItems(4, Faux, t), (V{"Up", "Down"}));
    EXPECT_EQ(configurationItems(5, Vrai, t), (V{"Patron", "Toile", "Patron et Toile"}));
    EXPECT_EQ(configurationItems(5, Faux, t), (V{"Pattern", "Tabby", "Pattern and Tabby"}));
    EXPECT_EQ(configurationItems(6, Vrai, t), (V{"Suivant", "Précédent"}));
    EXPECT_EQ(configurationItems(6, Faux, t), (V{"Forward", "Reverse"}));
    EXPECT_EQ(configurationItems(8, Vrai, t), (V{"Liaison A", "Liaison B"}));
    EXPECT_EQ(configurationItems(8, Faux, t), (V{"Tabby A", "Tabby B"}));
    EXPECT_TRUE(configurationItems(7, Faux, t).empty()) << "no pattern: no picks";
    t.NombreDuites = 3;
    EXPECT_EQ(configurationItems(7, Faux, t), (V{"1", "2", "3"}));
    t.NombreDuites = -2;
    EXPECT_TRUE(configurationItems(7, Faux, t).empty());
}

// A count of zero or more follows two spaces, and a negative count follows one, so the minus sign
// takes the place of the second space.
TEST(ConfigurationTable, PickCountCaption) {
    EXPECT_EQ(pickCountCaption(Faux, 120), "Number of picks / pattern:  120");
    EXPECT_EQ(pickCountCaption(Vrai, 120), "Nombre de duites / patron:  120");
    EXPECT_EQ(pickCountCaption(Faux, -1), "Number of picks / pattern: -1");
}

} // namespace
} // namespace tissage
