/*
 * Keeps the program's pointer number and custom picture, and after each change brings Qt's
 * application-wide override cursor in line: set while the number is custom with a non-null
 * picture, removed otherwise, and restored in the destructor.
 */
#include "platform/ProgramPointer.h"

#include "platform/ControlSupport.h"

#include <QCursor>
#include <QGuiApplication>

namespace tissage {

ProgramPointer::~ProgramPointer() {
    if (overriding_)
        QGuiApplication::restoreOverrideCursor();
}

void ProgramPointer::setMousePointer(int pointer) {
    pointer_ = pointer;
    apply();
}

void ProgramPointer::setMouseIcon(const QPixmap& icon, QPoint hotSpot) {
    icon_ = icon;
    hotSpot_ = hotSpot;
    apply();
}

void ProgramPointer::apply() {
    // A custom number with a null icon counts as the default: the override is removed.
    const bool custom = pointer_ == PointerCustom && !icon_.isNull();
    if (custom) {
        const QCursor cursor(icon_, hotSpot_.x(), hotSpot_.y());
        // One override at most: later changes replace it instead of stacking.
        if (overriding_)
            QGuiApplication::changeOverrideCursor(cursor);
        else
            QGuiApplication::setOverrideCursor(cursor);
        // Qt stacks override cursors, so this flag ensures exactly one restore for the one
        // override set.
        overriding_ = true;
    } else if (overriding_) {
        QGuiApplication::restoreOverrideCursor();
        overriding_ = false;
    }
}

} // namespace tissage
