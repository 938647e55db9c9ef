#pragma once
// The pictures built into the program: bitmap resources by number and the named
// pictures of the picture holder. A picture is registered as it is (the program's come
// drawn by the build) or as how to draw it; a drawing runs at the picture's first look-up
// and is kept. Tests fill a registry with solid-colour fakes. Owned by the application and
// handed to what needs it; used on the event thread only.

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>

namespace tissage {

class PictureRegistry {
public:
    using Drawing = std::function<QImage()>;

    void addResource(int number, const QImage& picture) { resources_.insert(number, Entry{picture, {}}); }
    void addNamed(const QString& name, const QImage& picture) { named_.insert(name, Entry{picture, {}}); }
    // Registered now, drawn at the first look-up.
    void addResource(int number, Drawing draw) { resources_.insert(number, Entry{{}, std::move(draw)}); }
    void addNamed(const QString& name, Drawing draw) { named_.insert(name, Entry{{}, std::move(draw)}); }

    // A null image when nothing is registered under that number or name.
    QImage resource(int number) const { return pictureOf(resources_, number); }
    QImage named(const QString& name) const { return pictureOf(named_, name); }

    bool hasResource(int number) const { return resources_.contains(number); }
    bool hasNamed(const QString& name) const { return named_.contains(name); }

private:
    // A picture, or how to draw it until it is drawn.
    struct Entry {
        QImage picture;
        Drawing draw;
    };

    template <class Key> static QImage pictureOf(QHash<Key, Entry>& entries, const Key& key) {
        const auto found = entries.find(key);
        if (found == entries.end())
            return {};
        if (found->draw) {
            found->picture = found->draw();
            found->draw = nullptr;
        }
        return found->picture;
    }

    // Drawing on demand changes no picture a caller can see: the caches are the registry's own.
    mutable QHash<int, Entry> resources_;
    mutable QHash<QString, Entry> named_;
};

} // namespace tissage
