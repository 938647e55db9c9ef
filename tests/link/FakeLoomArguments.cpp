/*
 * Turns the fake loom's argument list into a Run, Help or Refused command. Arguments are read left
 * to right: a word not starting with a dash is the folder, and each of the three numeric options
 * takes the next argument. The first problem found ends the reading with its refusal text, while
 * --help or -h wins when it comes before any problem. The folder and its Data/ subfolder are
 * checked on disk only after every argument has been read.
 */
#include "FakeLoomArguments.h"

#include <charconv>
#include <optional>
#include <system_error>

namespace tissage {

namespace {

// Accepts only when from_chars consumes the whole text, so "12ms", "", " 5" and "+5" give no
// value, and so does a number outside the range of int.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The command's kind keeps its default, Refused.
FakeLoomCommand refused(std::string why) {
    FakeLoomCommand command;
    command.refusal = std::move(why);
    return command;
}

} // namespace

std::string fakeLoomUsage() {
    return "usage: fake_loom APPLICATION_FOLDER [--harnesses 24|16] [--port N] [--every MILLISECONDS]\n"
           "Makes APPLICATION_FOLDER/Data/COMn lead to a pseudo-terminal, prints every pick the\n"
           "program sends there, and sends the next-pick request at each Enter (or every\n"
           "MILLISECONDS). q and Enter quits.\n";
}

FakeLoomCommand readFakeLoomArguments(const std::vector<std::string>& arguments) {
    FakeLoomCommand command;
    bool haveFolder = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            command.kind = FakeLoomCommand::Kind::Help;
            return command;
        }
        // An empty argument is taken as the folder too, and the disk check later refuses it.
        if (argument.empty() || argument[0] != '-') {
            if (haveFolder)
                return refused("one application folder only, not also \"" + argument + "\"");
            command.options.folder = argument;
            haveFolder = true;
            continue;
        }
        struct Numbered {
            const char* name;
            int* value;
            bool (*accepts)(int);
            const char* expected;
        };
        // Each row pairs an option with the field it sets, its range test and the refusal wording;
        // "--harnesses 20" gives: --harnesses takes 24 or 16, not "20". A repeated option
        // overwrites the earlier value.
        const Numbered numbered[] = {
            {"--harnesses", &command.options.harnesses, [](int v) { return v == 24 || v == 16; }, "24 or 16"},
            {"--port", &command.options.port, [](int v) { return v >= 1; }, "a port number from 1"},
            {"--every", &command.options.every, [](int v) { return v >= 0; }, "milliseconds, 0 or more"},
        };
        const Numbered* option = nullptr;
        for (const auto& candidate : numbered)
            if (argument == candidate.name)
                option = &candidate;
        if (option == nullptr)
            return refused("unknown option \"" + argument + "\"");
        // The value is whatever the next argument is, so "--port --every" is refused as a bad
        // number, not as a missing value.
        if (i + 1 >= arguments.size())
            return refused(argument + " needs a value");
        const std::string& text = arguments[++i];
        const auto value = wholeNumber(text);
        if (!value || !option->accepts(*value))
            return refused(argument + " takes " + option->expected + ", not \"" + text + "\"");
        *option->value = *value;
    }
    if (!haveFolder)
        return refused("no application folder given");

    // With an error_code, is_directory returns false instead of throwing when the path cannot be
    // examined, so such a folder is refused like a missing one.
    std::error_code error;
    const auto& folder = command.options.folder;
    if (!std::filesystem::is_directory(folder, error))
        return refused("no application folder at \"" + folder.string() + "\"");
    if (!std::filesystem::is_directory(folder / "Data", error))
        return refused("\"" + folder.string() +
                       "\" has no Data/ folder: give the program's application folder (its build folder)");
    command.kind = FakeLoomCommand::Kind::Run;
    return command;
}

} // namespace tissage
