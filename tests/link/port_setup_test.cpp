/*
 * Checks how a COM port number becomes a device name, how that name is resolved to a device, how a
 * settings text such as "1200,N,8,1" is parsed, and what text each PortFailure gives. The fixture
 * makes a temporary folder with a Data subfolder for each test. A link named COMn placed in Data
 * is the name portDeviceName returns; without one, the number falls back to /dev/ttyS(n-1).
 * resolvePortDevice then follows the name and gives a path only when it leads to a device. The
 * description cases check both languages, the device line added after a carriage return, and a
 * length limit on the first line.
 */
#include "link/PortDescriptions.h"
#include "link/PortMapping.h"
#include "link/SerialSettings.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tissage {
namespace {

namespace fs = std::filesystem;

class PortMappingTest : public ::testing::Test {
protected:
    // SetUp runs after the members are built, so temp_ has already tried to make the folder; the
    // assertion stops the test before Data is created under a folder that does not exist.
    void SetUp() override {
        ASSERT_TRUE(temp_.exists());
        fs::create_directory(folder_ / "Data");
    }
    TempFolder temp_{"tissage-mapping"};
    // A reference into temp_, valid because temp_ is declared first and so built first; it lives
    // as long as the fixture.
    const fs::path& folder_ = temp_.path();
};

TEST_F(PortMappingTest, TheLinkInDataWinsOverTheLegacyDevice) {
    // The target is /dev/null, a character device on any POSIX system, so it resolves; the name
    // returned is the link in Data, not its target.
    fs::create_symlink("/dev/null", folder_ / "Data" / "COM2");
    EXPECT_EQ(portDeviceName(2, folder_), folder_ / "Data" / "COM2");
    EXPECT_EQ(resolvePortDevice(portDeviceName(2, folder_)), fs::path("/dev/null"));
}

TEST_F(PortMappingTest, WithoutALinkPortNIsTtySNMinusOne) {
    // Port n without a link is ttyS(n-1): 1 gives ttyS0 and 4 gives ttyS3, while 0 and -3 have no
    // legacy device and give an empty path.
    EXPECT_EQ(portDeviceName(1, folder_), fs::path("/dev/ttyS0"));
    EXPECT_EQ(portDeviceName(4, folder_), fs::path("/dev/ttyS3"));
    EXPECT_EQ(portDeviceName(0, folder_), fs::path());
    EXPECT_EQ(portDeviceName(-3, folder_), fs::path());
}

TEST_F(PortMappingTest, ANameThatLeadsToNoDeviceResolvesToNothing) {
    fs::create_symlink(folder_ / "gone", folder_ / "Data" / "COM1");  // dangling
    EXPECT_EQ(portDeviceName(1, folder_), folder_ / "Data" / "COM1"); // still the weaver's choice
    // Resolving follows the link to a target that does not exist and so yields no value, even
    // though the name was still chosen.
    EXPECT_FALSE(resolvePortDevice(portDeviceName(1, folder_)).has_value());

    // A regular file, a missing path, an empty path and a folder each fail to resolve: of the
    // cases here, only something that is a device gives a value.
    std::ofstream(folder_ / "Data" / "COM3") << "not a device";
    EXPECT_FALSE(resolvePortDevice(folder_ / "Data" / "COM3").has_value());
    EXPECT_FALSE(resolvePortDevice(folder_ / "absent").has_value());
    EXPECT_FALSE(resolvePortDevice(fs::path()).has_value());
    EXPECT_FALSE(resolvePortDevice(folder_).has_value()); // a folder
}

TEST(SerialSettings, ParsesTheFourFields) {
    // The fields are baud rate, parity letter, data bits and stop bits; parity is read in either
    // case ("e" is Even) and "1.5" is an accepted stop-bit count.
    const auto s = parseSerialSettings("1200,N,8,1");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->baudRate, 1200);
    EXPECT_EQ(s->parity, Parity::None);
    EXPECT_EQ(s->dataBits, 8);
    EXPECT_EQ(s->stopBits, StopBits::One);

    const auto t = parseSerialSettings("9600,e,7,1.5");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->parity, Parity::Even);
    EXPECT_EQ(t->dataBits, 7);
    EXPECT_EQ(t->stopBits, StopBits::OneAndHalf);
}

TEST(SerialSettings, RefusesWhatIsNotFourValidFields) {
    // Each text fails for one reason: too few or too many fields, a baud rate that is not a
    // number, zero or negative, an unknown or two-letter parity, 9 or 4 data bits, 3 stop bits, or
    // a blank inside a field. The quoted text in the message names the case that was wrongly
    // accepted.
    for (const char* text :
         {"", "1200", "1200,N,8", "1200,N,8,1,0", "x,N,8,1", "0,N,8,1", "-1200,N,8,1", "1200,Q,8,1",
          "1200,NN,8,1", "1200,N,9,1", "1200,N,4,1", "1200,N,8,3", "1200 ,N,8,1"})
        EXPECT_FALSE(parseSerialSettings(text).has_value()) << '"' << text << '"';
}

TEST(PortDescriptions, ShortInTheWeaversLanguageWithTheDeviceOnItsOwnLine) {
    const std::string device = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    struct Case {
        PortFailure failure;
        const char* french;
        const char* english;
        bool showsDevice;
    };
    const Case cases[] = {
        {PortFailure::NoDevice, "Aucun appareil au port COM4", "No device at port COM4", true},
        {PortFailure::AlreadyOpen, "Le port COM4 est déjà ouvert", "Port COM4 is already open", false},
        {PortFailure::Busy, "Le port COM4 est occupé ou interdit", "Port COM4 is busy or not allowed", true},
        {PortFailure::CannotOpen, "Le port COM4 ne s'ouvre pas", "Port COM4 does not open", true},
        {PortFailure::BadSettings, "Paramètres de port non valides: 1200,N,8,1",
         "Invalid port settings: 1200,N,8,1", false},
        {PortFailure::RefusedSettings, "Le port COM4 refuse 1200,N,8,1", "Port COM4 refuses 1200,N,8,1",
         true},
        {PortFailure::RefusedHandshaking, "Le port COM4 refuse le contrôle de flux",
         "Port COM4 refuses the handshaking setting", true},
        {PortFailure::NotOpen, "Le port COM4 n'est pas ouvert", "Port COM4 is not open", false},
        {PortFailure::Lost, "Le port COM4 ne répond plus (débranché ?)",
         "Port COM4 no longer answers (unplugged?)", true},
        {PortFailure::WriteFailed, "Écriture impossible au port COM4", "Cannot write to port COM4", true},
    };
    for (const auto& c : cases) {
        // Only failures tied to a device carry it: their expected text is the short line, a
        // carriage return, then the device path, and the others pass an empty device and end after
        // the first line.
        const std::string where = c.showsDevice ? device : std::string();
        const std::string tail = c.showsDevice ? "\r" + device : std::string();
        EXPECT_EQ(portFailureText(c.failure, true, "COM4", where, "1200,N,8,1"), c.french + tail);
        EXPECT_EQ(portFailureText(c.failure, false, "COM4", where, "1200,N,8,1"), c.english + tail);
        // With "Erreur numéro: 8020; Description: " in front, the first line fits the
        // window's line in two.
        EXPECT_LE(std::string(c.french).size(), 45u) << c.french;
        EXPECT_LE(std::string(c.english).size(), 45u) << c.english;
    }
    // Called with only the failure, the language and the port name, the text has no device line.
    EXPECT_EQ(portFailureText(PortFailure::NoDevice, false, "COM1"), "No device at port COM1");
}

} // namespace
} // namespace tissage
