#pragma once
// The pictures built into the program: bitmap resources by number and the named
// pictures of the picture holder. The artwork fills a registry at start-up; tests fill
// one with solid-colour fakes. Owned by the application and handed to what needs it.

#include <QHash>
#include <QImage>
#include <QString>

namespace tissage {

class PictureRegistry {
public:
    void addResource(int number, const QImage& picture) { resources_.insert(number, picture); }
    void addNamed(const QString& name, const QImage& picture) { named_.insert(name, picture); }

    // A null image when nothing is registered under that number or name.
    QImage resource(int number) const { return resources_.value(number); }
    QImage named(const QString& name) const { return named_.value(name); }

    bool hasResource(int number) const { return resources_.contains(number); }
    bool hasNamed(const QString& name) const { return named_.contains(name); }

private:
    QHash<int, QImage> resources_;
    QHash<QString, QImage> named_;
};

} // namespace tissage
