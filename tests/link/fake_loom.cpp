// A fake loom for running tissage by hand without a loom: makes Data/COMn in the given
// application folder point at a pseudo-terminal, prints every pick the program sends,
// and sends the next-pick request at each Enter, or on a timer.
//
//   fake_loom APPLICATION_FOLDER [--harnesses 24|16] [--port N] [--every MILLISECONDS]

#include "FakeLoom.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

int usage() {
    std::cerr << "usage: fake_loom APPLICATION_FOLDER [--harnesses 24|16] [--port N] [--every MILLISECONDS]\n"
                 "Enter sends a next-pick request; q and Enter quits.\n";
    return 2;
}

const char* name(tissage::LoomEvent::Kind kind) {
    using Kind = tissage::LoomEvent::Kind;
    switch (kind) {
    case Kind::LoomTest16:
        return "loom test";
    case Kind::ReleaseLine16:
        return "release";
    case Kind::Unknown:
        return "unknown byte";
    default:
        return nullptr;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return usage();
    const std::string folder = argv[1];
    int harnesses = 24;
    int port = 1;
    int every = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (option == "--harnesses" && (value == 24 || value == 16))
            harnesses = value;
        else if (option == "--port" && value >= 1)
            port = value;
        else if (option == "--every" && value >= 0)
            every = value;
        else
            return usage();
    }
    if ((argc - 2) % 2 != 0)
        return usage();

    tissage::FakeLoom loom(harnesses);
    if (!loom.isReady()) {
        std::cerr << "fake_loom: no pseudo-terminal\n";
        return 1;
    }
    try {
        loom.linkAsPort(folder, port);
    } catch (const std::exception& e) {
        std::cerr << "fake_loom: " << e.what() << '\n';
        return 1;
    }
    std::cout << "fake loom, " << harnesses << " harnesses: " << folder << "/Data/COM" << port << " -> "
              << loom.devicePath() << std::endl;

    int pick = 0;
    QObject::connect(&loom, &tissage::FakeLoom::eventReceived, [&](const tissage::LoomEvent& event) {
        if (event.kind == tissage::LoomEvent::Kind::Lift24 ||
            event.kind == tissage::LoomEvent::Kind::SetPattern16)
            std::cout << "pick " << ++pick << ": " << tissage::describeHarnesses(event.harnesses)
                      << std::endl;
        else if (const char* text = name(event.kind))
            std::cout << text << std::endl;
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line) || line == "q") {
            input.setEnabled(false);
            app.quit();
            return;
        }
        loom.sendRequest();
    });
    loom.requestEvery(every);
    return app.exec();
}
