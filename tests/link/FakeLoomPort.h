#pragma once
// A port for unit tests: keeps a log of every operation, returns scripted input chunks,
// and fails the operations a test asks it to fail.

#include "link/LoomPort.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tissage {

class FakeLoomPort : public LoomPort {
public:
    // Every call, in order: "number 1", "settings 1200,N,8,1", "open", "close", "text",
    // "write", "clear", "rts 0", "handshake none", "length 0", "input".
    std::vector<std::string> log;
    std::vector<std::string> writes;
    // Each input returns the next chunk, or nothing when none is left.
    std::deque<std::string> chunks;
    // Runs inside input, before it returns (a test's way to act in the middle of a poll).
    std::function<void()> onInput;
    bool opened = false;
    // The device went away: transfers fail with 8020 until the next open.
    bool lost = false;
    // The adapter is out: besides, every open fails with 8002.
    bool unplugged = false;

    // The next call of the operation ("open", "write", "input", "close", "number",
    // "settings", "clear") fails with this error.
    void failNext(const std::string& operation, int numero, const std::string& description = "échec") {
        failures_[operation] = PortError{numero, description};
    }

    PortResult setPortNumber(std::int16_t number) override {
        log.push_back("number " + std::to_string(number));
        if (auto f = takeFailure("number"))
            return f;
        if (opened)
            return PortError{kPortErrorAlreadyOpen, "déjà ouvert"};
        number_ = number;
        return std::nullopt;
    }
    std::int16_t portNumber() const override { return number_; }
    PortResult setSettings(std::string_view settings) override {
        log.push_back("settings " + std::string(settings));
        if (auto f = takeFailure("settings"))
            return f;
        settings_ = std::string(settings);
        return std::nullopt;
    }
    std::string settings() const override { return settings_; }
    bool isOpen() const override { return opened; }
    PortResult open() override {
        log.push_back("open");
        if (auto f = takeFailure("open"))
            return f;
        if (opened)
            return PortError{kPortErrorAlreadyOpen, "déjà ouvert"};
        if (unplugged)
            return PortError{kPortErrorNoSuchPort, "aucun appareil"};
        opened = true;
        lost = false;
        // As a real device: what came while the port was closed is gone.
        chunks.clear();
        return std::nullopt;
    }
    PortResult close() override {
        log.push_back("close");
        if (auto f = takeFailure("close"))
            return f;
        opened = false;
        return std::nullopt;
    }
    void setInputModeText() override { log.push_back("text"); }
    PortResult output(std::string_view bytes) override {
        log.push_back("write");
        if (auto f = takeFailure("write"))
            return f;
        if (lost)
            return PortError{kPortErrorDeviceLost, "appareil perdu"};
        if (!opened)
            return PortError{kPortErrorNotOpen, "port fermé"};
        writes.emplace_back(bytes);
        return std::nullopt;
    }
    PortResult clearOutputBuffer() override {
        log.push_back("clear");
        if (auto f = takeFailure("clear"))
            return f;
        return std::nullopt;
    }
    PortResult setRequestToSend(bool on) override {
        log.push_back(on ? "rts 1" : "rts 0");
        return std::nullopt;
    }
    PortResult setHandshakingNone() override {
        log.push_back("handshake none");
        return std::nullopt;
    }
    void setReadLength(int length) override { log.push_back("length " + std::to_string(length)); }
    PortResult input(std::string& received) override {
        log.push_back("input");
        received.clear();
        if (onInput)
            onInput();
        if (auto f = takeFailure("input"))
            return f;
        if (lost)
            return PortError{kPortErrorDeviceLost, "appareil perdu"};
        if (!opened)
            return PortError{kPortErrorNotOpen, "port fermé"};
        if (!chunks.empty()) {
            received = chunks.front();
            chunks.pop_front();
        }
        return std::nullopt;
    }

    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log)
            n += e == entry;
        return n;
    }

private:
    PortResult takeFailure(const std::string& operation) {
        auto it = failures_.find(operation);
        if (it == failures_.end())
            return std::nullopt;
        PortError error = it->second;
        failures_.erase(it);
        return error;
    }

    std::int16_t number_ = 1;
    std::string settings_ = "9600,N,8,1";
    std::map<std::string, PortError> failures_;
};

} // namespace tissage
