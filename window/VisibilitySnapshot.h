#pragma once
// The visibility of a set of widgets, taken once and given back exactly: what was shown is
// shown again and what was hidden stays hidden. Widgets that are gone by then are skipped.

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tissage {

class VisibilitySnapshot {
public:
    void add(QWidget* widget) {
        if (widget)
            widgets_.emplace_back(widget, !widget->isHidden());
    }
    void add(std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets)
            add(w);
    }
    void restore() const {
        for (const auto& [widget, shown] : widgets_)
            if (widget)
                widget->setVisible(shown);
    }

private:
    std::vector<std::pair<QPointer<QWidget>, bool>> widgets_;
};

} // namespace tissage
