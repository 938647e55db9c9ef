#pragma once
// The notepad page laid across the top of message windows: a left end with spiral
// rings, a margin line and the eraser end of a pencil; a middle piece of one colour per
// row (ruled lines and the pencil's striped body); a right end with the pencil's point
// and a tab with a clip and the word Note.

#include <QImage>

namespace tissage::assets {

inline constexpr int NotePageHeight = 179;
inline constexpr QRgb RuledLine = 0xffcee0feu; // RGB(206,224,254)

// The page rows that carry a ruled line.
bool isRuledRow(int y);

QImage drawNotePageLeft();   // 869, 135 x 179
QImage drawNotePageMiddle(); // 870, 100 x 179
QImage drawNotePageRight();  // 871, 148 x 179

} // namespace tissage::assets
