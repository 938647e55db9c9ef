#pragma once
// The wait window: a small window cut to the outline of its picture that shows a status text
// and a percentage while the main window works inside one handler. Shown and hidden, never
// unloaded.

#include "dialogs/DialogServices.h"
#include "engine/WaitProgress.h"
#include "platform/Form.h"
#include "platform/FormSlot.h"
#include "platform/Label.h"
#include "platform/Outline.h"
#include "platform/PictureBox.h"

#include <string>

namespace tissage {

class Attente : public Form {
public:
    explicit Attente(DialogServices& services);

    PictureBox PicTransparente;
    Label Remarque;
    Label LblPourcent;

protected:
    void Form_Load() override;

private:
    DialogServices& services_;
};

// The wait window as the lift-plan parser and the outline tracer see it. Each use reaches
// the window's one instance, loading it (hidden) on the first.
class AttenteProgression : public WaitProgress, public OutlineProgress {
public:
    explicit AttenteProgression(FormSlot<Attente>& fenetre) : fenetre_(fenetre) {}
    void show() override;
    void hide() override;
    bool isVisible() const override;
    void setPercentText(const std::string& text) override;

    void setRemark(const QString& text) override;
    bool isShowing() const override { return isVisible(); }
    void setPercentText(const QString& text) override;

private:
    FormSlot<Attente>& fenetre_;
};

} // namespace tissage
