#include "platform/Surface.h"

#include "platform/FontSubstitutes.h"
#include "platform/PlatformError.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tissage {

namespace {

// Far beyond any screen in twips or pixels; keeps every pixel computation inside int.
constexpr double Limit = 1.0e8;

int borderPixels(int style) { return style == 0 ? 0 : 2; }

double checkedSize(double twips) { return checkedTwips(twips, true); }

// Fills the image with the colour outside a rectangle of it, which what follows covers. A
// window-sized picture is two megabytes: filling it under a picture or the drawings that
// are drawn over it at once only cost the start-up its time.
void fillOutside(QImage& image, const QRect& covered, QRgb colour) {
    const QRect kept = covered.intersected(image.rect());
    if (kept.isEmpty()) {
        image.fill(colour);
        return;
    }
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        if (row < kept.top() || row > kept.bottom()) {
            std::fill(line, line + image.width(), colour);
        } else {
            std::fill(line, line + kept.left(), colour);
            std::fill(line + kept.right() + 1, line + image.width(), colour);
        }
    }
}

double checkedPosition(double v) {
    if (!std::isfinite(v) || std::fabs(v) > Limit)
        throw PlatformError(PlatformErrorNumber::Overflow, "Overflow");
    return v;
}

} // namespace

Surface::Surface(const ScreenMetrics& screen) : screen_(&screen) { resizeImage(); }

void Surface::setLeft(double twips) {
    left_ = checkedPosition(twips);
    notifyGeometry();
}

void Surface::setTop(double twips) {
    top_ = checkedPosition(twips);
    notifyGeometry();
}

void Surface::setWidth(double twips) {
    width_ = checkedSize(twips);
    resizeImage();
    notifyGeometry();
}

void Surface::setHeight(double twips) {
    height_ = checkedSize(twips);
    resizeImage();
    notifyGeometry();
}

void Surface::move(double left, double top) {
    left_ = checkedPosition(left);
    top_ = checkedPosition(top);
    notifyGeometry();
}

void Surface::move(double left, double top, double width, double height) {
    left_ = checkedPosition(left);
    top_ = checkedPosition(top);
    width_ = checkedSize(width);
    height_ = checkedSize(height);
    resizeImage();
    notifyGeometry();
}

int Surface::pixelLeft() const { return pixelOfPosition(left_, screen_->TwipsPerPixelX()); }
int Surface::pixelTop() const { return pixelOfPosition(top_, screen_->TwipsPerPixelY()); }
int Surface::pixelWidth() const { return pixelsOfSize(width_, screen_->TwipsPerPixelX()); }
int Surface::pixelHeight() const { return pixelsOfSize(height_, screen_->TwipsPerPixelY()); }

int Surface::innerPixelWidth() const { return std::max(0, pixelWidth() - 2 * borderPixels(borderStyle_)); }
int Surface::innerPixelHeight() const { return std::max(0, pixelHeight() - 2 * borderPixels(borderStyle_)); }

void Surface::setScaleMode(int mode) {
    if (mode != ScaleTwips && mode != ScalePixels)
        throw PlatformError(PlatformErrorNumber::InvalidPropertyValue, "Invalid property value");
    if (mode == scaleMode_)
        return;
    const double tx = screen_->TwipsPerPixelX();
    const double ty = screen_->TwipsPerPixelY();
    if (mode == ScalePixels) {
        currentX_ /= tx;
        currentY_ /= ty;
    } else {
        currentX_ *= tx;
        currentY_ *= ty;
    }
    scaleMode_ = mode;
}

double Surface::ScaleWidth() const {
    if (scaleMode_ == ScalePixels)
        return innerPixelWidth();
    return std::max(0.0, width_ - 2.0 * borderPixels(borderStyle_) * screen_->TwipsPerPixelX());
}

double Surface::ScaleHeight() const {
    if (scaleMode_ == ScalePixels)
        return innerPixelHeight();
    return std::max(0.0, height_ - 2.0 * borderPixels(borderStyle_) * screen_->TwipsPerPixelY());
}

void Surface::setBorderStyle(int style) {
    if (style != 0 && style != 1)
        throw PlatformError(PlatformErrorNumber::InvalidPropertyValue, "Invalid property value");
    borderStyle_ = style;
    // A box sized to its picture stays so: the border comes on top of the picture's size.
    if (autoSize_ && !picture_.isNull())
        fitToPicture();
    resizeImage();
    notifyGeometry();
}

