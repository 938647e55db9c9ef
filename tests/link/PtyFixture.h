#pragma once
// An application folder whose Data/COM1 leads to a fake loom's pseudo-terminal.

#include "FakeLoom.h"
#include "ReadableWait.h"
#include "tests/TempFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tissage {

class PtyFixture : public ::testing::Test {
protected:
    // The folder exists before the members of a derived fixture are built from it.
    PtyFixture() : folder_(temp_.exists() ? temp_.path() : "/nonexistent-tissage-folder") {
        if (!temp_.exists())
            ADD_FAILURE() << "no temporary folder";
    }

    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_directory(folder_));
        loom_ = std::make_unique<FakeLoom>(24);
        ASSERT_TRUE(loom_->isReady());
        loom_->linkAsPort(folder_, 1);
    }
    void TearDown() override { loom_.reset(); }

    // Runs the event loop, the fake loom reading what reaches it, until `done` or the time is up.
    template <typename Done> bool runEventLoopUntil(Done done, int milliseconds = 10000) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < milliseconds) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            loom_->readAvailable();
        }
        return done();
    }

    TempFolder temp_{"tissage-loom"};
    std::filesystem::path folder_;
    std::unique_ptr<FakeLoom> loom_;
};

inline std::string everyByteValue() {
    std::string bytes;
    for (int v = 0; v < 256; ++v)
        bytes += static_cast<char>(v);
    return bytes;
}

} // namespace tissage
