#pragma once
// What the fake loom's command line asks for: the application folder whose Data/COMn it
// links to its pseudo-terminal, the harness count, the port number and the request
// period; or its usage; or a refusal that says what is wrong.

#include <filesystem>
#include <string>
#include <vector>

namespace tissage {

struct FakeLoomOptions {
    std::filesystem::path folder;
    int harnesses = 24;
    int port = 1;
    int every = 0; // milliseconds between requests; 0: only at Enter
};

struct FakeLoomCommand {
    enum class Kind { Run, Help, Refused };
    Kind kind = Kind::Refused;
    FakeLoomOptions options;
    std::string refusal; // what is wrong, for Refused
};

std::string fakeLoomUsage();

// The arguments after the program's name. The folder must exist and hold Data/: the
// fake loom never makes an application folder of its own, wherever it is run from.
FakeLoomCommand readFakeLoomArguments(const std::vector<std::string>& arguments);

} // namespace tissage
