#pragma once

#include "GreyImage.h"
#include "OcrOptions.h"
#include "SpareCores.h"
#include "TextRecogniser.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tesseract {
class TessBaseAPI;
}

namespace tet {

class PartQueue;

// Text recognition with Tesseract for one thread. Models load on first use
// and stay for the next pages: loading them costs as much as reading a page.
// With cores to borrow, a page is read in parts, cut where no line is: the
// page's thread reads them from the top and, as soon as a core is free, a
// helper thread from the bottom; the helper keeps models of its own for the
// next pages.
class Recogniser final : public TextRecogniser {
public:
    explicit Recogniser(OcrOptions options, SpareCores *cores = nullptr);
    ~Recogniser() override;
    Recogniser(const Recogniser &) = delete;
    Recogniser &operator=(const Recogniser &) = delete;

    // The words on a page image. The page is read as it lies with the first
    // language set, unless a band of its lines reads doubtfully with that set
    // (a page in another script): the next set is then tried first. Only a
    // reading that recognition itself doubts (a page in another script, or on
    // its side) costs readings with the other sets and then, still doubted,
    // orientation detection and readings of the page turned upright. The
    // surest reading counts. nullopt with *error set when
    // the models do not load or the cancellation stopped the recognition.
    std::optional<RecognisedPage> recognise(const GreyImage &image, const Cancellation &cancellation,
                                            std::string *error) override;
    void newDocument() override;

private:
    struct Reading {
        std::string languages;  // the set that read it
        RecognisedPage page;
        int confidence = 0;  // Tesseract's mean word confidence, 0..100
    };

    // Recognises the image, or only the rows of band, and leaves the result
    // in the model until its Clear(). nullptr with *error when the models
    // did not load, the cancellation stopped recognition or it failed.
    tesseract::TessBaseAPI *recognised(const GreyImage &image, const std::string &languages,
                                       const GreyImage::Band *band, const Cancellation &cancellation,
                                       std::string *error);
    std::optional<Reading> read(const GreyImage &image, const std::string &languages,
                                const Cancellation &cancellation, std::string *error);
    std::optional<Reading> readRows(const GreyImage &image, const std::string &languages, GreyImage::Band rows,
                                    const Cancellation &cancellation, std::string *error);
    // Reads the parts of the page with a helper's help and joins them.
    std::optional<Reading> readInParts(const GreyImage &image, const std::string &languages,
                                       const std::vector<GreyImage::Band> &parts, const Cancellation &cancellation,
                                       std::string *error);
    // The reading of a page from those of its parts, top to bottom: their
    // lines, and their confidences weighed by their words.
    static Reading joined(std::vector<std::optional<Reading>> parts);
    // The helper thread's share: waits for a free core, loads its models and
    // reads parts from the bottom up until none is left.
    void helpWith(const std::string &languages, PartQueue &queue,
                  const std::function<void(Recogniser &, std::size_t)> &readPart);
    // Whether the set reads the inkiest band of each half of the page with
    // confidence (or finds no words there); nullopt with *error as for
    // recognised().
    std::optional<bool> readsWell(const GreyImage &image, const std::string &languages,
                                  const Cancellation &cancellation, std::string *error);
    // Reads the image and keeps the reading in best when it is surer; false
    // (with *error) when the reading failed.
    bool readBetter(const GreyImage &image, const std::string &languages, const Cancellation &cancellation,
                    Reading &best, std::string *error);
    int uprightTurns(const GreyImage &image);
    tesseract::TessBaseAPI *model(const std::string &languages, std::string *error);

    OcrOptions m_options;
    SpareCores *m_cores = nullptr;
    std::unique_ptr<Recogniser> m_helper;
    std::string m_folder;
    // The set that read the last page of the document surely, if any.
    std::string m_provenSet;
    // One instance per language set met, by its "+"-joined name.
    std::map<std::string, std::unique_ptr<tesseract::TessBaseAPI>> m_models;
};

} // namespace tet
