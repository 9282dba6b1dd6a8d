#include "Recogniser.h"

#include "LanguageData.h"
#include "PartQueue.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <omp.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <system_error>
#include <thread>

namespace tet {
namespace {

// Orientation detection below this confidence is a guess: the page is
// taken as upright.
constexpr float MinOrientationConfidence = 2.0f;

// Mean word confidence from which a reading is taken as it is. Text read
// with the right models scores above 90 even on rough scans; Chinese read
// with Latin models, or a page on its side, scores near 55.
constexpr int ConfidentReading = 75;

// With more than one language set, the first is tried on a band of this
// share of the page's height (a few lines of text) in each half of the page
// before the whole page is read: the wrong models read a page slower than
// the right ones, and reading it twice costs more than the bands.
constexpr int ProbeBandShare = 25;

// A page is read in parts only when it is tall enough for each part to hold
// a good many lines (a letter page at the rendering's resolution is well
// above it): each part costs a layout analysis of its own.
constexpr int MinRowsToSplit = 1200;
// Parts of a page shared by its own thread and a helper. More parts would
// balance the two better (a passage in another language reads slower), but
// Tesseract reads a small part with less sense of the page: on the scans we
// measured, quarters lost list numbers and misread footers that halves and
// whole pages read right.
constexpr int PartsOfAPage = 2;
// How long a core must stay free for a helper to use it.
constexpr std::chrono::milliseconds SettlingTime{30};

// Tesseract's own OpenMP threads would compete with the pages read in
// parallel: on two cores they make a page several times slower. The
// environment's OMP_THREAD_LIMIT comes too late once libgomp has loaded
// with the engine, so parallel regions are switched off in code instead,
// on the calling thread, which is where libgomp keeps the setting.
void keepOpenMpSerial()
{
    omp_set_max_active_levels(0);
}

bool cancelRequested(void *cancellation, int /*words*/)
{
    return static_cast<const Cancellation *>(cancellation)->requested();
}

std::u32string utf32(const char *utf8)
{
    std::u32string out;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(utf8); *p;) {
        const int extra = *p >= 0xF0 ? 3 : *p >= 0xE0 ? 2 : *p >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? *p : *p & (0x3F >> extra);
        ++p;
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p)
            c = (c << 6) | (*p & 0x3F);
        out += c;
    }
    return out;
}

layout::Box boxAt(const tesseract::ResultIterator &it, tesseract::PageIteratorLevel level)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    it.BoundingBox(level, &left, &top, &right, &bottom);
    return {float(left), float(top), float(right), float(bottom)};
}

RecognisedLine startLine(const tesseract::ResultIterator &it)
{
    RecognisedLine line;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (it.Baseline(tesseract::RIL_TEXTLINE, &x0, &y0, &x1, &y1))
        line = {{}, float(x0), float(y0), float(x1), float(y1)};
    float rowHeight = 0, descenders = 0, ascenders = 0;
    it.RowAttributes(&rowHeight, &descenders, &ascenders);
    line.ascent = rowHeight + descenders;
    line.descent = -descenders;
    return line;
}

void collectWords(tesseract::ResultIterator &it, RecognisedPage &page)
{
    it.Begin();
    do {
        if (it.Empty(tesseract::RIL_SYMBOL))
            continue;
        if (page.lines.empty() || it.IsAtBeginningOf(tesseract::RIL_TEXTLINE))
            page.lines.push_back(startLine(it));
        auto &words = page.lines.back().words;
        if (words.empty() || it.IsAtBeginningOf(tesseract::RIL_WORD))
            words.emplace_back();
        std::unique_ptr<char[]> text(it.GetUTF8Text(tesseract::RIL_SYMBOL));
        if (text)
            words.back().symbols.push_back({utf32(text.get()), boxAt(it, tesseract::RIL_SYMBOL)});
    } while (it.Next(tesseract::RIL_SYMBOL));
}

