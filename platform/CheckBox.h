#pragma once
// A check box. Value 0 unticked, 1 ticked, 2 greyed. Click runs whenever the value changes,
// by the weaver or by code, as the program's handlers expect.

#include "platform/Colour.h"
#include "platform/Control.h"

#include <QCheckBox>

namespace tissage {

class CheckBox : public Control<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent);

    int Value() const;
    void setValue(int value);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void setFont(const QString& name, double points, bool bold, bool italic = false);
    void setBackColor(Colour colour);
    void setForeColor(Colour colour);

protected:
    bool clicksOnRelease() const override { return false; }
};

} // namespace tissage
