#include "CollisionMode.h"

#include "OutputNaming.h"

// Maps each collision mode to a fixed same-name answer; a value outside the listed modes falls
// back to renaming.
SameNameAnswer sameNameAnswerFor(CollisionMode mode)
{
    switch (mode) {
    case CollisionMode::Overwrite:
        return {SameNameOverwrite, true};
    case CollisionMode::Skip:
        return {SameNameSkip, true};
    case CollisionMode::Rename:
        break;
    }
    return {SameNameRename, true};
}
