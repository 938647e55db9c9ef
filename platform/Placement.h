#pragma once
// Anything with a position and an outer size in twips: windows, picture boxes, labels,
// images, ... The placement procedures and the pressed look work on this alone.

namespace tissage {

class Placement {
public:
    virtual ~Placement() = default;
    // Twips, fractions kept; a position is in the container's coordinates (the screen's for
    // a window).
    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void setLeft(double twips) = 0;
    virtual void setTop(double twips) = 0;
    virtual void setWidth(double twips) = 0;
    virtual void setHeight(double twips) = 0;
};

} // namespace tissage
