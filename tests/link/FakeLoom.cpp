/*
 * Plays the loom end of a pseudo-terminal. The constructor opens the pair, sets both ends raw,
 * makes the master non-blocking and attaches a socket notifier and a request timer to the master.
 * Bytes that arrive on the master go through readAvailable, which appends them to the raw record,
 * feeds the decoder and files each decoded event and each pick's harness list. That path runs from
 * the notifier when an event loop is turning, and from waitForReceived or clear when it is not.
 * Once hangUp has run, master_ and slave_ are -1, and reads, writes and waits stop or return at
 * once.
 */
#include "FakeLoom.h"

#include "ReadableWait.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

namespace tissage {

namespace {

// cfmakeraw turns off echo, line editing and byte translation, so every byte value passes
// unchanged; if tcgetattr fails the descriptor is left as it was.
void makeRaw(int fd) {
    termios attributes{};
    if (::tcgetattr(fd, &attributes) == 0) {
        ::cfmakeraw(&attributes);
        ::tcsetattr(fd, TCSANOW, &attributes);
    }
}

} // namespace

FakeLoom::FakeLoom(int harnesses, QObject* parent) : QObject(parent), harnesses_(harnesses) {
    char name[256] = {};
    // On failure both descriptors are set to -1 and nothing else is set up, so isReady reports
    // false; name receives the slave's device path.
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    devicePath_ = name;
    // Raw both ways: the loom's bytes 00, 0A, 0D, 11, 13, 1B ... carry no meaning to the
    // terminal. The slave stays open here so that the program closing its side is no
    // hang-up for the loom.
    makeRaw(slave_);
    makeRaw(master_);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    // The notifier watches only the master and runs readAvailable when the program has written
    // something, as long as an event loop delivers its signal.
    notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { onReadable(); });
    // The timer runs only after requestEvery starts it; each timeout sends one request for the
    // current harness count.
    connect(&requestTimer_, &QTimer::timeout, this, [this] { sendRequest(); });
}

FakeLoom::~FakeLoom() { hangUp(); }

void FakeLoom::linkAsPort(const std::filesystem::path& applicationFolder, int number) const {
    const auto data = applicationFolder / "Data";
    std::filesystem::create_directories(data);
    const auto link = data / ("COM" + std::to_string(number));
    std::error_code ignored;
    std::filesystem::remove(link, ignored);
    std::filesystem::create_symlink(devicePath_, link);
}

// Any count other than 16 gets the 24-harness request, so after setHarnesses(20) it still sends
// "C".
void FakeLoom::sendRequest() { sendRaw(harnesses_ == 16 ? "[CC]" : "C"); }

// Loops because the master is non-blocking: a short write resumes after the last byte sent, EAGAIN
// waits up to 100 ms for room and retries, EINTR retries at once, and any other error drops the
// rest.
void FakeLoom::sendRaw(const std::string& bytes) {
    std::size_t sent = 0;
    while (master_ >= 0 && sent < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + sent, bytes.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            pollfd p{master_, POLLOUT, 0};
            ::poll(&p, 1, 100);
        } else if (n < 0 && errno != EINTR) {
            return;
        }
    }
}

// A zero or negative period stops the timer; a positive one restarts it and replaces any earlier
// period.
void FakeLoom::requestEvery(int milliseconds) {
    if (milliseconds > 0)
        requestTimer_.start(milliseconds);
    else
        requestTimer_.stop();
}

// Drains the master until read returns 0 or fails, EAGAIN included. The signal carries a reference
// into events_, which is only good until the next push may reallocate the vector.
std::size_t FakeLoom::readAvailable() {
    std::size_t total = 0;
    char chunk[512];
    while (master_ >= 0) {
        const ssize_t n = ::read(master_, chunk, sizeof chunk);
        if (n <= 0)
            break;
        total += static_cast<std::size_t>(n);
        const std::string_view bytes(chunk, static_cast<std::size_t>(n));
        received_ += bytes;
        for (auto& event : decoder_.feed(bytes)) {
            if (event.kind == LoomEvent::Kind::Lift24 || event.kind == LoomEvent::Kind::SetPattern16)
                picks_.push_back(event.harnesses);
            events_.push_back(event);
            emit eventReceived(events_.back());
        }
    }
    return total;
}

bool FakeLoom::waitForReceived(std::size_t count, int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    readAvailable();
    while (received_.size() < count && master_ >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{master_, POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(left.count()));
        readAvailable();
    }
    return received_.size() >= count;
}

bool FakeLoom::waitUntilUnread(int count, int milliseconds) const {
    // The loom's own end of the terminal stays open, so it sees the program's input queue.
    return slave_ >= 0 && waitReadable(slave_, count, milliseconds);
}

void FakeLoom::onReadable() { readAvailable(); }

// Reads what is already waiting first, so bytes sent before the call are dropped with the records
// instead of appearing in the next wait; the decoder keeps any unfinished frame.
void FakeLoom::clear() {
    readAvailable();
    received_.clear();
    events_.clear();
    picks_.clear();
}

// Stops the timer and destroys the notifier before closing, so neither fires on a closed
// descriptor; a second call does nothing more because both descriptors are already -1.
void FakeLoom::hangUp() {
    requestTimer_.stop();
    notifier_.reset();
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    master_ = slave_ = -1;
}

} // namespace tissage
