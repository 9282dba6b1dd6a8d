#pragma once

#include <QString>

#include <functional>

// Measures the width of a text in pixels, in the font of the label it is for.
using TextWidth = std::function<int(const QString &text)>;

// The colliding output path as the same-name dialog shows it in a label of
// the given width: unchanged when it fits; otherwise broken by CR LF before
// the first character that overflows the first line; when the rest is still
// too wide, "..." goes into the second line five characters before the point
// where it overflows (the label cuts off what remains).
QString fitFileNameToLabel(const QString &name, int width, const TextWidth &textWidth);
