#pragma once

#include "Cancellation.h"
#include "GreyImage.h"
#include "RecognisedPage.h"

#include <optional>
#include <string>

namespace tet {

// Recognises the words on page images, for one thread. The engine reaches
// the implementation through loadRecogniser, so that processes that never
// recognise a page do not load the recognition libraries.
class TextRecogniser {
public:
    virtual ~TextRecogniser() = default;

    // nullopt with *error set when the models do not load or the
    // cancellation stopped the recognition.
    virtual std::optional<RecognisedPage> recognise(const GreyImage &image, const Cancellation &cancellation,
                                                    std::string *error) = 0;
    // The next pages belong to another document: what the recogniser
    // learnt about the last one's script no longer holds.
    virtual void newDocument() = 0;
};

} // namespace tet
