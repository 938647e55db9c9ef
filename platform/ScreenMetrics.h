#pragma once
// The screen as the program measures it: twips per pixel across and down, and its size in
// twips. Injected everywhere a size in twips meets pixels, so tests run on fixed screens.

namespace tissage {

class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    // Single-precision, as the platform reported them.
    virtual float TwipsPerPixelX() const = 0;
    virtual float TwipsPerPixelY() const = 0;
    // The whole screen, in twips.
    virtual double Width() const = 0;
    virtual double Height() const = 0;
};

// A screen of a given size in pixels, 15 twips per pixel unless told otherwise.
class FixedScreen final : public ScreenMetrics {
public:
    explicit FixedScreen(int widthPixels = 1024, int heightPixels = 768, float twipsPerPixelX = 15.0f,
                         float twipsPerPixelY = 15.0f)
        : widthPixels_(widthPixels), heightPixels_(heightPixels), tppX_(twipsPerPixelX),
          tppY_(twipsPerPixelY) {}
    float TwipsPerPixelX() const override { return tppX_; }
    float TwipsPerPixelY() const override { return tppY_; }
    double Width() const override { return widthPixels_ * static_cast<double>(tppX_); }
    double Height() const override { return heightPixels_ * static_cast<double>(tppY_); }

private:
    int widthPixels_;
    int heightPixels_;
    float tppX_;
    float tppY_;
};

// The usual screen, 15 twips per pixel; shared and immutable, the default of every surface.
const ScreenMetrics& standardScreen();

} // namespace tissage
