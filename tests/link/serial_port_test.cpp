/*
 * Drives SerialLoomPort against the FakeLoom that PtyFixture links as a COM port under folder_'s
 * Data folder, with loom_ standing at the other end of the device. Each port call returns an
 * optional error, and an empty optional means success. The tests cover byte transparency, reads
 * that do not wait, dropping input that came while the port was closed, and settings reaching the
 * open device through termios. They also cover refused settings, missing or busy devices, calls on
 * a closed port, and hang-ups noticed by a read, a write or the Qt event loop.
 */
#include "PtyFixture.h"
#include "link/LoomProtocol.h"
#include "link/SerialLoomPort.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <fstream>
#include <termios.h>

namespace tissage {
namespace {

class SerialLoomPortTest : public PtyFixture {
protected:
    // Collects input until count bytes have come or two seconds have passed, so a short result
    // fails the comparison instead of hanging the test; every read must succeed.
    std::string readAll(SerialLoomPort& port, std::size_t count) {
        std::string all;
        QElapsedTimer timer;
        timer.start();
        while (all.size() < count && timer.elapsed() < 2000) {
            std::string chunk;
            EXPECT_FALSE(port.input(chunk).has_value());
            all += chunk;
            // After an empty read it waits on the handle before trying again instead of spinning.
            if (chunk.empty())
                waitReadable(port.handle(), 1, 20);
        }
        return all;
    }
};

TEST_F(SerialLoomPortTest, OpensTheLinkedDeviceAndCarriesEveryByteValueBothWays) {
    SerialLoomPort port(folder_);
    ASSERT_FALSE(port.setPortNumber(1).has_value());
    ASSERT_FALSE(port.setSettings("1200,N,8,1").has_value());
    ASSERT_FALSE(port.open().has_value());
    EXPECT_TRUE(port.isOpen());
    // The port reports the device the link leads to, which is the fake loom's own device.
    EXPECT_EQ(port.devicePath(), loom_->devicePath());

    const std::string all = everyByteValue() + everyByteValue(); // 00, 0A, 0D, 11, 13, 1B ... and back
    // Every byte value must arrive unchanged in both directions, so the port may neither translate
    // line ends nor act on flow-control bytes.
    ASSERT_FALSE(port.output(all).has_value());
    ASSERT_TRUE(loom_->waitForReceived(all.size()));
    EXPECT_EQ(loom_->received(), all);

    loom_->sendRaw(all);
    EXPECT_EQ(readAll(port, all.size()), all);
}

TEST_F(SerialLoomPortTest, InputReturnsWhatArrivedWithoutWaitingForMore) {
    SerialLoomPort port(folder_);
    ASSERT_FALSE(port.open().has_value());
    // received starts non-empty to show that input replaces it rather than appending, and that
    // input returns at once with nothing when no byte is waiting.
    std::string received = "stale";
    ASSERT_FALSE(port.input(received).has_value());
    EXPECT_EQ(received, "");
    loom_->sendRaw("C");
    // Waiting for the handle to be readable makes the next read certain to find the byte; the read
    // after it finds nothing again.
    ASSERT_TRUE(waitReadable(port.handle(), 1));
    ASSERT_FALSE(port.input(received).has_value());
    EXPECT_EQ(received, "C");
    ASSERT_FALSE(port.input(received).has_value());
    EXPECT_EQ(received, "");
}

TEST_F(SerialLoomPortTest, WhatCameWhileClosedIsDroppedAtTheNextOpen) {
    SerialLoomPort port(folder_);
    ASSERT_FALSE(port.open().has_value());
    ASSERT_FALSE(port.close().has_value());
    loom_->sendRaw("C"); // a request after the stop
    // The byte must sit unread on the device before the reopen, so the test checks that open
    // discards it rather than racing its arrival.
    ASSERT_TRUE(loom_->waitUntilUnread(1));
    ASSERT_FALSE(port.open().has_value());
    loom_->sendRaw("x");
    ASSERT_TRUE(waitReadable(port.handle(), 1));
    std::string received;
    ASSERT_FALSE(port.input(received).has_value());
    // Only the byte sent after the reopen is read, because the stale "C" was dropped.
    EXPECT_EQ(received, "x");
}

TEST_F(SerialLoomPortTest, SettingsReachTheDeviceAlsoWhileOpen) {
    SerialLoomPort port(folder_);
    ASSERT_FALSE(port.setSettings("1200,N,8,1").has_value());
    ASSERT_FALSE(port.open().has_value());
    termios attributes{};
    // The device's termios must show 1200 baud, 8 data bits, no parity, one stop bit, and neither
    // software flow control nor any CR/LF translation on input.
    ASSERT_EQ(::tcgetattr(port.handle(), &attributes), 0);
    EXPECT_EQ(::cfgetospeed(&attributes), B1200);
    EXPECT_EQ(attributes.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(attributes.c_cflag & (PARENB | CSTOPB), 0u);
    EXPECT_EQ(attributes.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR), 0u); // nothing translated

    // Changing the settings while open reconfigures the device at once, and settings() then
    // reports the new text.
    ASSERT_FALSE(port.setSettings("9600,N,8,1").has_value());
    ASSERT_EQ(::tcgetattr(port.handle(), &attributes), 0);
    EXPECT_EQ(::cfgetospeed(&attributes), B9600);
    EXPECT_EQ(port.settings(), "9600,N,8,1");
}

TEST_F(SerialLoomPortTest, ASettingsStringItCannotTakeIsRefusedAndForgotten) {
    SerialLoomPort port(folder_);
    // Semicolons do not separate fields, so the text fails with kPortErrorBadSettings, and the
    // port keeps the 9600,N,8,1 it starts with.
    const auto error = port.setSettings("1200;N;8;1");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->numero, kPortErrorBadSettings);
    EXPECT_EQ(port.settings(), "9600,N,8,1");
}

TEST_F(SerialLoomPortTest, ANameThatLeadsToNoDeviceGives8002) {
    std::filesystem::create_symlink(folder_ / "nowhere", folder_ / "Data" / "COM3");
    std::ofstream(folder_ / "Data" / "COM4") << "a file, not a device";
    // A dangling link (3), a regular file (4) and port 0, which has no device name, all fail at
    // open rather than at setPortNumber, with kPortErrorNoSuchPort and a description, and the port
    // stays closed.
    for (int number : {3, 4, 0}) {
        SerialLoomPort port(folder_);
        ASSERT_FALSE(port.setPortNumber(static_cast<std::int16_t>(number)).has_value());
        const auto error = port.open();
        ASSERT_TRUE(error.has_value()) << number;
        EXPECT_EQ(error->numero, kPortErrorNoSuchPort) << number;
        EXPECT_FALSE(error->description.empty());
        EXPECT_FALSE(port.isOpen());
    }
}

TEST_F(SerialLoomPortTest, FailuresAreToldInTheLanguageOfTheMomentWithTheDeviceBelow) {
    bool french = true;
    // The lambda is asked at each failure, so switching french between two opens changes the
    // language of the next description; the device line is the link path, as its target does not
    // exist.
    SerialLoomPort port(folder_, [&] { return french; });
    std::filesystem::create_symlink(folder_ / "unplugged", folder_ / "Data" / "COM3");
    ASSERT_FALSE(port.setPortNumber(3).has_value());
    const std::string name = (folder_ / "Data" / "COM3").string();
    auto error = port.open();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->description, "Aucun appareil au port COM3\r" + name);
    french = false;
    error = port.open();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->description, "No device at port COM3\r" + name);

    ASSERT_FALSE(port.setPortNumber(1).has_value());
    ASSERT_FALSE(port.open().has_value());
    loom_->hangUp();
    std::string received;
    error = port.input(received);
    ASSERT_TRUE(error.has_value());
    // Only the beginning is compared, since the device path after the carriage return depends on
    // the system; rfind with position 0 tests for a prefix.
    EXPECT_EQ(error->description.rfind("Port COM1 no longer answers (unplugged?)\r/dev/", 0), 0u)
        << error->description;
}

