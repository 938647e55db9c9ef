// A fake loom for running tissage by hand without a loom: makes Data/COMn in the given
// application folder point at a pseudo-terminal, prints every pick the program sends,
// and sends the next-pick request at each Enter, or on a timer.
//
//   fake_loom APPLICATION_FOLDER [--harnesses 24|16] [--port N] [--every MILLISECONDS]

#include "FakeLoom.h"
#include "FakeLoomArguments.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Text printed for the events that are neither picks nor ignored; a null return means the event is
// not printed.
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

// Arguments are read before Qt starts, so help and refusals never create the application. Exit
// code 2 means unusable arguments; exit code 1 means the loom could not be set up.
int main(int argc, char** argv) {
    const tissage::FakeLoomCommand command =
        tissage::readFakeLoomArguments(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.kind) {
    case tissage::FakeLoomCommand::Kind::Help:
        std::cout << tissage::fakeLoomUsage();
        return 0;
    case tissage::FakeLoomCommand::Kind::Refused:
        std::cerr << "fake_loom: " << command.refusal << '\n' << tissage::fakeLoomUsage();
        return 2;
    case tissage::FakeLoomCommand::Kind::Run:
        break;
    }
    QCoreApplication app(argc, argv);
    const std::string folder = command.options.folder.string();
    const int harnesses = command.options.harnesses;
    const int port = command.options.port;

    tissage::FakeLoom loom(harnesses);
    if (!loom.isReady()) {
        std::cerr << "fake_loom: no pseudo-terminal\n";
        return 1;
    }
    try {
        // An exception from linking the port becomes a message and exit code 1, so the program
        // does not end on an uncaught exception.
        loom.linkAsPort(folder, port);
    } catch (const std::exception& e) {
        std::cerr << "fake_loom: " << e.what() << '\n';
        return 1;
    }
    std::cout << "fake loom, " << harnesses << " harnesses: " << folder << "/Data/COM" << port << " -> "
              << loom.devicePath() << std::endl;

    // Only lift and set-pattern events move this count, so the printed numbers count patterns, not
    // frames.
    int pick = 0;
    QObject::connect(&loom, &tissage::FakeLoom::eventReceived, [&](const tissage::LoomEvent& event) {
        if (event.kind == tissage::LoomEvent::Kind::Lift24 ||
            event.kind == tissage::LoomEvent::Kind::SetPattern16)
            std::cout << "pick " << ++pick << ": " << tissage::describeHarnesses(event.harnesses)
                      << std::endl;
        else if (const char* text = name(event.kind))
            std::cout << text << std::endl;
    });

    // Standard input is watched through the event loop, so the loom keeps answering while it waits
    // for Enter.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        // End of input or a line "q" ends the run. The notifier is disabled first so that an input
        // at end of file cannot fire it again before the loop exits.
        if (!std::getline(std::cin, line) || line == "q") {
            input.setEnabled(false);
            app.quit();
            return;
        }
        loom.sendRequest();
    });
    // With an interval of 0, the default, requests are sent only when Enter is pressed.
    loom.requestEvery(command.options.every);
    return app.exec();
}
