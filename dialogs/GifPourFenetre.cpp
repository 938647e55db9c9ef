/*
 * Keeps a fixed list of 14 picture names and hands out pictures from the registry only under those
 * names. Fond and Indicateur build a name by appending a harness count to a prefix, and only
 * counts listed in HarnessCounts reach the lookup; any other count gets a null image. Picture
 * checks a name against both the list and the registry before fetching it, so an unknown name or a
 * missing picture throws rather than yielding an empty image.
 */
#include "dialogs/GifPourFenetre.h"

#include "assets/PictureNames.h"
#include "platform/PlatformError.h"

#include <algorithm>
#include <iterator>

namespace tissage {

namespace {

QString harnessPicture(const char* prefix, int nombreLames) {
    return QString::fromLatin1(prefix) + QString::number(nombreLames);
}

bool isHarnessCount(int nombreLames) {
    return std::ranges::find(pictures::HarnessCounts, nombreLames) != std::end(pictures::HarnessCounts);
}

} // namespace

const std::array<QString, 14>& GifPourFenetre::names() {
    static_assert(2 * std::size(pictures::HarnessCounts) + 4 == 14);
    // Built once, on the first call: first every background, then every strip, in the order of
    // HarnessCounts, then the four fixed pictures.
    static const std::array<QString, 14> holderNames = [] {
        std::array<QString, 14> all;
        auto next = all.begin();
        for (const char* prefix : {pictures::FondPrefix, pictures::IndicateurPrefix})
            for (int nombreLames : pictures::HarnessCounts)
                *next++ = harnessPicture(prefix, nombreLames);
        for (const char* name : {pictures::ImageHautOngletNoir, pictures::ImageBasOngletNoir,
                                 pictures::ImageBasDroitOngletNoir, pictures::Main})
            *next++ = QString::fromLatin1(name);
        return all;
    }();
    return holderNames;
}

QImage GifPourFenetre::Picture(const QString& name) const {
    const auto& known = names();
    // The list check comes first, so a name the registry happens to hold is still refused unless
    // it is one of the 14.
    if (std::find(known.begin(), known.end(), name) == known.end() || !pictures_.hasNamed(name))
        throw PlatformError(PlatformErrorNumber::InvalidPicture, "Invalid picture: " + name.toStdString());
    return pictures_.named(name);
}

QImage GifPourFenetre::Fond(int nombreLames) const {
    // Fond(16) looks up the background prefix followed by "16"; Fond(10) returns a null image
    // without calling Picture, so it never throws.
    return isHarnessCount(nombreLames) ? Picture(harnessPicture(pictures::FondPrefix, nombreLames))
                                       : QImage();
}

QImage GifPourFenetre::Indicateur(int nombreLames) const {
    return isHarnessCount(nombreLames) ? Picture(harnessPicture(pictures::IndicateurPrefix, nombreLames))
                                       : QImage();
}

QImage GifPourFenetre::Main() const { return Picture(QString::fromLatin1(pictures::Main)); }

} // namespace tissage
