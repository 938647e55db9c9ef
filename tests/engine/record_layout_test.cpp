/*
 * Checks the byte layouts the engine writes for its resume, resume-line and configuration records,
 * along with the day-count date conversion. Helpers build the expected bytes from hex text, plain
 * text and joined pieces. Each golden test compares an encoder's fixed-size array with a
 * hand-written layout, then decodes it back.
 */
#include "engine/DateOle.h"
#include "engine/RecordLayout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace tissage {
namespace {

// "00 ff 12" -> bytes
std::vector<std::uint8_t> hex(const std::string& text) {
    // Reads hexadecimal tokens separated by whitespace until the first one that does not parse, so
    // the doubled blanks in the expected strings only group fields; each value keeps its low byte.
    std::istringstream in(text);
    std::vector<std::uint8_t> bytes;
    unsigned value = 0;
    while (in >> std::hex >> value)
        bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

// The encoders return fixed-size arrays; copying one into a vector lets it be compared with the
// other helpers' output.
template <std::size_t N> std::vector<std::uint8_t> vec(const std::array<std::uint8_t, N>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> text(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(OleDate, CountsDaysFromTheLastDayOf1899) {
    EXPECT_EQ(oleDate({2004, 4, 29}), 38106.0);
    // Day zero is 1899-12-30, so 1900-01-01 is two days later and 1899-12-01 is 29 days earlier.
    EXPECT_EQ(oleDate({1899, 12, 30}), 0.0);
    EXPECT_EQ(oleDate({1900, 1, 1}), 2.0);
    EXPECT_EQ(oleDate({1899, 12, 1}), -29.0);
    EXPECT_EQ(civilDate(38106.0), (DateCivile{2004, 4, 29}));
    // The fraction of a day is dropped toward zero: -1.5 becomes -1, one day before 1899-12-30.
    EXPECT_EQ(civilDate(38106.75), (DateCivile{2004, 4, 29}));
    EXPECT_EQ(civilDate(-1.5), (DateCivile{1899, 12, 29}));
    // A NaN, or a count too far in either direction, gives no date.
    EXPECT_FALSE(civilDate(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(civilDate(1e300));
    EXPECT_FALSE(civilDate(-1e7));
    const auto today = civilDate(oleDateToday());
    ASSERT_TRUE(today);
    EXPECT_GE(today->annee, 2024);
}

const EnregistrementReprise UneReprise{
    38106.0, "/home/tisserand/Data/Serge.wif", 1300, 2, 24, 3, 3, -1, 0, 2601, -1};

TEST(ResumeRecord, GoldenBytes) {
    const auto path = std::string("/home/tisserand/Data/Serge.wif");
    const auto expected =
        concat({hex("00 00 00 00 40 9b e2 40"), text(path), text(std::string(255 - path.size(), ' ')),
                hex("14 05  02 00  18 00  03 00  03 00  ff ff  00 00  29 0a  ff ff")});
    ASSERT_EQ(expected.size(), 281u);
    EXPECT_EQ(vec(encodeReprise(UneReprise)), expected);
}

TEST(ResumeRecord, RoundTripAndPathField) {
    EXPECT_EQ(decodeReprise(encodeReprise(UneReprise)), UneReprise);

    auto record = UneReprise;
    record.CheminWif = "  /tmp/a b/é.wif  "; // stored without its outer blanks, as UTF-8 bytes
    const auto bytes = encodeReprise(record);
    // The é takes two UTF-8 bytes, so the 14-character trimmed path fills 15 bytes and the next
    // byte is padding.
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 8 + 15), "/tmp/a b/é.wif"); // 15 bytes
    EXPECT_EQ(bytes[8 + 15], ' ');
    EXPECT_EQ(decodeReprise(bytes).CheminWif, "/tmp/a b/é.wif");

    record.CheminWif = std::string(255, 'x');
    EXPECT_TRUE(cheminTientDansEnregistrement(record.CheminWif));
    EXPECT_EQ(decodeReprise(encodeReprise(record)).CheminWif, record.CheminWif);
    // The limit counts bytes after the outer blanks are trimmed: 255 fits, 256 does not, and 127 +
    // 2 + 127 bytes with an é make 256.
    EXPECT_FALSE(cheminTientDansEnregistrement(std::string(256, 'x')));
    EXPECT_TRUE(cheminTientDansEnregistrement("  " + std::string(255, 'x') + "  "));
    EXPECT_FALSE(cheminTientDansEnregistrement(std::string(127, 'x') + "é" + std::string(127, 'x')));
}

TEST(ResumeLineRecord, GoldenBytesPaddedOrCut) {
    // Resume lines are 70 bytes: here seven characters plus 63 blanks, while an 80-character line
    // loses its last ten.
    EXPECT_EQ(vec(encodeLigneReprise("1=1,3,5")), concat({text("1=1,3,5"), text(std::string(63, ' '))}));
    const std::string eighty(80, '7');
    EXPECT_EQ(vec(encodeLigneReprise(eighty)), text(std::string(70, '7')));
    EXPECT_EQ(decodeLigneReprise(encodeLigneReprise("  2=4  ")), "2=4");
    EXPECT_EQ(decodeLigneReprise(encodeLigneReprise("")), "");
}

TEST(ConfigurationRecord, GoldenBytes) {
    const EnregistrementConfiguration record{2, 24, 3, -1, 3, 0, 17, -1, -1, 0};
    // Ten two-byte little-endian fields make a 20-byte configuration record.
    const auto expected = hex("02 00  18 00  03 00  ff ff  03 00  00 00  11 00  ff ff  ff ff  00 00");
    EXPECT_EQ(vec(encodeConfiguration(record)), expected);
    EXPECT_EQ(decodeConfiguration(expected), record);
}

TEST(ConfigurationRecord, AShortFileReadsAsZerosBeyondItsEnd) {
    EXPECT_EQ(decodeConfiguration({}), EnregistrementConfiguration{});
    const auto partial = hex("04 00 10 00 05");
    // Missing bytes read as zero, so the lone 05 becomes the low byte of the third field.
    EXPECT_EQ(decodeConfiguration(partial), (EnregistrementConfiguration{4, 16, 5, 0, 0, 0, 0, 0, 0, 0}));
    auto longer = hex("01 00 18 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 ff ff 99 99");
    // The tenth field, at bytes 18 and 19, holds ff ff and reads as -1; the extra 99 99 past the
    // 20 bytes is ignored.
    EXPECT_EQ(decodeConfiguration(longer).LangueFrancaise, -1);
}

} // namespace
} // namespace tissage
