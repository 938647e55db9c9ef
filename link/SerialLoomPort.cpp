#include "link/SerialLoomPort.h"

#include "link/PortMapping.h"

#include <QElapsedTimer>

#include <termios.h>

namespace tissage {

namespace {

// How long closing waits for written bytes to leave: far more than a frame takes at
// 1200 baud, and a bound when a device stops taking bytes.
constexpr int kDrainMilliseconds = 2000;

QSerialPort::Parity toQt(Parity parity) {
    switch (parity) {
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Mark:
        return QSerialPort::MarkParity;
    case Parity::Space:
        return QSerialPort::SpaceParity;
    case Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits toQt(StopBits stopBits) {
    switch (stopBits) {
    case StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case StopBits::Two:
        return QSerialPort::TwoStop;
    case StopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

bool isLoss(QSerialPort::SerialPortError error) {
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
           error == QSerialPort::WriteError;
}

} // namespace

SerialLoomPort::SerialLoomPort(std::filesystem::path applicationFolder, std::function<bool()> french)
    : applicationFolder_(std::move(applicationFolder)), french_(std::move(french)) {
    settings_ = *parseSerialSettings(settingsText_);
    QObject::connect(&serial_, &QSerialPort::errorOccurred, &serial_,
                     [this](QSerialPort::SerialPortError error) { noticeError(error); });
}

SerialLoomPort::~SerialLoomPort() {
    if (serial_.isOpen())
        serial_.close();
}

std::string SerialLoomPort::label() const { return "COM" + std::to_string(number_); }

// Our own words, never Qt's: those are English only, and too long for the error window.
PortError SerialLoomPort::failure(int numero, PortFailure kind, const std::string& device) const {
    return {numero, portFailureText(kind, !french_ || french_(), label(), device, settingsText_)};
}

PortError SerialLoomPort::lostError() const {
    return failure(kPortErrorDeviceLost, PortFailure::Lost, device_);
}

PortResult SerialLoomPort::transferRefusal() const {
    if (lost_)
        return lostError();
    if (!serial_.isOpen())
        return failure(kPortErrorNotOpen, PortFailure::NotOpen);
    return std::nullopt;
}

void SerialLoomPort::noticeError(QSerialPort::SerialPortError error) {
    if (!isLoss(error) || !serial_.isOpen() || lost_)
        return;
    lost_ = true;
    // A hung-up device stays readable with nothing to read: left open, it would wake the
    // event loop over and over. Closed from the event loop, never inside Qt's own
    // notification, and only if no new open came in between.
    const unsigned openedAs = openCount_;
    QMetaObject::invokeMethod(
        &serial_,
        [this, openedAs] {
            if (openCount_ == openedAs && serial_.isOpen())
                serial_.close();
        },
        Qt::QueuedConnection);
}

PortResult SerialLoomPort::setPortNumber(std::int16_t number) {
    if (serial_.isOpen())
        return failure(kPortErrorAlreadyOpen, PortFailure::AlreadyOpen);
    number_ = number;
    return std::nullopt;
}

PortResult SerialLoomPort::setSettings(std::string_view settings) {
    const auto parsed = parseSerialSettings(settings);
    if (!parsed)
        return PortError{kPortErrorBadSettings,
                         portFailureText(PortFailure::BadSettings, !french_ || french_(), label(), {},
                                         std::string(settings))};
    settingsText_ = std::string(settings);
    settings_ = *parsed;
    if (serial_.isOpen())
        return applySettings();
    return std::nullopt;
}

PortResult SerialLoomPort::applySettings() {
    const bool applied = serial_.setBaudRate(settings_.baudRate) &&
                         serial_.setDataBits(static_cast<QSerialPort::DataBits>(settings_.dataBits)) &&
                         serial_.setParity(toQt(settings_.parity)) &&
                         serial_.setStopBits(toQt(settings_.stopBits));
    if (applied)
        return std::nullopt;
    serial_.clearError();
    return failure(kPortErrorBadSettings, PortFailure::RefusedSettings, device_);
}

bool SerialLoomPort::isOpen() const { return serial_.isOpen(); }

PortResult SerialLoomPort::open() {
    if (serial_.isOpen())
        return failure(kPortErrorAlreadyOpen, PortFailure::AlreadyOpen);
    const auto name = portDeviceName(number_, applicationFolder_);
    const auto device = resolvePortDevice(name);
    if (!device)
        return failure(kPortErrorNoSuchPort, PortFailure::NoDevice, name.string());

    serial_.setPortName(QString::fromStdString(device->string()));
    serial_.setBaudRate(settings_.baudRate);
    serial_.setDataBits(static_cast<QSerialPort::DataBits>(settings_.dataBits));
    serial_.setParity(toQt(settings_.parity));
    serial_.setStopBits(toQt(settings_.stopBits));
    serial_.setFlowControl(QSerialPort::NoFlowControl);
    if (!serial_.open(QIODevice::ReadWrite)) {
        const auto error = serial_.error();
        serial_.clearError();
        switch (error) {
        case QSerialPort::PermissionError: // the device's lock is held, or access is refused
            return failure(kPortErrorBusy, PortFailure::Busy, device->string());
        case QSerialPort::DeviceNotFoundError:
        case QSerialPort::ResourceError: // a device node with no hardware behind it
            return failure(kPortErrorNoSuchPort, PortFailure::NoDevice, device->string());
        default:
            return failure(kPortErrorBusy, PortFailure::CannotOpen, device->string());
        }
    }
    ++openCount_;
    device_ = device->string();
    lost_ = false;
    // What the device kept while the port was closed (a request the loom sent after the
    // stop) was meant for no pick of this run: answered, it would skip one.
    serial_.clear(QSerialPort::Input);
    serial_.clearError();
    applyRequestToSend();
    return std::nullopt;
}

PortResult SerialLoomPort::close() {
    if (!serial_.isOpen())
        return std::nullopt;
    if (!lost_) {
        // What was written leaves the port before it closes: the loom must get the R frame.
        QElapsedTimer waited;
        waited.start();
        while (serial_.bytesToWrite() > 0 && waited.elapsed() < kDrainMilliseconds) {
            if (!serial_.waitForBytesWritten(static_cast<int>(kDrainMilliseconds - waited.elapsed())))
                break;
        }
        if (serial_.handle() >= 0)
            ::tcdrain(serial_.handle());
    }
    serial_.close();
    serial_.clearError();
    return std::nullopt;
}

PortResult SerialLoomPort::output(std::string_view bytes) {
    if (auto refusal = transferRefusal())
        return refusal;
    const qint64 size = static_cast<qint64>(bytes.size());
    if (serial_.write(bytes.data(), size) != size && !lost_) {
        serial_.clearError();
        return failure(kPortErrorDeviceLost, PortFailure::WriteFailed, device_);
    }
    // Out to the device now, without waiting for it to take every byte.
    for (qint64 waiting = serial_.bytesToWrite(); waiting > 0 && !lost_ && serial_.flush();) {
        const qint64 left = serial_.bytesToWrite();
        if (left >= waiting)
            break; // the device takes no more now; the rest goes out from the event loop
        waiting = left;
    }
    if (lost_)
        return lostError();
    return std::nullopt;
}

PortResult SerialLoomPort::clearOutputBuffer() {
    if (auto refusal = transferRefusal())
        return refusal;
    serial_.clear(QSerialPort::Output);
    serial_.clearError();
    return std::nullopt;
}

PortResult SerialLoomPort::setRequestToSend(bool on) {
    requestToSend_ = on;
    applyRequestToSend();
    return std::nullopt;
}

void SerialLoomPort::applyRequestToSend() {
    // A device without modem lines (a pseudo-terminal, some adapters) refuses; nothing the
    // loom protocols rely on.
    if (serial_.isOpen() && serial_.setRequestToSend(requestToSend_) == false)
        serial_.clearError();
}

PortResult SerialLoomPort::setHandshakingNone() {
    if (serial_.isOpen() && !serial_.setFlowControl(QSerialPort::NoFlowControl)) {
        serial_.clearError();
        return failure(kPortErrorBadSettings, PortFailure::RefusedHandshaking, device_);
    }
    return std::nullopt;
}

PortResult SerialLoomPort::input(std::string& received) {
    received.clear();
    if (auto refusal = transferRefusal())
        return refusal;
    // Takes what the device holds at this moment; a zero wait never blocks.
    serial_.waitForReadyRead(0);
    if (lost_)
        return lostError();
    const QByteArray bytes = serial_.readAll();
    received.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    serial_.clearError();
    return std::nullopt;
}

std::string SerialLoomPort::devicePath() const { return serial_.isOpen() ? device_ : std::string(); }

int SerialLoomPort::handle() const { return serial_.isOpen() ? static_cast<int>(serial_.handle()) : -1; }

} // namespace tissage
