#pragma once
// The desktop's font list, read on a thread of its own while the program builds its windows.
// The first text the program lays out or draws otherwise waits for it: fontconfig reads its
// configuration files and the font cache, and Qt lists every face, some milliseconds in all,
// while the building that comes before (controls, pictures, the accessibility bus) needs no
// font. Qt's font database guards itself with a lock: a text laid out before the list is
// read waits for it, as it would have waited for the reading anyway, and reads the same list.

#include <thread>

namespace tissage {

class FontDatabaseWarmUp {
public:
    // Starts the reading; nothing is started without a Qt application to read for.
    FontDatabaseWarmUp();
    // Waits for the reading to end.
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
    FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

private:
    std::thread reader_;
};

} // namespace tissage
