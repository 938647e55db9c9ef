#pragma once
// The pointer over the whole program (the screen's pointer): 0 default, 99 custom with its
// picture, in force over every window until set back to 0.

#include <QPixmap>
#include <QPoint>

namespace tissage {

class ProgramPointer {
public:
    ProgramPointer() = default;
    ProgramPointer(const ProgramPointer&) = delete;
    ProgramPointer& operator=(const ProgramPointer&) = delete;
    ~ProgramPointer();

    int MousePointer() const { return pointer_; }
    void setMousePointer(int pointer);
    void setMouseIcon(const QPixmap& icon, QPoint hotSpot = {});

private:
    void apply();

    int pointer_ = 0;
    QPixmap icon_;
    QPoint hotSpot_;
    bool overriding_ = false;
};

} // namespace tissage
