// The rows of the check-style and dice-style lists: the gap between rows of samples in
// a list of a given height, the row under a point, and stepping through the looks.
#pragma once

namespace kv {

// round((listHeight - count x sampleSize) / (count + 1)).
int StyleRowGap(int listHeight, int count, int sampleSize);
// The row (1 to count) under y: Int((y - gap / 2) / (gap + sampleSize)) + 1, limited to
// the first and last row.
int StyleRowAt(double y, int gap, int count, int sampleSize);
// The look before (-1) or after (+1) `style`, wrapping between 1 and count; a look
// outside 1 to count steps from 1.
int StepStyle(int style, int direction, int count);

}  // namespace kv
