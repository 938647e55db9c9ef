#pragma once
// The outline of a window traced from a picture: every pixel whose colour differs from the
// picture's top-left pixel (the key colour) belongs to the window, the rest lets the desktop
// show through. The picture's last column never belongs to it, and a key-coloured pixel ends a
// run, so the outline is a union of one-pixel-high strips. The tracing reports its progress to
// the wait window through OutlineProgress.

#include "platform/Surface.h"

#include <QImage>
#include <QRegion>
#include <QString>

namespace tissage {

class Form;
class PictureBox;

class OutlineProgress {
public:
    virtual ~OutlineProgress() = default;
    // "Ini. " into the wait window's remark; the wait window is loaded, hidden, when it is not.
    virtual void setRemark(const QString& text) = 0;
    // Whether the wait window is on the screen now.
    virtual bool isShowing() const = 0;
    // The percentage text (" 45 %") into the wait window, repainted at once.
    virtual void setPercentText(const QString& text) = 0;
};

// The row percentage y * 100 / (rows - 1), rounded half to even. A picture one row high has
// no second row to divide by: its only row is the last, 100.
int outlineRowPercent(int row, int rows);
// " 45 %": one leading blank, the number, " %".
QString percentText(int percent);

// The strips of the picture, built in one pass over its scan lines, rows with the same runs
// merged into one band as Qt's own regions are; an empty region when no pixel qualifies.
// Progress goes to the sink row by row, the percentage only while it shows and only on the
// rows where it changes: the label holds it in between.
QRegion CreerRegionDepuisImage(const QImage& picture, OutlineProgress& progress);
// The same, read from the box's own retained picture (never from a grab of the widget).
QRegion CreerRegionDepuisImage(const Surface& box, OutlineProgress& progress);

// Shapes a window to the picture of a box placed at its (0, 0): the box keeps its drawing
// (AutoRedraw), takes its picture's size, loses its border, is moved to (0, 0) and read in
// pixels; its unit is given back afterwards. An empty outline leaves the plain rectangle.
void shapeWindowToPicture(Form& window, PictureBox& box, OutlineProgress& progress);

} // namespace tissage
