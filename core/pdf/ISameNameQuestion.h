#pragma once

#include <QString>

// The same-name dialog as the naming step sees it: it only needs to show
// the colliding output path.
class ISameNameQuestion {
public:
    virtual ~ISameNameQuestion() = default;

    virtual void setFileName(const QString &fileName) = 0;
};
