#pragma once

#include "OcrOptions.h"
#include "SpareCores.h"
#include "TextRecogniser.h"

#include <memory>
#include <string>

namespace tet {

// The file of the recognition module, beside the engine library.
inline constexpr const char *RecogniserModuleName = "libtet_ocr.so";

// The name of the function the module exports: it makes a recogniser for
// the options (a new object the caller owns), or answers null. The recogniser
// may borrow cores from `cores` (null: none), which must outlive it.
inline constexpr const char *RecogniserFactoryName = "tetOcrCreateRecogniser";
using RecogniserFactory = TextRecogniser *(const OcrOptions &options, SpareCores *cores);

// A recogniser from the recognition module, which is loaded on the first
// call and stays loaded; null with *error when the module cannot be loaded.
std::unique_ptr<TextRecogniser> loadRecogniser(const OcrOptions &options, SpareCores *cores, std::string *error);

} // namespace tet
