// The picture holder hands out its pictures by name, and nothing else.
#include "DialogFixture.h"

#include "platform/PlatformError.h"

namespace tissage::testing {
namespace {

using Holder = DialogFixture;

TEST_F(Holder, EveryPictureByName) {
    // Each name the holder lists must give the registry's picture of that name.
    for (const QString& name : GifPourFenetre::names()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(windows.GifPourFenetre.Picture(name), pictures.named(name));
    }
    EXPECT_EQ(windows.GifPourFenetre.Main(), pictures.named("Main"));
    // Only these five shaft counts have a background and an indicator picture.
    for (int lames : {8, 12, 16, 24, 32}) {
        EXPECT_EQ(windows.GifPourFenetre.Fond(lames), pictures.named(QString("Fond%1").arg(lames)));
        EXPECT_EQ(windows.GifPourFenetre.Indicateur(lames),
                  pictures.named(QString("Indicateur%1").arg(lames)));
    }
    // Other counts: nothing to copy.
    for (int lames : {0, 10, 20, -24, 33}) {
        // Any other count gives a null picture instead of an error.
        EXPECT_TRUE(windows.GifPourFenetre.Fond(lames).isNull()) << lames;
        EXPECT_TRUE(windows.GifPourFenetre.Indicateur(lames).isNull()) << lames;
    }
}

TEST_F(Holder, UnknownOrMissingPictureIsInvalid) {
    // A name the holder does not hand out, even empty or another window's picture, throws
    // PlatformError 481.
    for (const char* name : {"Fond10", "BoutonA", "", "FeuilleAPropos.Image2"}) {
        try {
            windows.GifPourFenetre.Picture(name);
            ADD_FAILURE() << name;
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.number(), 481) << name;
        }
    }
    // A supported count whose picture is absent from the registry throws, unlike an unsupported
    // count.
    PictureRegistry empty;
    GifPourFenetre holder(empty);
    EXPECT_THROW(holder.Fond(24), PlatformError);
}

} // namespace
} // namespace tissage::testing
