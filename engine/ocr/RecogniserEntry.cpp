// The one export of the recognition module.
#include "Recogniser.h"
#include "RecogniserModule.h"

#include <new>

extern "C" __attribute__((visibility("default"))) tet::TextRecogniser *tetOcrCreateRecogniser(
    const tet::OcrOptions &options, tet::SpareCores *cores)
{
    // Keeps this signature in step with RecogniserFactory, the type loadRecogniser casts the
    // looked-up symbol to.
    static_assert(std::is_same_v<decltype(tetOcrCreateRecogniser), tet::RecogniserFactory>);
    // A failed allocation answers null, which loadRecogniser reports as an error text.
    return new (std::nothrow) tet::Recogniser(options, cores);
}
