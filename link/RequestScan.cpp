/*
 * Looks for a request in the carried tail plus the new read, and returns what the next poll must
 * put in front of its own read.
 */
#include "link/RequestScan.h"

#include "link/LoomProtocol.h"

namespace tissage {

RequestScan scanSixteenHarnessRequest(std::string_view carry, std::string_view received) {
    std::string text(carry);
    text += received;
    RequestScan scan;
    std::string_view rest = text;
    const auto last = rest.rfind(kPickRequest16);
    if (last != std::string_view::npos) {
        scan.request = true;
        rest = rest.substr(last + kPickRequest16.size());
    }
    // Three characters can be an unfinished request: "[CC" waits for its "]".
    if (rest.size() > kRequestCarryLength)
        rest = rest.substr(rest.size() - kRequestCarryLength);
    scan.carry = std::string(rest);
    return scan;
}

} // namespace tissage
