// The main window's periphery on the whole program: the hover through the controls' own mouse
// events with the real bubbles, the flags, the minimise command on a desktop without a
// notification area.

#include "tests/app/ProgramFixture.h"

#include "window/BubblePlacement.h"

#include <gtest/gtest.h>

namespace tissage::testing_app {
namespace {

class ProgramPeriphery : public ProgramFixture {
protected:
    // The pointer moving over a control, as the desktop reports it.
    void moveOver(QWidget& widget) {
        const QPointF inside(3, 3);
        QMouseEvent move(QEvent::MouseMove, inside, widget.mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &move);
    }
    QString status() { return window().controls.Remarque->Caption(); }
};

TEST_F(ProgramPeriphery, HoverLiftsAndShowsTheRealBubbleBesideTheButton) {
    writeSettings(1);
    start();
    click(11); // bubbles on
    ASSERT_EQ(program_->tissage.BullesAideActives, Vrai);
    EXPECT_EQ(lamp(11), LampGreen);

    moveOver(*window().controls.Picture2);
    moveOver(button(14));
    EXPECT_EQ(program_->fond.BoutonSouleve, Vrai);
    EXPECT_EQ(button(14).Height(), 515);
    EXPECT_EQ(status(), "Ouverture de la fenêtre des configurations");
    BulleInfo* bubble = program_->fenetres().BulleInfoBasGauche.ifLoaded();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->LBlMessage(3).Caption(), "Ouverture de la fenêtre");
    EXPECT_EQ(bubble->LBlMessage(4).Caption(), "des configurations");
    EXPECT_EQ(bubble->LBlMessage(1).Caption(), "");
    // On a 1280 x 1024 screen the window stands 1920 twips right and down of its place on
    // 1024 x 768; the bubble follows it.
    const BubblePlace worked = buttonBubblePlace(14, boxOf(button(14)), {}, {});
    EXPECT_EQ(bubble->Top(), worked.top + 1920);
    EXPECT_EQ(bubble->Left(), worked.left + 1920);

    moveOver(*window().controls.Picture2);
    EXPECT_EQ(program_->fond.BoutonSouleve, Faux);
    EXPECT_EQ(button(14).Height(), 435);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(program_->fenetres().BulleInfoBasGauche.ifLoaded() == nullptr ||
                  !program_->fenetres().BulleInfoBasGauche.ifLoaded()->isVisible(),
              true);
}

TEST_F(ProgramPeriphery, FlagsSwitchTheLanguage) {
    writeSettings(1);
    start();
    ASSERT_EQ(program_->tissage.LangueFrancaise, Vrai);
    QTest::mouseClick(window().controls.Drapeau[2], Qt::LeftButton);
    EXPECT_EQ(program_->tissage.LangueFrancaise, Faux);
    EXPECT_EQ(window().controls.ShDrapeau->Left(), 945);
    EXPECT_EQ(window().controls.LblConfiguration[1]->Caption(), "Loom Port:");
    moveOver(*window().controls.Drapeau[1]);
    EXPECT_EQ(status(), "Button Language French");
}

TEST_F(ProgramPeriphery, MinimisingWithoutANotificationAreaKeepsAWayBack) {
    writeSettings(1);
    start();
    click(12);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().WindowState() == EtatFenetre::Reduite; }, 5000));
    EXPECT_TRUE(window().ShowInTaskbar());
}

} // namespace
} // namespace tissage::testing_app
