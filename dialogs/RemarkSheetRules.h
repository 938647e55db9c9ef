#pragma once
// The remark sheet's input, filled by its caller before the sheet loads, and the decisions its
// load takes from it: how many lines show, how long it stays, where it stands.

#include <array>
#include <cstdint>

#include <QString>

namespace tissage {

constexpr int NombreLignesRemarqueMax = 8;

// Shared with the caller (the save command) for the whole run; the sheet reads it at load.
struct DonneesRemarque {
    // Lines 1 to 8 of the sheet; index 0 is not used.
    std::array<QString, NombreLignesRemarqueMax + 1> LignesRemarque;
    // Lines 1 to this number are made visible.
    std::int16_t NombreLignesRemarque = 0;
    // Display time in ten-thousandths of a second (seconds with four decimal places); 0 counts
    // as one second and is turned into 1 second by the load.
    std::int64_t DureeRemarque = 0;
};

// One second, in the unit of DureeRemarque.
constexpr std::int64_t UneSeconde = 10000;

// The number of lines made visible: within 0 to 8, whatever the caller passed.
int visibleRemarkLines(std::int16_t nombreLignesRemarque);

// The timer period in milliseconds for a display time (ten-thousandths of a second): the
// nearest whole millisecond, a half going to the even neighbour, kept within 0 to 65535.
// 0 means the timer does not run. The caller has already turned a time of 0 into 1 second.
int remarkTimerPeriod(std::int64_t dureeRemarque);

// The sheet's place in twips: 500 twips left of centred across, 7900 twips down whatever the
// screen's height.
struct RemarkPlace {
    double left;
    double top;
};
RemarkPlace remarkSheetPlace(double screenWidth, double sheetWidth);

} // namespace tissage
