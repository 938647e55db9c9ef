/*
 * Lays pictures out in one block of bytes and reads them back into a registry. bakePictures draws
 * each registered drawing and records its key, format, size, line length, colour table and offset
 * in an IndexEntry. It serialises those entries with QDataStream at a fixed version, then writes a
 * header (magic and index length), the index, and every picture's pixels, each at a multiple of 64
 * bytes past the pictures' start. registerBakedPictures checks the header, reads the index the
 * same way and checks every entry with fits before registering anything. It then wraps each
 * entry's pixels in a QImage that points into the block.
 */
#include "assets/BakedPictures.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace tissage::assets {

namespace {

// "TISSPIC1", then the index's length as 64 bits, little end first.
constexpr char Magic[8] = {'T', 'I', 'S', 'S', 'P', 'I', 'C', '1'};
// Eight bytes of magic followed by eight bytes of index length.
constexpr qsizetype HeaderSize = 16;
// Wide enough for any pixel format, and a cache line.
constexpr qsizetype Alignment = 64;

// Rounds up to the next multiple of 64: 0 stays 0, 1 and 64 give 64, 65 gives 128.
qsizetype aligned(qsizetype offset) { return (offset + Alignment - 1) / Alignment * Alignment; }

// One picture's record in the index. A nonzero number registers it as a resource; zero registers
// it under name.
struct IndexEntry {
    qint32 number = 0;
    QString name;
    qint32 format = QImage::Format_Invalid;
    qint32 width = 0;
    qint32 height = 0;
    qint64 bytesPerLine = 0;
    QList<QRgb> colours;
    qint64 offset = 0; // from the first picture's first byte
};

// The field order here and in the reader below must match. Otherwise the reader's status or
// end-of-index check fails and nothing is registered.
QDataStream& operator<<(QDataStream& out, const IndexEntry& e) {
    return out << e.number << e.name << e.format << e.width << e.height << e.bytesPerLine << e.colours
               << e.offset;
}

QDataStream& operator>>(QDataStream& in, IndexEntry& e) {
    return in >> e.number >> e.name >> e.format >> e.width >> e.height >> e.bytesPerLine >> e.colours >>
           e.offset;
}

// Writer and reader pin the same stream version, so QString and QList are encoded alike on both
// sides.
void setVersion(QDataStream& stream) { stream.setVersion(QDataStream::Qt_6_0); }

// Whether an entry's pixels lie whole inside the pictures' part of the block, in lines long
// enough for its width.
bool fits(const IndexEntry& e, qsizetype picturesSize) {
    if (e.width < 0 || e.height < 0)
        return false;
    if (e.width == 0 || e.height == 0) // a null picture: nothing to read
        return true;
    // Formats outside Qt's known range are refused before toPixelFormat is asked for their bit
    // count.
    if (e.format <= QImage::Format_Invalid || e.format >= QImage::NImageFormats)
        return false;
    const int bits = QImage::toPixelFormat(static_cast<QImage::Format>(e.format)).bitsPerPixel();
    // The shortest line in bytes, rounded up: 16 pixels at 32 bits need 64 bytes, and 17 pixels at
    // 1 bit need 3.
    const qint64 shortest = (qint64(e.width) * bits + 7) / 8;
    // Lines must be a multiple of four bytes. Dividing the space left by the height, rather than
    // multiplying the line by it, cannot overflow: with 4096 bytes after the offset and height 16,
    // lines may be at most 256 bytes.
    return e.bytesPerLine >= shortest && e.bytesPerLine % 4 == 0 && e.offset >= 0 &&
           e.offset % Alignment == 0 && e.offset <= picturesSize &&
           e.bytesPerLine <= (picturesSize - e.offset) / e.height;
}

} // namespace