void Surface::fitToPicture() {
    const int border = 2 * borderPixels(borderStyle_);
    width_ = (picture_.width() + border) * static_cast<double>(screen_->TwipsPerPixelX());
    height_ = (picture_.height() + border) * static_cast<double>(screen_->TwipsPerPixelY());
}

void Surface::setAutoSize(bool on) {
    autoSize_ = on;
    if (on && !picture_.isNull()) {
        setPicture(picture_);
    }
}

void Surface::setPicture(const QImage& picture) {
    picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    if (autoSize_ && !picture_.isNull()) {
        fitToPicture();
        resizeImage();
        notifyGeometry();
    }
    repaintBackground();
}

void Surface::setBackColor(Colour colour) {
    backColor_ = colour;
    repaintBackground();
}

void Surface::Cls() {
    repaintBackground();
    currentX_ = 0;
    currentY_ = 0;
}

void Surface::setDrawWidth(int pixels) {
    if (pixels < 1 || pixels > 32767)
        throw PlatformError(PlatformErrorNumber::InvalidPropertyValue, "Invalid property value");
    drawWidth_ = pixels;
}

double Surface::unitX() const { return scaleMode_ == ScalePixels ? 1.0 : screen_->TwipsPerPixelX(); }
double Surface::unitY() const { return scaleMode_ == ScalePixels ? 1.0 : screen_->TwipsPerPixelY(); }

int Surface::toPixelX(double v) const {
    checkedPosition(v);
    return pixelOfPosition(v, unitX());
}

int Surface::toPixelY(double v) const {
    checkedPosition(v);
    return pixelOfPosition(v, unitY());
}

void Surface::Line(double x1, double y1, double x2, double y2, LineKind kind) {
    drawLine(x1, y1, x2, y2, foreColor_, kind);
}

void Surface::Line(double x1, double y1, double x2, double y2, Colour colour, LineKind kind) {
    drawLine(x1, y1, x2, y2, colour, kind);
}

void Surface::PSet(double x, double y) { PSet(x, y, foreColor_); }

void Surface::PSet(double x, double y, Colour colour) {
    QRect touched;
    const int px = toPixelX(x), py = toPixelY(y);
    fillArea(penFootprint(px, py, px, py), toQRgb(colour), touched);
    notifyDrawn(touched);
}

void Surface::drawLine(double x1, double y1, double x2, double y2, Colour colour, LineKind kind) {
    const int px1 = toPixelX(x1), py1 = toPixelY(y1), px2 = toPixelX(x2), py2 = toPixelY(y2);
    const QRgb rgb = toQRgb(colour);
    QRect touched;
    switch (kind) {
    case LineKind::Line:
        drawSegment(px1, py1, px2, py2, rgb, touched);
        break;
    case LineKind::Box:
        drawSegment(px1, py1, px2, py1, rgb, touched);
        drawSegment(px1, py2, px2, py2, rgb, touched);
        drawSegment(px1, py1, px1, py2, rgb, touched);
        drawSegment(px2, py1, px2, py2, rgb, touched);
        break;
    case LineKind::FilledBox:
        fillArea(penFootprint(px1, py1, px2, py2), rgb, touched);
        break;
    }
    notifyDrawn(touched);
}

QRect Surface::penFootprint(int x1, int y1, int x2, int y2) const {
    const int half = drawWidth_ / 2;
    return {QPoint(std::min(x1, x2) - half, std::min(y1, y2) - half),
            QPoint(std::max(x1, x2) - half + drawWidth_ - 1, std::max(y1, y2) - half + drawWidth_ - 1)};
}

void Surface::fillArea(const QRect& area, QRgb colour, QRect& touched) {
    const QRect clipped = area.intersected(image_.rect());
    if (clipped.isEmpty())
        return;
    for (int row = clipped.top(); row <= clipped.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        std::fill(line + clipped.left(), line + clipped.right() + 1, colour);
    }
    touched |= clipped;
}

