/*
 * Checks the centring helpers and the pressed-button look on Surface positions in twips.
 * CentrerFenetreEcran centres on a FixedScreen and keeps half-twip fractions. CentrerSurFenetre
 * adds the container's own Left and Top, while CentrerDansConteneur centres across only and adds
 * nothing. EnfoncerBouton and RelacherBouton share a PressedLookState that remembers the pressed
 * control, so a release puts that control back, whichever control reports it.
 */
#include "platform/Placing.h"
#include "platform/PressedLook.h"
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include "platform/Label.h"

#include <QWidget>

using namespace tissage;

namespace {

TEST(Placing, CentresOnTheScreenWithFractionsKept) {
    const FixedScreen screen(1024, 768); // 15360 x 11520 twips
    struct Case {
        double width, height, left, top;
    };
    // (15360 − 10140) / 2 = 2610 and (11520 − 6120) / 2 = 2700; (15360 − 8205) / 2 = 3577.5 keeps
    // its half. A window larger than the screen gets a negative position, with no clamping.
    const Case cases[] = {{10140, 6120, 2610, 2700}, {8205, 2790, 3577.5, 4365}, {20000, 12000, -2320, -240}};
    for (const auto& c : cases) {
        Surface s;
        s.move(1, 2, c.width, c.height);
        CentrerFenetreEcran(s, screen);
        EXPECT_EQ(s.Left(), c.left) << c.width;
        EXPECT_EQ(s.Top(), c.top) << c.width;
    }
}

TEST(Placing, CentresOverAnotherCountingItsPosition) {
    Surface container;
    container.move(90, 30, 1000, 600);
    Surface control;
    control.move(0, 0, 200, 100);
    CentrerSurFenetre(control, container);
    // Centred, then displaced by the container's own place.
    EXPECT_EQ(control.Left(), 490);
    EXPECT_EQ(control.Top(), 280);
}

TEST(Placing, CentresAcrossTheContainerOnly) {
    Surface container;
    container.move(500, 500, 9000, 4000);
    Surface panel;
    panel.move(10, 1110, 6205, 915);
    CentrerDansConteneur(panel, container);
    // (9000 − 6205) / 2 = 1397.5, with the container's Left of 500 not added, and Top left at
    // 1110.
    EXPECT_EQ(panel.Left(), 1397.5);
    EXPECT_EQ(panel.Top(), 1110);
}

TEST(PressedLook, PressAndReleaseOnTheSameButton) {
    PressedLookState state;
    Surface button;
    button.move(1000, 2000, 465, 435);
    EnfoncerBouton(state, button);
    EXPECT_TRUE(state.BoutonEnfonce());
    // A press moves the control 15 twips, one pixel, right and down.
    EXPECT_EQ(button.Left(), 1015);
    EXPECT_EQ(button.Top(), 2015);
    EnfoncerBouton(state, button); // while down: never further
    EXPECT_EQ(button.Left(), 1015);
    RelacherBouton(state, button);
    RelacherBouton(state, button); // while up: nothing
    EXPECT_FALSE(state.BoutonEnfonce());
    EXPECT_EQ(button.Left(), 1000);
    EXPECT_EQ(button.Top(), 2000);
}

TEST(PressedLook, ReleaseReportedByAnotherControlPutsThePressedOneBack) {
    PressedLookState state;
    Surface first, second;
    first.move(100, 100, 465, 435);
    second.move(700, 100, 465, 435);
    EnfoncerBouton(state, first);
    RelacherBouton(state, second);
    EXPECT_EQ(first.Left(), 100);
    EXPECT_EQ(first.Top(), 100);
    EXPECT_EQ(second.Left(), 700);
    EXPECT_EQ(second.Top(), 100);
    EXPECT_FALSE(state.BoutonEnfonce());
    // The next pair works as usual.
    EnfoncerBouton(state, second);
    RelacherBouton(state, second);
    EXPECT_EQ(second.Left(), 700);
}

TEST(PressedLook, AControlGoneWhileDownIsForgotten) {
    PressedLookState state;
    QWidget window;
    Surface other;
    {
        Label button(&window);
        button.move(100, 100, 465, 435);
        EnfoncerBouton(state, button);
    }
    // The label was destroyed while down, so the release must neither touch it nor move the
    // control that reported the release.
    RelacherBouton(state, other);
    EXPECT_FALSE(state.BoutonEnfonce());
    EXPECT_EQ(other.Left(), 0);
}

} // namespace
