#pragma once
// Small painting pieces the picture drawers share.

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

namespace tissage::assets {

// Top to bottom between the two heights, the same along every row.
inline QLinearGradient vertical(qreal from, qreal to, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(0, from, 0, to);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// The polygon through the corners in order, closed back to the first.
inline QPainterPath closedPath(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& corner : corners) {
        if (first)
            path.moveTo(corner);
        else
            path.lineTo(corner);
        first = false;
    }
    path.closeSubpath();
    return path;
}

} // namespace tissage::assets
