#pragma once
// Opening a web page or a new e-mail ("mailto:...?Subject=...") with the desktop's programs.

#include <QString>

namespace tissage {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the desktop took the request; nobody has to look.
    virtual bool open(const QString& target) = 0;
};

class QtLinkOpener final : public LinkOpener {
public:
    bool open(const QString& target) override;
};

} // namespace tissage
