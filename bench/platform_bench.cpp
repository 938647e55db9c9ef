// Tracing the outline of the main window's backdrop: an 807 x 638 picture, read once per
// pixel, as the start-up does while the wait window shows its percentage; beside it, Qt's own
// region of the same pixels. The counter "rectangles" says how compact each region is.
#include "assets/WindowPictures.h"
#include "bench/OffscreenBenchMain.h"
#include "platform/Outline.h"
#include "platform/Surface.h"

#include <benchmark/benchmark.h>

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

using namespace tissage;

namespace {

// A backdrop like the program's, with key-coloured openings besides, so that rows split into
// several strips: key blue around a plate with rounded corners and a notch in its top edge.
QImage backdropWithOpenings() {
    QImage picture(807, 638, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(6, 10, 790, 620), 40, 40);
    painter.fillPath(plate, QColor(150, 140, 120));
    painter.fillRect(QRect(300, 10, 200, 24), QColor(0, 0, 255));
    for (int i = 0; i < 6; ++i)
        painter.fillRect(QRect(60 + i * 120, 300 + (i % 2) * 80, 40, 120), QColor(0, 0, 255));
    return picture;
}

// The argument "program": 0 the backdrop with openings, 1 the program's own.
QImage backdrop(std::int64_t program) {
    return program == 0 ? backdropWithOpenings() : assets::drawMainBackdrop();
}

class CountingProgress : public OutlineProgress {
public:
    explicit CountingProgress(bool showing) : showing_(showing) {}
    void setRemark(const QString&) override {}
    bool isShowing() const override { return showing_; }
    void setPercentText(const QString& text) override { benchmark::DoNotOptimize(text.size()); }

private:
    bool showing_;
};

void traceBackdrop(benchmark::State& state) {
    Surface box;
    box.setAutoSize(true);
    box.setPicture(backdrop(state.range(1)));
    box.setScaleMode(ScalePixels);
    CountingProgress progress(state.range(0) != 0);
    int rectangles = 0;
    for (auto _ : state) {
        QRegion region = CreerRegionDepuisImage(box, progress);
        rectangles = region.rectCount();
        benchmark::DoNotOptimize(rectangles);
    }
    state.SetItemsProcessed(state.iterations() * 807 * 638);
    state.counters["rectangles"] = rectangles;
}
// First argument: 0 the wait window hidden; 1 the percentage written on every row.
BENCHMARK(traceBackdrop)
    ->ArgNames({"percent", "program"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The baseline: Qt's own region of the same outline, from a bitmap of the pixels that are not
// the key colour (the last column left out, as the tracing does).
void qtMaskRegionOfBackdrop(benchmark::State& state) {
    const QImage picture = backdrop(state.range(0));
    QImage mask(picture.size(), QImage::Format_MonoLSB);
    mask.setColor(0, qRgb(255, 255, 255)); // color0: outside
    mask.setColor(1, qRgb(0, 0, 0));       // color1: inside
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            mask.setPixel(x, y,
                          x != picture.width() - 1 && picture.pixel(x, y) != picture.pixel(0, 0) ? 1 : 0);
    int rectangles = 0;
    for (auto _ : state) {
        QRegion region(QBitmap::fromImage(mask));
        rectangles = region.rectCount();
        benchmark::DoNotOptimize(rectangles);
    }
    state.SetItemsProcessed(state.iterations() * 807 * 638);
    state.counters["rectangles"] = rectangles;
}
BENCHMARK(qtMaskRegionOfBackdrop)->ArgName("program")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks<QGuiApplication>(argc, argv); }
