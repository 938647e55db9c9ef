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
    void SetUp() override {
        ASSERT_TRUE(temp_.exists());
        fs::create_directory(folder_ / "Data");
    }
    TempFolder temp_{"tissage-mapping"};
    const fs::path& folder_ = temp_.path();
};

TEST_F(PortMappingTest, TheLinkInDataWinsOverTheLegacyDevice) {
    fs::create_symlink("/dev/null", folder_ / "Data" / "COM2");
    EXPECT_EQ(portDeviceName(2, folder_), folder_ / "Data" / "COM2");
    EXPECT_EQ(resolvePortDevice(portDeviceName(2, folder_)), fs::path("/dev/null"));
}

TEST_F(PortMappingTest, WithoutALinkPortNIsTtySNMinusOne) {
    EXPECT_EQ(portDeviceName(1, folder_), fs::path("/dev/ttyS0"));
    EXPECT_EQ(portDeviceName(4, folder_), fs::path("/dev/ttyS3"));
    EXPECT_EQ(portDeviceName(0, folder_), fs::path());
    EXPECT_EQ(portDeviceName(-3, folder_), fs::path());
}

TEST_F(PortMappingTest, ANameThatLeadsToNoDeviceResolvesToNothing) {
    fs::create_symlink(folder_ / "gone", folder_ / "Data" / "COM1");  // dangling
    EXPECT_EQ(portDeviceName(1, folder_), folder_ / "Data" / "COM1"); // still the weaver's choice
    EXPECT_FALSE(resolvePortDevice(portDeviceName(1, folder_)).has_value());

    std::ofstream(folder_ / "Data" / "COM3") << "not a device";
    EXPECT_FALSE(resolvePortDevice(folder_ / "Data" / "COM3").has_value());
    EXPECT_FALSE(resolvePortDevice(folder_ / "absent").has_value());
    EXPECT_FALSE(resolvePortDevice(fs::path()).has_value());
    EXPECT_FALSE(resolvePortDevice(folder_).has_value()); // a folder
}

TEST(SerialSettings, ParsesTheFourFields) {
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
    for (const char* text :
         {"", "1200", "1200,N,8", "1200,N,8,1,0", "x,N,8,1", "0,N,8,1", "-1200,N,8,1", "1200,Q,8,1",
          "1200,NN,8,1", "1200,N,9,1", "1200,N,4,1", "1200,N,8,3", "1200 ,N,8,1"})
        EXPECT_FALSE(parseSerialSettings(text).has_value()) << '"' << text << '"';
}

} // namespace
} // namespace tissage
