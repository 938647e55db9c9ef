#pragma once
// The main window's parts on a host widget (see WindowPartsFixture.h), with the hover help, the other
// controls' help, the move bar and the language switch over fakes: four bubbles that record what is done to
// them, a window place, a link opener and the command 11 of the dispatcher.

#include "WindowPartsFixture.h"

#include "platform/LinkOpener.h"
#include "window/ControlHelp.h"
#include "window/HoverHelp.h"
#include "window/LanguageSwitch.h"
#include "window/MoveBar.h"

#include <map>
#include <string>
#include <vector>

namespace tissage::testing_window {

inline std::string nameOf(Bulle bulle) {
    switch (bulle) {
    case Bulle::HautDroit:
        return "HautDroit";
    case Bulle::HautGauche:
        return "HautGauche";
    case Bulle::BasGauche:
        return "BasGauche";
    case Bulle::BasDroit:
        return "BasDroit";
    }
    return "?";
}

struct FakeBubble {
    bool visible = false;
    std::array<QString, 7> lines; // 1..6
    double top = 0, left = 0;
};

// A bubble is loaded while it has an entry; loading gives every line the design caption.
struct FakeBubbles : HelpBubbles {
    std::map<Bulle, FakeBubble> loaded;
    std::vector<std::string> log; // show, top and left, unload, in order

    FakeBubble &load(Bulle bulle) {
        auto [it, fresh] = loaded.try_emplace(bulle);
        if (fresh)
            for (int line = 1; line <= 6; ++line)
                it->second.lines[static_cast<std::size_t>(line)] = QStringLiteral("LblMessage");
        return it->second;
    }
    void setLine(Bulle bulle, int line, const QString &text) override {
        load(bulle).lines.at(static_cast<std::size_t>(line)) = text;
    }
    void show(Bulle bulle) override {
        load(bulle).visible = true;
        log.push_back("show " + nameOf(bulle));
    }
    void setTop(Bulle bulle, double twips) override {
        load(bulle).top = twips;
        log.push_back("top " + nameOf(bulle));
    }
    void setLeft(Bulle bulle, double twips) override {
        load(bulle).left = twips;
        log.push_back("left " + nameOf(bulle));
    }
    bool visible(Bulle bulle) const override {
        const auto it = loaded.find(bulle);
        return it != loaded.end() && it->second.visible;
    }
    void unload(Bulle bulle) override {
        loaded.erase(bulle);
        log.push_back("unload " + nameOf(bulle));
    }
    bool isLoaded(Bulle bulle) const { return loaded.count(bulle) != 0; }
    const FakeBubble &at(Bulle bulle) const { return loaded.at(bulle); }
    std::vector<Bulle> shown() const {
        std::vector<Bulle> result;
        for (const auto &[bulle, bubble] : loaded)
            if (bubble.visible)
                result.push_back(bulle);
        return result;
    }
};

// The main window's place on the screen, in twips.
struct FakeWindow : Placement {
    double left = 1620, top = 975, width = 12120, height = 9570;
    double Left() const override { return left; }
    double Top() const override { return top; }
    double Width() const override { return width; }
    double Height() const override { return height; }
    void setLeft(double twips) override { left = twips; }
    void setTop(double twips) override { top = twips; }
    void setWidth(double twips) override { width = twips; }
    void setHeight(double twips) override { height = twips; }
};

struct RecordingOpener : LinkOpener {
    std::vector<QString> opened;
    bool open(const QString &target) override {
        opened.push_back(target);
        return true;
    }
};

constexpr Colour BarAtRest = RGB(120, 120, 120);
constexpr Colour BarLit = RGB(250, 40, 40);

class Periphery : public WindowParts {
protected:
    Periphery() {
        pictures.addResource(MoveBarAtRest, solid(183, 28, BarAtRest));
        pictures.addResource(MoveBarLit, solid(183, 28, BarLit));
        // Loaded where the window stands: centred on a 1024 x 768 screen.
        etat.HautFenetreChargement = 975;
        etat.GaucheFenetreChargement = 1620;
        tissage.BullesAideActives = Vrai;
        hover.BoutonProgramme_Click = [this](int index) {
            commands.push_back(index);
            // Command 11 as the dispatcher runs it.
            if (index == 11) {
                tissage.BullesAideActives = tissage.BullesAideActives == Faux ? Vrai : Faux;
                boutons->DessinerVoyantBouton(11, tissage.BullesAideActives == Vrai);
            }
        };
        boutons->InitialiserBoutons();
    }

    // The window moved by (dTop, dLeft) twips from where it was loaded, the bubbles on or off;
    // no command given yet and a status text that shows whether a hover changed it.
    void movedSinceLoading(double dTop, double dLeft, std::int16_t bulles) {
        window.top = 975 + dTop;
        window.left = 1620 + dLeft;
        tissage.BullesAideActives = bulles;
        commands.clear();
        controls->Remarque->setCaption(QStringLiteral("before"));
    }

    PictureBox &button(int i) { return *controls->BoutonProgramme[static_cast<std::size_t>(i)]; }
    QString status() const { return controls->Remarque->Caption(); }
    bool lifted() const { return fond.BoutonSouleve == Vrai; }
    // The picture the move bar shows, by its colour.
    Colour barColour() const { return fromQRgb(controls->BarreDeplacement->Picture().pixel(5, 5)); }

    FixedScreen screen;
    FakeWindow window;
    FakeBubbles bubbles;
    RecordingOpener opener;
    std::vector<int> commands;
    HoverHelp hover{tissage, fond, etat, *controls, window, bubbles, pictures};
    ControlHelp help{hover, opener};
    MoveBar bar{hover, help, window, screen, pictures};
};

} // namespace tissage::testing_window