void shiftDown(RecognisedPage &page, float rows)
{
    for (RecognisedLine &line : page.lines) {
        line.baselineY0 += rows;
        line.baselineY1 += rows;
        for (RecognisedWord &word : line.words) {
            for (RecognisedSymbol &symbol : word.symbols) {
                symbol.box.y0 += rows;
                symbol.box.y1 += rows;
            }
        }
    }
}

std::size_t wordCount(const RecognisedPage &page)
{
    std::size_t words = 0;
    for (const RecognisedLine &line : page.lines)
        words += line.words.size();
    return words;
}

} // namespace

Recogniser::Recogniser(OcrOptions options, SpareCores *cores) : m_options(std::move(options)), m_cores(cores) {}

Recogniser::~Recogniser() = default;

tesseract::TessBaseAPI *Recogniser::model(const std::string &languages, std::string *error)
{
    if (auto it = m_models.find(languages); it != m_models.end())
        return it->second.get();
    if (m_folder.empty()) {
        auto folder = modelFolderFor(m_options.modelsNeeded(), installedModelFolders(), error);
        if (!folder)
            return nullptr;
        m_folder = *folder;
    }
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    // Orientation detection has only a model of the older engine.
    const auto engine = languages == "osd" ? tesseract::OEM_TESSERACT_ONLY : tesseract::OEM_LSTM_ONLY;
    if (api->Init(m_folder.c_str(), languages.c_str(), engine) != 0) {
        *error = "Text recognition: cannot load the models " + languages + " from " + m_folder;
        return nullptr;
    }
    // No debug files or messages: failures are reported as error texts.
    api->SetVariable("debug_file", "/dev/null");
    return m_models.emplace(languages, std::move(api)).first->second.get();
}

// Clockwise quarter turns that make the page upright.
int Recogniser::uprightTurns(const GreyImage &image)
{
    std::string ignored;  // without the detection model, the page stays as it is
    tesseract::TessBaseAPI *osd = model("osd", &ignored);
    if (!osd)
        return 0;
    osd->SetPageSegMode(tesseract::PSM_OSD_ONLY);
    osd->SetImage(image.pixels.data(), image.width, image.height, 1, image.width);
    osd->SetSourceResolution(static_cast<int>(image.pixelsPerPoint * 72 + 0.5f));
    int degrees = 0;
    float confidence = 0, scriptConfidence = 0;
    const char *script = nullptr;
    const bool found = osd->DetectOrientationScript(&degrees, &confidence, &script, &scriptConfidence);
    osd->Clear();
    // The detected angle is how far the image was turned clockwise.
    return found && confidence >= MinOrientationConfidence ? (4 - degrees / 90) % 4 : 0;
}

tesseract::TessBaseAPI *Recogniser::recognised(const GreyImage &image, const std::string &languages,
                                               const GreyImage::Band *band, const Cancellation &cancellation,
                                               std::string *error)
{
    // Tesseract watches the flag only while it reads words: the steps
    // before, a model load among them, are not to start once it is set.
    if (cancellation.requested()) {
        *error = "Text recognition cancelled";
        return nullptr;
    }
    tesseract::TessBaseAPI *api = model(languages, error);
    if (!api)
        return nullptr;
    // The band is given as an image of its own: Tesseract's rectangle
    // setting confuses its line recogniser.
    const GreyImage::Band rows = band ? *band : GreyImage::Band{0, image.height};
    api->SetPageSegMode(tesseract::PSM_AUTO);
    api->SetImage(image.pixels.data() + static_cast<std::size_t>(rows.top) * image.width, image.width, rows.height, 1,
                  image.width);
    api->SetSourceResolution(static_cast<int>(image.pixelsPerPoint * 72 + 0.5f));
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = cancelRequested;
    monitor.cancel_this = const_cast<Cancellation *>(&cancellation);
    const int failed = api->Recognize(&monitor);
    if (cancellation.requested() || failed != 0) {
        api->Clear();
        *error = cancellation.requested() ? "Text recognition cancelled" : "Text recognition failed";
        return nullptr;
    }
    return api;
}

