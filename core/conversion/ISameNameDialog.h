#pragma once

#include "ISameNameQuestion.h"

// The same-name dialog as building a job uses it: prepared for every file,
// shown modally for a taken name; its result is one of the SameName* codes
// of OutputNaming.h (closing it yields SameNameCancel).
class ISameNameDialog : public ISameNameQuestion
{
public:
    virtual void initialize(const QString &tip, bool applyToAll) = 0;
    virtual int showModal() = 0;
    [[nodiscard]] virtual bool getApplyToALL() const = 0;
};
