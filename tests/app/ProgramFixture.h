#pragma once
// The whole program in this process, headless: its application folder is a scratch folder
// with the button pictures, a pattern of four picks and Data/COM1 leading to a fake loom on a
// pseudo-terminal; the open dialog is answered by the test. Clicks go through the widgets.

#include "ProgramDoubles.h"
#include "PtyFixture.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>

namespace tissage::testing_app {

inline const std::vector<int> TabbyA = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23};
inline const std::vector<int> TabbyB = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};

constexpr Colour LampGreen = RGB(10, 239, 123);
constexpr Colour LampRed = RGB(250, 3, 3);

class ProgramFixture : public PtyFixture {
protected:
    void SetUp() override {
        PtyFixture::SetUp();
        namespace fs = std::filesystem;
        fs::copy(fs::path(TISSAGE_APP_DIR) / "Dessins Boutons", folder_ / "Dessins Boutons",
                 fs::copy_options::recursive);
        pattern_ = folder_ / "Data" / "Quatre.wif";
        std::ofstream(pattern_) << QuatreDuites;
        dialog_.path = QString::fromStdString(pattern_.string());
    }
    void TearDown() override {
        program_.reset();
        PtyFixture::TearDown();
    }

    // The settings file the start-up reads, with a weaving mode.
    void writeSettings(int mode) {
        RecordWriter w(folder_);
        w.t.ModeTissage = static_cast<std::int16_t>(mode);
        w.records.SauverConfiguration();
        // A first save also reports the missing file it creates; only its outcome matters here.
        EXPECT_EQ(w.c.EtatOperation, EtatFait) << "the settings file was not written";
    }

    Program& start() {
        ProgramOptions options;
        options.applicationFolder = folder_.string();
        options.dialogue = &dialog_;
        options.screen = &screen_;
        program_ = std::make_unique<Program>(options);
        program_->fenetre().quitProgram = nullptr;
        program_->start();
        return *program_;
    }

    FenetreTissagePrincipale& window() { return program_->fenetre(); }
    PictureBox& button(int index) {
        return *window().controls.BoutonProgramme[static_cast<std::size_t>(index)];
    }

    // A click as the weaver makes it: only on a button that is visible.
    void click(int index) {
        ASSERT_TRUE(button(index).isVisible()) << "button " << index << " cannot be clicked";
        QTest::mouseClick(&button(index), Qt::LeftButton);
    }

    Colour lamp(int index) {
        const Surface& s = button(index).surface();
        return s.Pixel(s.pixelWidth() - 8, s.pixelHeight() - 10);
    }

    bool loomReceivesPicks(std::size_t count) {
        return runEventLoopUntil([&] { return loom_->picks().size() >= count; });
    }

    // The remark sheet, when it comes up, is clicked away after a moment.
    void dismissRemarkSheet(bool& seen) {
        auto* watcher = new QTimer(&window());
        QObject::connect(watcher, &QTimer::timeout, [this, watcher, &seen] {
            FeuilleRemarque* sheet = program_->fenetres().FeuilleRemarque.ifLoaded();
            if (sheet && sheet->isVisible()) {
                seen = true;
                remark_.clear();
                for (int i = 1; i <= 6; ++i)
                    remark_.push_back(sheet->LblRemarque(i).Caption().toStdString());
                sheet->Unload();
                watcher->deleteLater();
            }
        });
        watcher->start(50);
    }

    FixedScreen screen_{1280, 1024};
    AnsweringDialog dialog_;
    std::filesystem::path pattern_;
    std::unique_ptr<Program> program_;
    std::vector<std::string> remark_;
};

} // namespace tissage::testing_app