std::optional<Recogniser::Reading> Recogniser::read(const GreyImage &image, const std::string &languages,
                                                    const Cancellation &cancellation, std::string *error)
{
    const std::vector<int> cuts = m_cores && image.height >= MinRowsToSplit
                                      ? image.inkCuts(PartsOfAPage, image.height / (2 * PartsOfAPage))
                                      : std::vector<int>();
    if (cuts.empty())
        return readRows(image, languages, {0, image.height}, cancellation, error);
    std::vector<GreyImage::Band> parts;
    int top = 0;
    for (const int cut : cuts) {
        parts.push_back({top, cut - top});
        top = cut;
    }
    parts.push_back({top, image.height - top});
    return readInParts(image, languages, parts, cancellation, error);
}

std::optional<Recogniser::Reading> Recogniser::readRows(const GreyImage &image, const std::string &languages,
                                                        GreyImage::Band rows, const Cancellation &cancellation,
                                                        std::string *error)
{
    tesseract::TessBaseAPI *api = recognised(image, languages, &rows, cancellation, error);
    if (!api)
        return std::nullopt;
    Reading reading;
    reading.languages = languages;
    reading.page.width = static_cast<float>(image.width);
    reading.page.height = static_cast<float>(image.height);
    reading.page.pixelsPerPoint = image.pixelsPerPoint;
    std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
    if (it)
        collectWords(*it, reading.page);
    shiftDown(reading.page, static_cast<float>(rows.top));
    reading.confidence = api->MeanTextConf();
    api->Clear();
    return reading;
}

std::optional<Recogniser::Reading> Recogniser::readInParts(const GreyImage &image, const std::string &languages,
                                                           const std::vector<GreyImage::Band> &parts,
                                                           const Cancellation &cancellation, std::string *error)
{
    PartQueue queue(parts.size());
    std::vector<std::optional<Reading>> readings(parts.size());
    std::vector<std::string> errors(parts.size());
    const auto readPart = [&](Recogniser &by, std::size_t part) {
        readings[part] = by.readRows(image, languages, parts[part], cancellation, &errors[part]);
        if (!readings[part])
            queue.abandon();
    };
    std::thread helper;
    try {
        helper = std::thread([&] { helpWith(languages, queue, readPart); });
    } catch (const std::system_error &) {
        // No thread to be had: this one reads every part.
    }
    const auto releaseHelper = [&] {
        m_cores->wake();
        if (helper.joinable())
            helper.join();
    };
    try {
        while (const auto part = queue.fromTop())
            readPart(*this, *part);
    } catch (...) {
        // The helper must not wait for, or read into, parts that are gone.
        queue.abandon();
        releaseHelper();
        throw;
    }
    releaseHelper();
    for (std::size_t part = 0; part < parts.size(); ++part) {
        if (!readings[part]) {
            *error = errors[part].empty() ? "Text recognition failed" : errors[part];
            return std::nullopt;
        }
    }
    return joined(std::move(readings));
}

Recogniser::Reading Recogniser::joined(std::vector<std::optional<Reading>> parts)
{
    Reading page = std::move(*parts.front());
    std::size_t words = wordCount(page.page);
    double confidenceTimesWords = static_cast<double>(page.confidence) * static_cast<double>(words);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        Reading &part = *parts[i];
        const std::size_t partWords = wordCount(part.page);
        words += partWords;
        confidenceTimesWords += static_cast<double>(part.confidence) * static_cast<double>(partWords);
        page.page.lines.insert(page.page.lines.end(), std::make_move_iterator(part.page.lines.begin()),
                               std::make_move_iterator(part.page.lines.end()));
    }
    if (words > 0)
        page.confidence = static_cast<int>(confidenceTimesWords / static_cast<double>(words));
    return page;
}

