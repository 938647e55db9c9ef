#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace tissage {

FontDatabaseWarmUp::FontDatabaseWarmUp() {
    // The list comes from the window system's font support, which the application brings.
    if (qGuiApp)
        reader_ = std::thread([] { (void)QFontDatabase::families(); });
}

FontDatabaseWarmUp::~FontDatabaseWarmUp() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace tissage
