#pragma once

#include "FileOutcome.h"

#include <cstdint>

// The getText or probePdf result code an outcome stands for, so that Python
// sees one number per kind of failure (NVPDF_PASSWORD_REQUIRED for a missing
// or wrong password).
std::int32_t resultCodeOf(FileOutcome outcome);