QByteArray bakePictures(const std::vector<RegisteredDrawing>& drawings) {
    std::vector<IndexEntry> entries;
    std::vector<QImage> images;
    // Offsets count from the pictures' start, not from the block's start.
    qint64 offset = 0;
    for (const RegisteredDrawing& drawing : drawings) {
        const QImage image = drawing.draw();
        IndexEntry e;
        e.number = drawing.number;
        e.name = drawing.name;
        e.format = image.format();
        e.width = image.width();
        e.height = image.height();
        e.bytesPerLine = image.bytesPerLine();
        e.colours = image.colorTable();
        e.offset = offset;
        // Each picture starts on the next 64-byte boundary: a 100-byte picture at offset 0 puts
        // the next one at 128.
        offset = aligned(offset + image.sizeInBytes());
        entries.push_back(e);
        images.push_back(image);
    }

    QByteArray index;
    {
        QDataStream out(&index, QIODevice::WriteOnly);
        setVersion(out);
        // The entry count comes first so the reader knows how many entries to read.
        out << static_cast<qint32>(entries.size());
        for (const IndexEntry& e : entries)
            out << e;
    }
    // An index of 300 bytes gives aligned(316), so the pictures start at 320.
    const qsizetype picturesStart = aligned(HeaderSize + index.size());
    // The block starts zero-filled, so the padding after the index and between pictures is zeros.
    QByteArray block(picturesStart + offset, '\0');
    std::memcpy(block.data(), Magic, sizeof Magic);
    qToLittleEndian<quint64>(static_cast<quint64>(index.size()), block.data() + sizeof Magic);
    std::memcpy(block.data() + HeaderSize, index.constData(), static_cast<size_t>(index.size()));
    // A null image has no pixels to copy; its entry still stands, with width and height 0.
    for (std::size_t i = 0; i < images.size(); ++i)
        if (!images[i].isNull())
            std::memcpy(block.data() + picturesStart + entries[i].offset, images[i].constBits(),
                        static_cast<size_t>(images[i].sizeInBytes()));
    return block;
}

bool registerBakedPictures(PictureRegistry& registry, QByteArrayView baked) {
    // Anything shorter than the header, or without the magic, is refused.
    if (baked.size() < HeaderSize || std::memcmp(baked.data(), Magic, sizeof Magic) != 0)
        return false;
    const quint64 indexSize = qFromLittleEndian<quint64>(baked.data() + sizeof Magic);
    // The subtraction cannot go negative: the size was just checked to be at least HeaderSize.
    if (indexSize > static_cast<quint64>(baked.size() - HeaderSize))
        return false;
    // The same formula the writer used, so both agree on where the pictures start.
    const qsizetype picturesStart = aligned(HeaderSize + static_cast<qsizetype>(indexSize));
    if (picturesStart > baked.size())
        return false;
    const qsizetype picturesSize = baked.size() - picturesStart;

    // fromRawData wraps the index bytes without copying them.
    const QByteArray index =
        QByteArray::fromRawData(baked.data() + HeaderSize, static_cast<qsizetype>(indexSize));
    QDataStream in(index);
    setVersion(in);
    qint32 count = 0;
    in >> count;
    std::vector<IndexEntry> entries;
    // The loop also stops early when the count read is negative or the stream has failed.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        IndexEntry e;
        in >> e;
        // Any unreadable or ill-fitting entry rejects the whole block before a single picture is
        // registered.
        if (in.status() != QDataStream::Ok || !fits(e, picturesSize))
            return false;
        entries.push_back(std::move(e));
    }
    // A failed read, or index bytes left over after the counted entries, also rejects the block.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;

    const auto* pictures = reinterpret_cast<const uchar*>(baked.data() + picturesStart);
    for (const IndexEntry& e : entries) {
        QImage image;
        if (e.width > 0 && e.height > 0) {
            // This constructor reads the const pixels in place, which is why the block must
            // outlive the pictures.
            image = QImage(pictures + e.offset, e.width, e.height, static_cast<qsizetype>(e.bytesPerLine),
                           static_cast<QImage::Format>(e.format));
            if (!e.colours.isEmpty())
                image.setColorTable(e.colours);
        }
        if (e.number != 0)
            registry.addResource(e.number, image);
        else
            registry.addNamed(e.name, image);
    }
    return true;
}

} // namespace tissage::assets
