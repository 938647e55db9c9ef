// A program that leaks on purpose, inside a timer handler run by the event loop, the way a
// click or a poll tick of the program runs. Built only under the sanitizers: LeakSanitizer
// must report the leak with the handler on its stack, through the suppressions of
// tests/lsan.supp. A suppression that names a library our handlers run under (Qt, GLib)
// would hide every leak of ours, this one included.

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <cstring>

namespace {

// The pointer is dropped on return; nothing else holds the block.
[[gnu::noinline]] void leakFromTimerHandler() {
    void* volatile block = std::malloc(200);
    std::memset(block, 0x5A, 200);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTimer::singleShot(0, &application, [] {
        leakFromTimerHandler();
        QApplication::quit();
    });
    return QApplication::exec();
}
