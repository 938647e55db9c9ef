#pragma once
// The retained drawing surface of a picture box or a window: its geometry in twips, its
// coordinate unit, and a picture kept in memory that every drawing goes into, shown or not.
// The widget that shows it listens through SurfaceObserver. Plain class: painters and tests
// draw on it without any widget.
//
// Rules every painter relies on:
// - A position in twips is the pixel floor(v / twips per pixel); a size in twips is
//   rounded to whole pixels, a half going to the even neighbour.
// - A point of pen width w covers the w x w square from (x - floor(w/2), y - floor(w/2)).
// - Lines include both end points; boxes include both corners, given in either order;
//   a filled box is filled in the line colour. PSet uses the pen width too.
// - Text is antialiased in grey levels and fully hinted: the heart of each stroke is
//   ForeColor, its edges a blend of ForeColor and what lies under them.
// - What falls outside the surface is clipped without a word.

#include "platform/Colour.h"
#include "platform/Placement.h"
#include "platform/ScreenMetrics.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace tissage {

// Coordinate units of ScaleMode.
constexpr int ScaleTwips = 1;
constexpr int ScalePixels = 3;

enum class LineKind { Line, Box, FilledBox };

// Returned by Pixel for a point outside the surface.
constexpr Colour NoPixel = 0xFFFFFFFFu;

class SurfaceObserver {
public:
    virtual ~SurfaceObserver() = default;
    // Pixels of the retained picture changed (already clipped to it).
    virtual void surfaceDrawn(const QRect& pixels) = 0;
    // Left, Top, Width, Height or the border changed: move or resize the widget.
    virtual void surfaceGeometryChanged() = 0;
    // Show the drawings now, also inside a long handler.
    virtual void surfaceRefreshRequested() = 0;
};

class Surface : public Placement {
public:
    explicit Surface(const ScreenMetrics& screen = standardScreen());
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void setObserver(SurfaceObserver* observer) { observer_ = observer; }
    const ScreenMetrics& screen() const { return *screen_; }

    // Geometry: twips, fractions kept; a value set reads back unchanged. A negative size or
    // a value beyond any screen throws PlatformError 380.
    double Left() const override { return left_; }
    double Top() const override { return top_; }
    double Width() const override { return width_; }
    double Height() const override { return height_; }
    void setLeft(double twips) override;
    void setTop(double twips) override;
    void setWidth(double twips) override;
    void setHeight(double twips) override;
    void move(double left, double top);
    void move(double left, double top, double width, double height);

    // The same geometry in whole pixels (positions floored, sizes rounded half to even).
    int pixelLeft() const;
    int pixelTop() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Size of the drawing area in pixels: the outer size less the border.
    int innerPixelWidth() const;
    int innerPixelHeight() const;

    // ScaleTwips (1, at start) or ScalePixels (3); other values throw PlatformError 380.
    // CurrentX/CurrentY keep their place on the surface across a change.
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    // Drawing area in the current unit.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // Kept for callers that set it; drawings are always retained.
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }

    // 0 none, 1 fixed single (a 2-pixel sunken frame that the drawing area excludes).
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // With AutoSize on, the surface takes its picture's size whenever a picture is set.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    // The background picture from (0,0); a null image is the empty picture. Setting it
    // repaints the surface as BackColor with the picture over it; earlier drawings go.
    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& picture);

    // Fills the surface, erasing every earlier drawing; the picture, if any, stays on top.
    // At start the classic face grey RGB(212,208,200).
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour colour);
    void Cls();

    Colour ForeColor() const { return foreColor_; }
    void setForeColor(Colour colour) { foreColor_ = colour; }

    // Pen width in pixels, at least 1.
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels);

    // Positions are in the current unit; a position beyond any screen throws PlatformError 6.
    void Line(double x1, double y1, double x2, double y2, LineKind kind = LineKind::Line);
    void Line(double x1, double y1, double x2, double y2, Colour colour, LineKind kind = LineKind::Line);
    void PSet(double x, double y);
    void PSet(double x, double y, Colour colour);

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double v) { currentX_ = v; }
    void setCurrentY(double v) { currentY_ = v; }

    // "Arial" is drawn with a metric-compatible face (see FontSubstitutes.h).
    QString FontName() const { return fontName_; }
    void setFontName(const QString& name) { fontName_ = name; }
    double FontSize() const { return fontSize_; }
    void setFontSize(double points) { fontSize_ = points; }
    bool FontBold() const { return fontBold_; }
    void setFontBold(bool bold) { fontBold_ = bold; }

    // Text at (CurrentX, CurrentY) in ForeColor, background left alone; afterwards CurrentX
    // goes back to 0 and CurrentY one line down, as a printed line ends.
    void Print(const QString& text);
    // Size of a text in the current font, in the current unit.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // The whole picture at its own size, top-left corner at (x, y) in the current unit.
    void PaintPicture(const QImage& picture, double x, double y);

    // Ask the widget to show the drawings now.
    void Refresh();

    // Read-back, in pixels of the drawing area; NoPixel outside it.
    Colour Pixel(int x, int y) const;
    // The retained picture (drawing area size, RGB32), for widgets and outlines.
    const QImage& image() const { return image_; }

    // Converters of the current unit to pixels of the drawing area.
    int toPixelX(double v) const;
    int toPixelY(double v) const;

private:
    // Twips per pixel of the current unit: 1 when it is the pixel.
    double unitX() const;
    double unitY() const;
    QFont currentFont() const;
    void fitToPicture();
    void resizeImage();
    void repaintBackground();
    // The pixels a pen of DrawWidth covers going from one point to another along a row,
    // a column, or as the box with those corners.
    QRect penFootprint(int x1, int y1, int x2, int y2) const;
    void fillArea(const QRect& area, QRgb colour, QRect& touched);
    void drawSegment(int x1, int y1, int x2, int y2, QRgb colour, QRect& touched);
    void drawLine(double x1, double y1, double x2, double y2, Colour colour, LineKind kind);
    void notifyDrawn(const QRect& pixels);
    void notifyGeometry();

    const ScreenMetrics* screen_;
    SurfaceObserver* observer_ = nullptr;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    int scaleMode_ = ScaleTwips;
    bool autoRedraw_ = false;
    int borderStyle_ = 0;
    bool autoSize_ = false;
    QImage picture_;
    Colour backColor_ = RGB(212, 208, 200);
    Colour foreColor_ = RGB(0, 0, 0);
    int drawWidth_ = 1;
    double currentX_ = 0;
    double currentY_ = 0;
    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 8;
    bool fontBold_ = false;
    QImage image_;
};

} // namespace tissage
