#pragma once
// The about box's scrolling text: one step of the scroll, and which text lines pause it.

namespace tissage {

// The scroll period in milliseconds.
constexpr int IntervalleTexteAPropos = 200;

// The text's Top (twips, in the viewport) after one tick: 60 twips higher while it is above
// -2400, otherwise back to 0, the top edge of the viewport. From the design Top 30 the first
// return comes after 42 ticks, then every 41.
double nextTextTop(double top);

// Pointing at a text line pauses the scroll and shows the hand, for every line but the
// version line (index 0).
constexpr bool linePausesScroll(int index) { return index >= 1 && index <= 9; }

// The two link lines.
constexpr int LigneSiteWeb = 4;
constexpr int LigneCourriel = 5;

} // namespace tissage
