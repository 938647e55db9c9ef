#pragma once
// A loom at the far end of a pseudo-terminal, for tests and for running the program by
// hand. The program opens the terminal's device as its serial port (through a
// Data/COMn link); the fake loom decodes every frame it receives into the raised
// harnesses and sends the next-pick request ("C", or "[CC]" for 16 harnesses) when told
// or on a timer. Works with and without a running event loop.

#include "LoomFrameDecoder.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tissage {

class FakeLoom : public QObject {
    Q_OBJECT
public:
    explicit FakeLoom(int harnesses = 24, QObject* parent = nullptr);
    ~FakeLoom() override;

    bool isReady() const { return master_ >= 0; }
    // The terminal device the program opens, such as /dev/pts/4.
    std::string devicePath() const { return devicePath_; }
    // Makes (or replaces) the link Data/COMn in the application folder, Data/ included.
    void linkAsPort(const std::filesystem::path& applicationFolder, int number = 1) const;

    void setHarnesses(int harnesses) { harnesses_ = harnesses; }
    // "C" (24 harnesses) or "[CC]" (16).
    void sendRequest();
    void sendRaw(const std::string& bytes);
    // A request every period; 0 stops.
    void requestEvery(int milliseconds);

    // Waits until the terminal holds at least `count` bytes the loom sent that the program
    // has not read, also while the program's port is closed; false when the time is up.
    bool waitUntilUnread(int count, int milliseconds = 2000) const;

    // Reads what has arrived, without waiting; returns the number of bytes read.
    std::size_t readAvailable();
    // Reads until at least `count` bytes arrived in all, or the time is up.
    bool waitForReceived(std::size_t count, int milliseconds = 2000);

    const std::string& received() const { return received_; }
    const std::vector<LoomEvent>& events() const { return events_; }
    // The raised harnesses of every pick received (I frames and SET PATTERN lines).
    const std::vector<std::vector<int>>& picks() const { return picks_; }
    void clear();

    // The peer goes away: the program's side sees its device hang up.
    void hangUp();

signals:
    void eventReceived(const tissage::LoomEvent& event);

private:
    void onReadable();

    int harnesses_;
    int master_ = -1;
    int slave_ = -1;
    std::string devicePath_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer requestTimer_;
    LoomFrameDecoder decoder_;
    std::string received_;
    std::vector<LoomEvent> events_;
    std::vector<std::vector<int>> picks_;
};

} // namespace tissage
