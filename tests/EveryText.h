#pragma once
// Every text of up to a given length made of the letters of an alphabet, the shortest
// first: a reader that takes a quick road for some texts is run on all of them beside the
// plain reader it must agree with.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tissage {

template <class Visit> void forEveryText(std::string_view alphabet, std::size_t maxLength, Visit visit) {
    std::string text;
    for (std::size_t length = 0; length <= maxLength; ++length) {
        std::vector<std::size_t> letters(length, 0);
        for (;;) {
            text.clear();
            for (std::size_t letter : letters)
                text += alphabet[letter];
            visit(text);
            std::size_t k = 0;
            while (k < length && ++letters[k] == alphabet.size())
                letters[k++] = 0;
            if (k == length)
                break;
        }
    }
}

} // namespace tissage