TEST_F(SerialLoomPortTest, OpenTwiceOrRenumberWhileOpenGives8005) {
    SerialLoomPort port(folder_);
    ASSERT_FALSE(port.open().has_value());
    // A second open, or a new number while open, is refused with kPortErrorAlreadyOpen and changes
    // nothing: the number stays 1 and the port stays open.
    auto error = port.open();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->numero, kPortErrorAlreadyOpen);
    error = port.setPortNumber(2);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->numero, kPortErrorAlreadyOpen);
    EXPECT_EQ(port.portNumber(), 1);
    EXPECT_TRUE(port.isOpen());
    ASSERT_FALSE(port.close().has_value());
    EXPECT_FALSE(port.close().has_value()); // closing a closed port is no failure
    EXPECT_FALSE(port.open().has_value());
}

TEST_F(SerialLoomPortTest, APortHeldByAnotherProgramIsBusyNotAlreadyOpen) {
    // A second object on the same port meets a device already held elsewhere and gets
    // kPortErrorBusy, unlike kPortErrorAlreadyOpen, which refers to this object's own state.
    SerialLoomPort other(folder_);
    ASSERT_FALSE(other.open().has_value());
    SerialLoomPort port(folder_);
    const auto error = port.open();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->numero, kPortErrorBusy);
    EXPECT_FALSE(port.isOpen());
}

