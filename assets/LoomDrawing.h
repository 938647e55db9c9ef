#pragma once
// A floor loom seen from the front, drawn into any rectangle: the loom picture of the
// main window, the wait window's plate, the about picture and the program icon use it.

#include <QRectF>

class QPainter;

namespace tissage::assets {

void drawLoom(QPainter& painter, const QRectF& area);

} // namespace tissage::assets
