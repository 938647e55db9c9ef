/*
 * Builds one help bubble from a BubbleLayout: the window takes the layout's name and design place,
 * shows the bubble picture and gets six centred labels at the layout's line rectangles. At load, a
 * hidden copy of the picture in PicTransparente is refreshed and handed to shapeWindowToPicture,
 * which reports to the wait window as it cuts the bubble.
 */
#include "dialogs/BulleInfo.h"

#include "assets/PictureNames.h"
#include "platform/Outline.h"

namespace tissage {

namespace {
const QString BubblePicture = QString::fromLatin1(pictures::BubblePicture);
}

// Only a reference to the layout is kept, so the layout must outlive the bubble.
BulleInfo::BulleInfo(DialogServices& services, const BubbleLayout& layout)
    : Form(services.screen, WindowKind::Bubble), PicTransparente(this), services_(services), layout_(layout) {
    setCaption(QString::fromLatin1(layout_.name.data(), static_cast<qsizetype>(layout_.name.size())));
    surface().move(layout_.designLeft, layout_.designTop, BubbleWidth, BubbleHeight);
    const QImage picture = services_.pictures.named(BubblePicture);
    surface().setPicture(picture);

    // Only its outline is read: it stays hidden.
    PicTransparente.surface().setPicture(picture);
    PicTransparente.move(0, 0, BubbleWidth, BubbleHeight);
    PicTransparente.hide();

    // Labels are stored at 1 to 6 so LBlMessage(index) matches the line number, while the layout's
    // lines are read from 0.
    for (int index = 1; index <= 6; ++index) {
        const TwipsRect& place = layout_.lines[static_cast<std::size_t>(index - 1)];
        auto ligne = std::make_unique<Label>(this);
        ligne->move(place.left, place.top, place.width, place.height);
        ligne->setBackStyle(0);
        ligne->setForeColor(RGB(0, 0, 0));
        ligne->setAlignment(TextAlignment::Centre);
        ligne->setFont(QStringLiteral("Arial"), 8.25, true);
        ligne->setCaption(QStringLiteral("LblMessage"));
        // Only the first line can size itself to its text, and only when the layout asks; its
        // wrapping is turned off first.
        if (index == 1 && layout_.firstLineSizesItself) {
            ligne->setWordWrap(false);
            ligne->setAutoSize(true);
        }
        lignes_[static_cast<std::size_t>(index)] = std::move(ligne);
    }
}

// Both pictures are refreshed before the outline is traced, so the hidden copy is drawn when it is
// read.
void BulleInfo::Form_Load() {
    surface().Refresh();
    PicTransparente.Refresh();
    shapeWindowToPicture(*this, PicTransparente, services_.progression);
}

} // namespace tissage