TEST_F(SerialLoomPortTest, TransfersOnAClosedPortFailWithoutThrowing) {
    SerialLoomPort port(folder_);
    std::string received;
    // Transfers on a port that was never opened return kPortErrorNotOpen, while the line and
    // handshaking settings are accepted.
    for (const auto& error : {port.output("x"), port.input(received), port.clearOutputBuffer()}) {
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->numero, kPortErrorNotOpen);
    }
    EXPECT_FALSE(port.setRequestToSend(false).has_value()); // kept for the next open
    EXPECT_FALSE(port.setHandshakingNone().has_value());
}

TEST_F(SerialLoomPortTest, ClosingLetsTheLastFrameLeaveFirst) {
    SerialLoomPort port(folder_);
    ASSERT_FALSE(port.open().has_value());
    ASSERT_FALSE(port.output(frameR()).has_value());
    // Closing must let the queued R frame reach the device before releasing it, or the loom would
    // never receive it.
    ASSERT_FALSE(port.close().has_value());
    ASSERT_TRUE(loom_->waitForReceived(4));
    EXPECT_EQ(loom_->received(), frameR());
}

TEST_F(SerialLoomPortTest, AHungUpDeviceIsReportedAsLostAndCanBeOpenedAgainOnceBack) {
    SerialLoomPort port(folder_);
    ASSERT_FALSE(port.open().has_value());
    loom_->hangUp();
    std::string received;
    auto error = port.input(received);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->numero, kPortErrorDeviceLost);
    error = port.output("C");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->numero, kPortErrorDeviceLost);
    QCoreApplication::processEvents(); // the event loop closes the dead device
    EXPECT_FALSE(port.isOpen());
    // After the loss the port reads as closed, and closing it again is no failure.
    EXPECT_FALSE(port.close().has_value());

    // A new FakeLoom linked as port 1 stands for the device coming back, and the same port object
    // opens it without being rebuilt.
    loom_ = std::make_unique<FakeLoom>(24);
    loom_->linkAsPort(folder_, 1);
    ASSERT_FALSE(port.open().has_value());
    ASSERT_FALSE(port.output("ok").has_value());
    ASSERT_TRUE(loom_->waitForReceived(2));
}

TEST_F(SerialLoomPortTest, AWriteToAHungUpDeviceReportsTheLoss) {
    // The write itself is the first to meet the hang-up: nothing read or polled before it,
    // so only what the write found can tell the caller that no byte reached the loom.
    SerialLoomPort port(folder_);
    ASSERT_FALSE(port.open().has_value());
    loom_->hangUp();
    const auto error = port.output(frameR());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->numero, kPortErrorDeviceLost);
    EXPECT_FALSE(error->description.empty());
    // And so does every transfer after it, until the port is opened again.
    std::string received;
    const auto next = port.input(received);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->numero, kPortErrorDeviceLost);
}

TEST_F(SerialLoomPortTest, AHangUpNoticedByTheEventLoopIsReportedByTheNextTransfer) {
    SerialLoomPort port(folder_);
    ASSERT_FALSE(port.open().has_value());
    loom_->hangUp();
    // Twenty turns of the event loop, each with a short wait on the handle, give the loop time to
    // notice the hang-up before any transfer does; the next input must still report the loss.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        waitReadable(port.handle(), 1, 5);
    }
    std::string received;
    const auto error = port.input(received);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->numero, kPortErrorDeviceLost);
}

} // namespace
} // namespace tissage
