/*
 * Covers small platform services: open-dialog filter strings and initial names, picture loading
 * from files and from a PictureRegistry, the choice of Qt platform plugin from the environment,
 * font substitution, and the notification-area wrapper. Failures come out as PlatformError, and
 * the tests check the number each one carries.
 */
#include "platform/DisplayPlatform.h"
#include "platform/FontSubstitutes.h"
#include "platform/NotificationArea.h"
#include "platform/OpenFileDialog.h"
#include "platform/Pictures.h"
#include "platform/PlatformError.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

using namespace tissage;

namespace {

TEST(DialogFilter, OffersEachPatternInBothCases) {
    // Filters come as "description|patterns" pairs. Each pattern is offered as given plus in lower
    // and upper case, with duplicates dropped, so "*.WIF" gives "*.wif *.WIF". Text without a '|'
    // gives no filter.
    EXPECT_EQ(dialogFilters("Fichier Wif (*.WIF)|*.wif"), QStringList{"Fichier Wif (*.wif *.WIF)"});
    EXPECT_EQ(dialogFilters("Images|*.bmp;*.Gif|Tout|*"),
              (QStringList{"Images (*.bmp *.BMP *.Gif *.gif *.GIF)", "Tout (*)"}));
    EXPECT_TRUE(dialogFilters("").isEmpty());
    EXPECT_TRUE(dialogFilters("sans motif").isEmpty());
}

TEST(DialogFilter, InitialNameSplitsIntoFolderAndFile) {
    // Backslashes become '/', and the folder keeps its trailing separator; a name with no
    // separator has an empty folder.
    const InitialName a = splitInitialName("/opt/tissage/Data\\*.Wif");
    EXPECT_EQ(a.folder, "/opt/tissage/Data/");
    EXPECT_EQ(a.file, "*.Wif");
    const InitialName b = splitInitialName("Serge.wif");
    EXPECT_EQ(b.folder, "");
    EXPECT_EQ(b.file, "Serge.wif");
}

TEST(PictureFiles, LoadsBmpByPathWhateverTheLetterCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("Dessins Boutons"));
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(picture.save(dir.filePath("Dessins Boutons/img487.bmp"), "BMP"));

    // The path uses backslashes and the wrong letter case, yet the file saved as "Dessins
    // Boutons/img487.bmp" is expected to be found.
    const QImage loaded = LoadPicture(dir.path() + "\\DESSINS BOUTONS\\IMG487.BMP");
    EXPECT_EQ(loaded.size(), QSize(3, 2));
    // Only the colour bits are compared, so any alpha in the loaded pixel does not matter.
    EXPECT_EQ(loaded.pixel(1, 1) & 0xFFFFFF, qRgb(10, 20, 30) & 0xFFFFFF);
    EXPECT_TRUE(LoadPicture("").isNull()); // the empty picture

    QFile junk(dir.filePath("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    struct Case {
        QString path;
        int number;
    };
    const Case failures[] = {
        {dir.filePath("absent.bmp"), 53}, {dir.filePath("junk.bmp"), 481}, {dir.path(), 53}};
    for (const auto& c : failures) {
        try {
            LoadPicture(c.path);
            ADD_FAILURE() << c.path.toStdString();
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.number(), c.number) << c.path.toStdString();
        }
    }
}

TEST(PictureFiles, ResourcesByNumber) {
    PictureRegistry registry;
    QImage symbol(32, 32, QImage::Format_RGB32);
    symbol.fill(Qt::red);
    registry.addResource(278, symbol);
    EXPECT_EQ(LoadResPicture(registry, 278).size(), QSize(32, 32));
    try {
        LoadResPicture(registry, 279);
        ADD_FAILURE();
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.number(), 326);
    }
}

// The registry keeps drawing functions and runs each one only when it is first looked up, then
// caches the result. Named entries and resource entries are cached apart, so the same lambda runs
// once for each. An unknown name gives a null image, whereas an unknown resource number makes
// LoadResPicture throw.
TEST(PictureFiles, ARegisteredDrawingRunsAtTheFirstLookUpOnly) {
    PictureRegistry registry;
    int drawn = 0;
    const auto drawing = [&drawn] {
        ++drawn;
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        return picture;
    };
    registry.addNamed(QStringLiteral("Fond24"), drawing);
    registry.addResource(101, drawing);
    EXPECT_TRUE(registry.hasNamed(QStringLiteral("Fond24")));
    EXPECT_TRUE(registry.hasResource(101));
    EXPECT_EQ(drawn, 0);

    const QImage first = registry.named(QStringLiteral("Fond24"));
    const QImage again = registry.named(QStringLiteral("Fond24"));
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(first.size(), QSize(3, 2));
    EXPECT_EQ(again, first);
    EXPECT_EQ(LoadResPicture(registry, 101).pixel(2, 1), qRgb(0, 0, 255));
    EXPECT_EQ(drawn, 2); // the resource is a drawing of its own
    EXPECT_TRUE(registry.named(QStringLiteral("Fond8")).isNull());
}

TEST(DisplayChoice, X11UnderWaylandUnlessTheUserChose) {
    struct Case {
        DisplayEnvironment env;
        QByteArray expected;
    };
    // An empty result leaves the choice to Qt. "xcb" comes only when the first field is empty and
    // both the third and fourth fields are set, whatever the second field holds.
    const Case cases[] = {
        {{"", "wayland", "wayland-0", ":0"}, "xcb"},
        {{"", "", "wayland-0", ":1"}, "xcb"},
        {{"wayland", "wayland", "wayland-0", ":0"}, ""},
        {{"", "x11", "", ":0"}, ""},
        {{"", "wayland", "wayland-0", ""}, ""}, // no XWayland to go to
        {{"offscreen", "", "", ""}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseQtPlatform(c.env), c.expected) << c.env.sessionType.constData();
}

// The face checks depend on Liberation Sans being installed, since QFontInfo reports the face that
// was actually matched.
TEST(Fonts, NamedFacesResolveToInstalledOnes) {
    EXPECT_EQ(resolveFontFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(resolveFontFamily("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(resolveFontFamily("Enterprise"), "Liberation Sans Narrow");
    EXPECT_EQ(resolveFontFamily("DejaVu Sans"), "DejaVu Sans");
    const QFont arial = makeFont("Arial", 8.25, true);
    EXPECT_EQ(QFontInfo(arial).family(), "Liberation Sans");
    EXPECT_TRUE(arial.bold());
}

TEST(NotificationIcon, SaysSoWhenTheDesktopHasNoArea) {
    QtNotificationArea area; // the headless tests have none, like Xvfb or plain GNOME
    // When no area is available, adding and removing both report failure instead of throwing.
    EXPECT_FALSE(area.available());
    EXPECT_FALSE(area.add(QIcon(), "tissage"));
    EXPECT_FALSE(area.remove());
}

} // namespace
