#include "dialogs/GifPourFenetre.h"

#include "platform/PlatformError.h"

#include <algorithm>

namespace tissage {

const std::array<QString, 14>& GifPourFenetre::names() {
    static const std::array<QString, 14> holderNames{
        QStringLiteral("Fond8"),
        QStringLiteral("Fond12"),
        QStringLiteral("Fond16"),
        QStringLiteral("Fond24"),
        QStringLiteral("Fond32"),
        QStringLiteral("Indicateur8"),
        QStringLiteral("Indicateur12"),
        QStringLiteral("Indicateur16"),
        QStringLiteral("Indicateur24"),
        QStringLiteral("Indicateur32"),
        QStringLiteral("ImageHautOngletNoir"),
        QStringLiteral("ImageBasOngletNoir"),
        QStringLiteral("ImageBasDroitOngletNoir"),
        QStringLiteral("Main"),
    };
    return holderNames;
}

QImage GifPourFenetre::Picture(const QString& name) const {
    const auto& known = names();
    if (std::find(known.begin(), known.end(), name) == known.end() || !pictures_.hasNamed(name))
        throw PlatformError(PlatformErrorNumber::InvalidPicture, "Invalid picture: " + name.toStdString());
    return pictures_.named(name);
}

namespace {
bool isHarnessCount(int nombreLames) {
    return nombreLames == 8 || nombreLames == 12 || nombreLames == 16 || nombreLames == 24 ||
           nombreLames == 32;
}
} // namespace

QImage GifPourFenetre::Fond(int nombreLames) const {
    return isHarnessCount(nombreLames) ? Picture(QStringLiteral("Fond%1").arg(nombreLames)) : QImage();
}

QImage GifPourFenetre::Indicateur(int nombreLames) const {
    return isHarnessCount(nombreLames) ? Picture(QStringLiteral("Indicateur%1").arg(nombreLames)) : QImage();
}

} // namespace tissage