void Surface::drawSegment(int x1, int y1, int x2, int y2, QRgb colour, QRect& touched) {
    const QRect footprint = penFootprint(x1, y1, x2, y2);
    // Straight runs: the footprints of all points make one rectangle.
    if (x1 == x2 || y1 == y2) {
        fillArea(footprint, colour, touched);
        return;
    }
    // Skip a slanted line whose footprint misses the surface.
    if (!footprint.intersects(image_.rect()))
        return;
    // Bresenham, both ends included.
    long long dx = std::llabs(static_cast<long long>(x2) - x1);
    long long dy = -std::llabs(static_cast<long long>(y2) - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    long long err = dx + dy;
    int x = x1, y = y1;
    for (;;) {
        fillArea(penFootprint(x, y, x, y), colour, touched);
        if (x == x2 && y == y2)
            break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Captions are bold at 8 and 10 points, 11 and 13 pixels high, their letters a pixel or less
// apart. As bare black-and-white bitmaps the letters ran together ("fra" of "Rafraîchir" one
// blot, the dot of "ti" merged into the t); grey edges keep them apart. Full hinting starts
// each letter on a whole pixel, so a gap between two letters is a light column rather than
// fractions of one shared out; it is asked for here so that the desktop's own hinting setting
// (light, on most) does not change the captions. No coloured subpixel edges: the surface is a
// picture, not a screen whose pixel layout is known.
QFont Surface::currentFont() const {
    QFont font = makeFont(fontName_, fontSize_, fontBold_);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void Surface::Print(const QString& text) {
    const QFont font = currentFont();
    const QFontMetricsF metrics(font, &image_);
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    QRect touched;
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(font);
        painter.setPen(toQColor(foreColor_));
        for (const QString& line : lines) {
            const int px = toPixelX(currentX_);
            const int py = toPixelY(currentY_);
            painter.drawText(QPointF(px, py + metrics.ascent()), line);
            touched |= QRect(px, py, static_cast<int>(std::ceil(metrics.horizontalAdvance(line))) + 2,
                             static_cast<int>(std::ceil(metrics.height())) + 1);
            currentX_ = 0;
            currentY_ += metrics.height() * unitY();
        }
    }
    notifyDrawn(touched.intersected(image_.rect()));
}

double Surface::TextWidth(const QString& text) const {
    const QFontMetricsF metrics(currentFont(), &image_);
    return metrics.horizontalAdvance(text) * unitX();
}

double Surface::TextHeight(const QString& text) const {
    const QFontMetricsF metrics(currentFont(), &image_);
    const auto lines = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return metrics.height() * static_cast<double>(lines) * unitY();
}

void Surface::PaintPicture(const QImage& picture, double x, double y) {
    if (picture.isNull())
        throw PlatformError(PlatformErrorNumber::InvalidPicture, "Invalid picture");
    const int px = toPixelX(x), py = toPixelY(y);
    {
        QPainter painter(&image_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(px, py), picture.convertToFormat(QImage::Format_RGB32));
    }
    notifyDrawn(QRect(px, py, picture.width(), picture.height()).intersected(image_.rect()));
}

void Surface::Refresh() {
    if (observer_)
        observer_->surfaceRefreshRequested();
}

Colour Surface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return NoPixel;
    return fromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Surface::resizeImage() {
    const int w = innerPixelWidth(), h = innerPixelHeight();
    if (!image_.isNull() && image_.width() == w && image_.height() == h)
        return;
    QImage grown(w, h, QImage::Format_RGB32);
    // Text sizes in points follow the screen: 1440 twips to the inch.
    const double dpi = 1440.0 / screen_->TwipsPerPixelY();
    grown.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    grown.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    // The old drawings keep their place; the new area is the back colour under the picture.
    const QRect kept = image_.isNull() ? QRect() : image_.rect().intersected(grown.rect());
    fillOutside(grown, kept, toQRgb(backColor_));
    if (w > 0 && h > 0) {
        QPainter painter(&grown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (!picture_.isNull()) {
            painter.setClipRegion(QRegion(grown.rect()).subtracted(kept));
            painter.drawImage(QPoint(0, 0), picture_);
            painter.setClipping(false);
        }
        if (!image_.isNull())
            painter.drawImage(QPoint(0, 0), image_);
    }
    image_ = grown;
}

void Surface::repaintBackground() {
    // The picture covers its own rectangle whole (it is opaque): the back colour goes around it.
    // A picture with a pixel ratio of its own is drawn scaled, over what it covers then.
    const bool coversItsPixels = !picture_.isNull() && picture_.devicePixelRatio() == 1.0;
    fillOutside(image_, coversItsPixels ? picture_.rect() : QRect(), toQRgb(backColor_));
    if (!picture_.isNull() && !image_.isNull()) {
        QPainter painter(&image_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), picture_);
    }
    notifyDrawn(image_.rect());
}

void Surface::notifyDrawn(const QRect& pixels) {
    if (observer_ && !pixels.isEmpty())
        observer_->surfaceDrawn(pixels);
}

void Surface::notifyGeometry() {
    if (observer_)
        observer_->surfaceGeometryChanged();
}

} // namespace tissage
