#pragma once
// The percentages the wait window shows while a working list is parsed.

namespace tissage {

// After line `done` of `count`: done × 100 / count rounded half to even.
int percentDone(int done, int count);

// The first line after `done` whose percentage is above that of `done`; count + 1 when
// there is none. The parse writes the label only there: a long list spends many lines on
// one percentage, and working it out in floating point at every line took a tenth of a
// rebuild.
int nextPercentLine(int done, int count);

} // namespace tissage
