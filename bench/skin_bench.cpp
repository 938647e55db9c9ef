// What the skin costs on the program's start-up path: the faces of the 22 command buttons,
// a hover lift, the remark sheet's 500-box background and the about box's 5016-line
// gradient.

#include "platform/Surface.h"
#include "skin/ButtonFaces.h"
#include "skin/ColourTableBackgrounds.h"
#include "skin/Gradient.h"
#include "skin/LiftShadows.h"

#include <benchmark/benchmark.h>

namespace tissage {
namespace {

// Paints 22 faces on one 1380 x 435 surface, alternating light and dark, as the start-up builds
// its 22 command buttons.
void BM_ButtonFaces(benchmark::State& state) {
    FondFenetre etat;
    Surface button;
    button.setWidth(1380);
    button.setHeight(435);
    for (auto _ : state) {
        for (int i = 0; i < 22; ++i) {
            if (i % 2 == 0) {
                DessinerBoutonClair(etat, button, 0, 0);
            } else {
                // Dark faces get the grey back colour each time; the light faces that follow keep
                // that grey, since nothing resets it.
                button.setBackColor(RGB(133, 133, 133));
                DessinerBoutonFonce(etat, button, 0, 0);
            }
        }
        // Keeps the compiler from discarding the drawing.
        benchmark::DoNotOptimize(button.image().constBits());
    }
}
BENCHMARK(BM_ButtonFaces);

void BM_LiftAndDrop(benchmark::State& state) {
    FondFenetre etat;
    Surface button;
    button.setWidth(1380);
    button.setHeight(435);
    for (auto _ : state) {
        // Set back before every lift so each iteration starts from the same lifted-button state.
        etat.BoutonSouleve = -1;
        SouleverBoutonClair(etat, button);
        dropLiftedButton(etat, button);
    }
}
BENCHMARK(BM_LiftAndDrop);

void BM_RemarkBackground(benchmark::State& state) {
    FondFenetre etat;
    PictureRegistry holder;
    // The corner pictures' pixels are never filled: only the drawing time matters, not what it
    // shows.
    holder.addNamed(remarkcorner::Top, QImage(2, 29, QImage::Format_RGB32));
    holder.addNamed(remarkcorner::BottomLeft, QImage(8, 17, QImage::Format_RGB32));
    holder.addNamed(remarkcorner::BottomRight, QImage(8, 17, QImage::Format_RGB32));
    Surface sheet;
    sheet.setWidth(8130);
    sheet.setHeight(2475);
    for (auto _ : state)
        DessinerFondRemarque(etat, sheet, 0, 0, 8130, 2475, holder);
}
BENCHMARK(BM_RemarkBackground);

void BM_AboutBoxGradient(benchmark::State& state) {
    FondFenetre etat;
    // A vertical gradient from white (255 in each channel) to mid grey (128) over the about box's
    // 8565 x 5415 twips.
    etat.DegradeVertical = -1;
    etat.CouleurDebutRouge = etat.CouleurDebutVert = etat.CouleurDebutBleu = 255;
    etat.CouleurFinRouge = etat.CouleurFinVert = etat.CouleurFinBleu = 128;
    Surface about;
    about.setWidth(8565);
    about.setHeight(5415);
    for (auto _ : state)
        DessinerDegrade(etat, about);
}
BENCHMARK(BM_AboutBoxGradient);

} // namespace
} // namespace tissage
