#pragma once
// The drawings of the button icons, each into the given area (the whole picture), over
// a background already filled with the face's grey.

class QPainter;
class QRectF;

namespace tissage::assets::icons {

void quit(QPainter& p, const QRectF& area);
void open(QPainter& p, const QRectF& area);
void save(QPainter& p, const QRectF& area);
void resume(QPainter& p, const QRectF& area);
void tabby(QPainter& p, const QRectF& area);
void pattern(QPainter& p, const QRectF& area);
void patternWithTabby(QPainter& p, const QRectF& area);
void stepForward(QPainter& p, const QRectF& area);
void stepBackward(QPainter& p, const QRectF& area);
void directionForward(QPainter& p, const QRectF& area);
void directionReversed(QPainter& p, const QRectF& area);
void startingPick(QPainter& p, const QRectF& area);
void stop(QPainter& p, const QRectF& area);
void start(QPainter& p, const QRectF& area);
void helpBubbles(QPainter& p, const QRectF& area);
void minimise(QPainter& p, const QRectF& area);
void apply(QPainter& p, const QRectF& area);
void configure(QPainter& p, const QRectF& area);
void cancel(QPainter& p, const QRectF& area);
void refresh(QPainter& p, const QRectF& area);
void diagnostics(QPainter& p, const QRectF& area);
void selfTest(QPainter& p, const QRectF& area);

} // namespace tissage::assets::icons
