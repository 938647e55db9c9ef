#pragma once
// The process switched to a desktop's locale for the life of a scope, as QApplication does
// when it starts on that desktop; the locale the process had is given back at the end.
// Shared by the tests that check a number reads and writes the same on every desktop.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace tissage {

// Most of the program's weavers run a French desktop: "," is its decimal point.
inline constexpr const char* FrenchLocale = "fr_FR.UTF-8";

// What a test says when it must skip because the machine lacks the locale.
inline std::string missingLocaleMessage(const char* name) {
    return std::string("the locale ") + name + " is not installed here; make it with " +
           "localedef -i fr_FR -f UTF-8 fr_FR.UTF-8";
}

class DesktopLocale {
public:
    explicit DesktopLocale(const char* name) {
        if (const char* current = std::setlocale(LC_ALL, nullptr))
            previous_ = current;
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~DesktopLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;

    // False when the machine has no such locale: the process stays as it was.
    bool active() const { return active_; }

private:
    std::string previous_ = "C";
    bool active_ = false;
};

// A test run on every desktop the program meets: once in the "C" locale the tests start in,
// once in the French desktop's. Instantiate it with
//   INSTANTIATE_TEST_SUITE_P(Desktops, Suite, everyDesktop(), desktopName);
class EveryDesktop : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!locale_.active())
            GTEST_SKIP() << missingLocaleMessage(GetParam());
    }

private:
    DesktopLocale locale_{GetParam()};
};

inline auto everyDesktop() { return ::testing::Values("C", FrenchLocale); }

inline std::string desktopName(const ::testing::TestParamInfo<const char*>& info) {
    return std::string(info.param) == "C" ? "C" : "French";
}

} // namespace tissage
