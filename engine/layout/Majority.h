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
        if (m_votes == 0)
            m_value = value;
        m_votes += value == m_value ? 1 : -1;
    }
    float value() const { return m_value; }

private:
    float m_value = 0;
    int m_votes = 0;
};

} // namespace tet::layout
