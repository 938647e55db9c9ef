#pragma once
// A failure of the platform layer, carried with the number and description the error
// texts show ("Erreur numéro: 6; Description: Overflow"). Thrown by drawing and picture
// operations; the handler that started the work catches it before the event loop.

#include <stdexcept>
#include <string>

namespace tissage {

class PlatformError : public std::runtime_error {
public:
    PlatformError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

// The numbers the program's texts use for platform failures.
namespace PlatformErrorNumber {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int FileNotFound = 53;
constexpr int ResourceNotFound = 326;
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidPicture = 481;
} // namespace PlatformErrorNumber

} // namespace tissage
