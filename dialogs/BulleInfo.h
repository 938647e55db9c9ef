#pragma once
// A help bubble: a small window cut to the outline of its ellipse picture, with six centred
// lines of help text. The four bubbles are this one window with four layouts; the main window
// fills the lines, shows it and places it, and unloads it with the others.

#include "dialogs/BubbleLayouts.h"
#include "dialogs/DialogServices.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"

#include <array>
#include <memory>

namespace tissage {

class BulleInfo : public Form {
public:
    BulleInfo(DialogServices& services, const BubbleLayout& layout);

    const BubbleLayout& layout() const { return layout_; }

    PictureBox PicTransparente;
    // LBlMessage(1) to LBlMessage(6); index 0 is not used.
    Label& LBlMessage(int index) { return *lignes_.at(static_cast<std::size_t>(index)); }

protected:
    void Form_Load() override;

private:
    DialogServices& services_;
    const BubbleLayout& layout_;
    std::array<std::unique_ptr<Label>, 7> lignes_;
};

} // namespace tissage
