#pragma once
// The loom port on a real serial device (QSerialPort), raw 8-bit. Port numbers map to
// devices as PortMapping says. Reception is polled: input takes what the device holds
// now and never waits. A device that goes away (adapter unplugged, peer hung up) is
// closed and reported as 8020 by the next transfer. Failures are described in the language
// the weaver chose at the time (PortDescriptions).

#include "link/LoomPort.h"
#include "link/PortDescriptions.h"
#include "link/SerialSettings.h"

#include <QSerialPort>

#include <filesystem>
#include <functional>
#include <string>

namespace tissage {

class SerialLoomPort : public LoomPort {
public:
    // `french` tells, at each failure, whether the weaver reads French.
    explicit SerialLoomPort(
        std::filesystem::path applicationFolder, std::function<bool()> french = [] { return true; });
    ~SerialLoomPort() override;

    PortResult setPortNumber(std::int16_t number) override;
    std::int16_t portNumber() const override { return number_; }
    PortResult setSettings(std::string_view settings) override;
    std::string settings() const override { return settingsText_; }
    bool isOpen() const override;
    PortResult open() override;
    PortResult close() override;
    void setInputModeText() override {}
    PortResult output(std::string_view bytes) override;
    PortResult clearOutputBuffer() override;
    PortResult setRequestToSend(bool on) override;
    PortResult setHandshakingNone() override;
    void setReadLength(int) override {}
    PortResult input(std::string& received) override;

    // The device of the open port (after links are followed); empty when closed.
    std::string devicePath() const;
    // For the benchmark and tests: the open device's file descriptor, -1 when closed.
    int handle() const;

private:
    PortResult applySettings();
    void applyRequestToSend();
    void noticeError(QSerialPort::SerialPortError error);
    PortError lostError() const;
    // Why no bytes can pass now (a lost device, a closed port), or nothing when they can.
    PortResult transferRefusal() const;
    std::string label() const;
    PortError failure(int numero, PortFailure kind, const std::string& device = {}) const;

    std::filesystem::path applicationFolder_;
    std::function<bool()> french_;
    QSerialPort serial_;
    std::int16_t number_ = 1;
    std::string device_;
    std::string settingsText_ = "9600,N,8,1";
    SerialSettings settings_;
    bool requestToSend_ = false;
    // The device went away while open; reported by every transfer until the next open.
    bool lost_ = false;
    unsigned openCount_ = 0;
};

} // namespace tissage
