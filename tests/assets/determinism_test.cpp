// The pictures are part of the build's output: two runs must give the same bytes.
#include "assets/Bmp.h"
#include "assets/RegisterPictures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tissage::assets {
namespace {

// File name to content digest, for every file the generator wrote under a folder.
std::map<QString, QByteArray> digests(const QString& folder) {
    // Keys are paths relative to the scanned folder, so two runs into different temporary folders
    // compare equal when they write the same names with the same bytes. A file that cannot be
    // opened is left out of the map rather than failing here.
    std::map<QString, QByteArray> result;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            result[QDir(folder).relativeFilePath(path)] =
                QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    return result;
}

// Runs the generator once into the given folder, passing a picture subfolder and a contact-sheet
// path as its two arguments, and returns the digests of everything it wrote there.
std::map<QString, QByteArray> runGenerator(const QTemporaryDir& into) {
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets Qt draw without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Leak detection is off so that leak reports at exit cannot make the exit code nonzero.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    generator.setProcessEnvironment(environment);
    generator.start(QStringLiteral(TISSAGE_DRAW_PICTURES), {into.filePath(QStringLiteral("Dessins Boutons")),
                                                            into.filePath(QStringLiteral("sheet.png"))});
    // These are EXPECT rather than ASSERT because the function returns a value. A timeout after
    // 120000 ms (two minutes) or a failed exit is recorded, and whatever was written is still
    // hashed.
    EXPECT_TRUE(generator.waitForFinished(120000));
    EXPECT_EQ(generator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    return digests(into.path());
}

TEST(Determinism, TwoRunsOfTheGeneratorWriteTheSameBytes) {
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    // Two separate folders, so the second run cannot reuse or overwrite the first run's files.
    const auto firstRun = runGenerator(first);
    const auto secondRun = runGenerator(second);
    EXPECT_EQ(firstRun.size(), 23u); // 22 button pictures and the contact sheet
    EXPECT_EQ(firstRun, secondRun);
    // A map's count is 0 or 1. This checks one expected name, with its subfolder and upper-case
    // extension, among the written files.
    EXPECT_EQ(firstRun.count(QStringLiteral("Dessins Boutons/IMG487.BMP")), 1u);
}

// Draws in-process twice and compares each picture's 24-bit BMP encoding in order. Comparing the
// encoded bytes rather than the QImage catches differences that the encoder would write. A failure
// names the picture's label.
TEST(Determinism, EveryPictureIsDrawnTheSameEachTime) {
    const auto first = drawAllPictures();
    const auto second = drawAllPictures();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(encodeBmp24(first[i].image), encodeBmp24(second[i].image)) << first[i].label.toStdString();
}

} // namespace
} // namespace tissage::assets
