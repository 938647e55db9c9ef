// Main of the link tests that need Qt Core: a QCoreApplication alive for the whole run,
// so that serial ports, socket notifiers and timers have an event loop to use.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
