#pragma once

namespace tet::layout {

// The value that more than half of the values added share (Boyer-Moore
// vote), in constant space: a line's font size or baseline, which a few
// superscripts or symbols must not move. Without such a majority it is one
// of the values added.
class Majority {
public:
    void add(float value)
    {
        if (votes_ == 0)
            value_ = value;
        votes_ += value == value_ ? 1 : -1;
    }
    float value() const { return value_; }

private:
    float value_ = 0;
    int votes_ = 0;
};

} // namespace tet::layout
