/*
 * Checks the fake loom's command-line reader. A valid application folder, with optional harness,
 * port and interval options, gives a run command. Help is recognised wherever it stands. Each
 * unusable argument is refused with a message that names the problem. Each test gets a temporary
 * application folder that holds a Data folder.
 */
#include "FakeLoomArguments.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tissage {
namespace {

namespace fs = std::filesystem;

struct FakeLoomArgumentsTest : ::testing::Test {
    TempFolder temp{"tissage-fake-loom"};
    std::string application() const { return temp.path().string(); }
    void SetUp() override {
        ASSERT_TRUE(temp.exists());
        // The reader refuses any folder without Data/, so the valid folder gets one before any
        // case runs.
        fs::create_directory(temp.path() / "Data");
    }
};

TEST_F(FakeLoomArgumentsTest, AnApplicationFolderWithItsOptions) {
    // Options may come in any order, and each one left out keeps its default: 24 harnesses, port 1
    // and an interval of 0.
    const struct {
        std::vector<std::string> options;
        int harnesses, port, every;
    } cases[] = {
        {{}, 24, 1, 0},
        {{"--harnesses", "16", "--port", "3", "--every", "250"}, 16, 3, 250},
        {{"--every", "0", "--harnesses", "24"}, 24, 1, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{application()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const FakeLoomCommand command = readFakeLoomArguments(arguments);
        ASSERT_EQ(command.kind, FakeLoomCommand::Kind::Run) << command.refusal;
        EXPECT_EQ(command.options.folder, temp.path());
        EXPECT_EQ(command.options.harnesses, c.harnesses);
        EXPECT_EQ(command.options.port, c.port);
        EXPECT_EQ(command.options.every, c.every);
    }
    // The folder may come after the options too.
    EXPECT_EQ(readFakeLoomArguments({"--port", "2", application()}).kind, FakeLoomCommand::Kind::Run);
}

TEST_F(FakeLoomArgumentsTest, HelpWhereverItStandsIsNeverTakenForAFolder) {
    // Help wins even after a valid folder or another option, and a help flag alone is never read
    // as a folder name.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"-h"}, {application(), "--help"}, {"--port", "2", "-h"}}) {
        EXPECT_EQ(readFakeLoomArguments(arguments).kind, FakeLoomCommand::Kind::Help) << arguments[0];
    }
    EXPECT_NE(fakeLoomUsage().find("usage: fake_loom APPLICATION_FOLDER"), std::string::npos);
}

TEST_F(FakeLoomArgumentsTest, WhatItCannotUseIsRefusedWithWhatIsWrong) {
    // A plain file, a folder without Data/ and a path that does not exist cover the three ways a
    // folder is refused.
    std::ofstream(temp.path() / "a-file") << "not a folder";
    fs::create_directory(temp.path() / "no-data");
    const std::string file = (temp.path() / "a-file").string();
    const std::string noData = (temp.path() / "no-data").string();
    const std::string missing = (temp.path() / "missing").string();
    // Each case matches only part of the message. The huge port number and the empty interval show
    // that values which cannot be read as numbers in range are refused.
    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{}, "no application folder given"},
        {{missing}, "no application folder at \"" + missing + "\""},
        {{file}, "no application folder at"},
        {{noData}, "has no Data/ folder"},
        {{application(), "--verbose"}, "unknown option \"--verbose\""},
        {{"-x", application()}, "unknown option \"-x\""},
        {{application(), application()}, "one application folder only"},
        {{application(), "--port"}, "--port needs a value"},
        {{application(), "--harnesses", "12"}, "--harnesses takes 24 or 16, not \"12\""},
        {{application(), "--harnesses", "24x"}, "--harnesses takes 24 or 16"},
        {{application(), "--port", "0"}, "--port takes a port number from 1"},
        {{application(), "--port", "99999999999"}, "--port takes"},
        {{application(), "--every", "-5"}, "--every takes milliseconds"},
        {{application(), "--every", ""}, "--every takes"},
    };
    for (const auto& c : cases) {
        const FakeLoomCommand command = readFakeLoomArguments(c.arguments);
        EXPECT_EQ(command.kind, FakeLoomCommand::Kind::Refused) << c.says;
        EXPECT_NE(command.refusal.find(c.says), std::string::npos) << command.refusal;
    }
    // Nothing is made of a folder that is refused.
    EXPECT_FALSE(fs::exists(missing));
    // Refusal comes before anything is created: neither the missing folder nor a Data/ folder
    // inside no-data appears.
    EXPECT_FALSE(fs::exists(temp.path() / "no-data" / "Data"));
}

} // namespace
} // namespace tissage
