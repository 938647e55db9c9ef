#pragma once
// A list whose text can also be typed (or, with editable off, a drop-down list only).
// Click runs when an item is chosen, by the weaver or by setting ListIndex; Change when the
// typed text changes. The drop-down is as wide as its longest item, however narrow the field,
// and a text longer than the field shows from its start once chosen or set.

#include "platform/Colour.h"
#include "platform/Control.h"

#include <QComboBox>

namespace tissage {

class ComboBox : public Control<QComboBox> {
public:
    explicit ComboBox(QWidget* parent, bool editable = true);

    void AddItem(const QString& item);
    void Clear();
    int ListCount() const { return count(); }
    // Empty text outside 0 .. ListCount - 1.
    QString List(int index) const;
    // -1 when no item is chosen (the typed text matches none).
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);

    QString Text() const { return currentText(); }
    void setText(const QString& text);

    void setFont(const QString& name, double points, bool bold, bool italic = false);

    std::function<void()> Change;

    void showPopup() override;

protected:
    bool clicksOnRelease() const override { return false; }

private:
    void showTextFromItsStart();
};

} // namespace tissage
