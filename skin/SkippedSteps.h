#pragma once
// Painters whose every step stands alone: a step that fails is left out and the painting
// goes on with the next, so one bad value costs a line, never the whole picture.

#include <exception>

namespace tissage {

template <typename Step> void skipping(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace tissage
