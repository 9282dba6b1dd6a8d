#pragma once

#include "OutputNamer.h"

// What to do when an output name is taken already.
enum class CollisionMode {
    Rename,    // the numbered name: report_1.txt, report_2.txt, ...
    Overwrite, // replace a file that existed before the run
    Skip,      // leave the source out
};

// The same-name answer that a mode gives for every taken name.
SameNameAnswer sameNameAnswerFor(CollisionMode mode);
