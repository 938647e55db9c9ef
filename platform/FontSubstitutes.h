#pragma once
// The fonts the windows name, and the faces drawn in their place on Linux.
//   "Arial"         -> "Liberation Sans": metric-compatible, so captions measure the same.
//   "MS Sans Serif" -> "Liberation Sans": the old bitmap face has no free twin; at 8 to 13.5
//                      points Liberation Sans keeps the same width and height to a pixel or so.
//   "Enterprise"    -> "Liberation Sans Narrow": a condensed face keeps the bold pick number
//                      and the version label inside the small boxes laid out for it.
// Any other name is passed on as it stands. The faces come with fonts-liberation.

#include <QFont>
#include <QString>

namespace tissage {

QString resolveFontFamily(const QString& name);

// A font of the named face at a size in points.
QFont makeFont(const QString& name, double points, bool bold, bool italic = false);

} // namespace tissage
