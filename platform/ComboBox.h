#pragma once
// A list whose text can also be typed (or, with editable off, a drop-down list only).
// Click runs when an item is chosen, by the weaver or by setting ListIndex; Change when the
// typed text changes. The drop-down is as wide as its longest item, however narrow the field,
// and a text longer than the field shows from its start once chosen or set.
//
// The typing field of an editable list is made when the list first shows or takes a key:
// until then the list keeps its text itself. A hidden panel of lists (the configuration panel, filled and
// read at every start-up) then costs no field, no drop-down and no text layout before the weaver opens it.
// Until the field exists, Change runs when the text changes, not for the passing texts the field would have
// gone through (the first item added, then the kept text again).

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

    QString Text() const;
    void setText(const QString& text);

    void setFont(const QString& name, double points, bool bold, bool italic = false);

    std::function<void()> Change;

    void showPopup() override;

protected:
    bool clicksOnRelease() const override { return false; }
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showTextFromItsStart();
    // The field's text before the field exists.
    void keepText(const QString& text);
    void makeField();

    // Whether the list takes typing, with its field made or still to make.
    bool editable_;
    // The list's text while its field is still to make.
    QString keptText_;
};

} // namespace tissage
