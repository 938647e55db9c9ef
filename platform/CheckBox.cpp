/*
 * Wraps a Qt check box so that its state reads and writes as 0, 1 or 2. Every state change,
 * including one made by setValue, runs the Click handler.
 */
#include "platform/CheckBox.h"

#include "platform/ControlLook.h"
#include "platform/FontSubstitutes.h"

namespace tissage {

CheckBox::CheckBox(QWidget* parent) : Control<QCheckBox>(parent) {
    setTristate(false);
    connect(this, &QCheckBox::stateChanged, this, [this](int) { runHandler(this, Click); });
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::setValue(int value) {
    // Any other value throws instead of being clamped.
    if (value < 0 || value > 2)
        throw PlatformError(PlatformErrorNumber::InvalidPropertyValue, "Invalid property value");
    // The box must be tristate before it can show grey, and it stays tristate afterwards, so later
    // clicks by the weaver also pass through grey.
    if (value == 2)
        setTristate(true);
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::setFont(const QString& name, double points, bool bold, bool italic) {
    QCheckBox::setFont(makeFont(name, points, bold, italic));
}

void CheckBox::setBackColor(Colour colour) {
    setPaletteColour(*this, QPalette::Window, colour);
    setAutoFillBackground(true);
}

void CheckBox::setForeColor(Colour colour) { setPaletteColour(*this, QPalette::WindowText, colour); }

} // namespace tissage