void Recogniser::helpWith(const std::string &languages, PartQueue &queue,
                          const std::function<void(Recogniser &, std::size_t)> &readPart)
{
    keepOpenMpSerial();
    for (;;) {
        if (!m_cores->take([&] { return queue.allTaken(); }))
            return;
        // A page reader between two of its pages frees its core for a moment
        // only: a helper that took it gives it back.
        std::this_thread::sleep_for(SettlingTime);
        if (!m_cores->crowded())
            break;
        m_cores->give();
    }
    try {
        // The models load before a part is taken: should the page's own
        // thread read the last part meanwhile, or a page reader come back to
        // the core (it was only between two pages), only a core nobody needed
        // was used.
        if (!m_helper)
            m_helper = std::make_unique<Recogniser>(m_options);
        std::string ignored;
        if (m_helper->model(languages, &ignored) && !m_cores->crowded()) {
            while (const auto part = queue.fromBottom())
                readPart(*m_helper, *part);
        }
    } catch (...) {
        // The part taken stays unread, and that fails the page.
        queue.abandon();
    }
    m_cores->give();
}

std::optional<bool> Recogniser::readsWell(const GreyImage &image, const std::string &languages,
                                          const Cancellation &cancellation, std::string *error)
{
    // A band from each half: a page may hold a passage in another script.
    const int half = image.height / 2;
    for (const GreyImage::Band area : {GreyImage::Band{0, half}, GreyImage::Band{half, image.height - half}}) {
        const auto band = image.inkiestBand(image.height / ProbeBandShare, area);
        if (!band)
            continue;
        tesseract::TessBaseAPI *api = recognised(image, languages, &*band, cancellation, error);
        if (!api)
            return std::nullopt;
        const std::unique_ptr<int[]> confidences(api->AllWordConfidences());
        const bool words = confidences && confidences[0] >= 0;
        const int confidence = api->MeanTextConf();
        api->Clear();
        // A band without words (a picture, a rule) tells nothing about the script.
        if (words && confidence < ConfidentReading)
            return false;
    }
    return true;
}

std::optional<RecognisedPage> Recogniser::recognise(const GreyImage &image, const Cancellation &cancellation,
                                                    std::string *error)
{
    keepOpenMpSerial();
    std::vector<std::string> sets = m_options.languageSets();
    // The set that read the document's last page well is likeliest to read
    // this one, which saves the probe; a page in another script still gets
    // the other sets, after a doubtful reading.
    if (const auto proven = std::find(sets.begin(), sets.end(), m_provenSet); proven != sets.end()) {
        std::rotate(sets.begin(), proven, proven + 1);
    } else if (sets.size() > 1) {
        const auto firstFits = readsWell(image, sets.front(), cancellation, error);
        if (!firstFits)
            return std::nullopt;
        if (!*firstFits)
            std::rotate(sets.begin(), sets.begin() + 1, sets.end());
    }
    auto best = read(image, sets.front(), cancellation, error);
    if (!best)
        return std::nullopt;
    if (best->page.lines.empty())
        return std::move(best->page);
    // Another script is likelier than a page on its side, and orientation
    // detection costs a model load of its own: it comes last.
    for (std::size_t i = 1; i < sets.size() && best->confidence < ConfidentReading; ++i) {
        if (!readBetter(image, sets[i], cancellation, *best, error))
            return std::nullopt;
    }
    const int turns = best->confidence < ConfidentReading ? uprightTurns(image) : 0;
    if (turns != 0) {
        const GreyImage upright = image.turnedClockwise(turns);
        for (std::size_t i = 0; i < sets.size() && best->confidence < ConfidentReading; ++i) {
            if (!readBetter(upright, sets[i], cancellation, *best, error))
                return std::nullopt;
        }
    }
    m_provenSet = best->confidence >= ConfidentReading ? best->languages : std::string();
    return std::move(best->page);
}

void Recogniser::newDocument()
{
    m_provenSet.clear();
}

bool Recogniser::readBetter(const GreyImage &image, const std::string &languages, const Cancellation &cancellation,
                            Reading &best, std::string *error)
{
    auto other = read(image, languages, cancellation, error);
    if (other && other->confidence > best.confidence)
        best = std::move(*other);
    return other.has_value();
}

} // namespace tet
