#pragma once
// The serial port to the loom, as the link uses it: a dumb byte carrier with the few
// operations the senders and the poll call. Every byte value 0 to 255 goes out and comes
// in unchanged. A failing operation returns its error number and description; nothing
// throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tissage {

// The error numbers the port reports. Callers test only the first two.
constexpr int kPortErrorNoSuchPort = 8002;  // the port number leads to no device
constexpr int kPortErrorAlreadyOpen = 8005; // opened by this program already
constexpr int kPortErrorBusy = 8010;        // held by another program, or access refused
constexpr int kPortErrorBadSettings = 8015; // a settings string the port cannot take
constexpr int kPortErrorNotOpen = 8018;     // transfer asked of a closed port
constexpr int kPortErrorDeviceLost = 8020;  // the device went away or stopped answering

struct PortError {
    int numero = 0;
    std::string description;
};

// nullopt when the operation succeeded.
using PortResult = std::optional<PortError>;

class LoomPort {
public:
    virtual ~LoomPort() = default;

    // Taken by the next open; refused with 8005 while the port is open.
    virtual PortResult setPortNumber(std::int16_t number) = 0;
    virtual std::int16_t portNumber() const = 0;

    // "1200,N,8,1" and the like; applied at once when the port is open.
    virtual PortResult setSettings(std::string_view settings) = 0;
    virtual std::string settings() const = 0;

    virtual bool isOpen() const = 0;
    // 8005 when open already, 8002 when the number leads to no device. An opened port
    // starts with nothing received: what came while it was closed is dropped.
    virtual PortResult open() = 0;
    // Lets what was written leave the port before it closes.
    virtual PortResult close() = 0;

    // Input comes back as text, one character per byte, the only mode the link uses.
    virtual void setInputModeText() = 0;

    // Written unchanged; nothing is added, removed or translated.
    virtual PortResult output(std::string_view bytes) = 0;
    // Output-buffer count := 0: bytes still waiting to go out are dropped.
    virtual PortResult clearOutputBuffer() = 0;
    virtual PortResult setRequestToSend(bool on) = 0;
    virtual PortResult setHandshakingNone() = 0;
    // 0: the next input returns everything received.
    virtual void setReadLength(int length) = 0;
    // Everything received since the last input, in order, possibly nothing. Never waits.
    virtual PortResult input(std::string& received) = 0;
};

} // namespace tissage
