// nvpdf._core: the converter's C++ side for the Python package nvpdf, which
// holds the public functions and the exceptions.
#include "BatchSteps.h"
#include "CommandLine.h"
#include "PageList.h"
#include "RunSummary.h"
#include "TextExtraction.h"
#include "WorkerProtocol.h"
#include "nvpdf.h"

#include <QFile>

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>

namespace py = pybind11;

namespace {

// pybind11 hands Python str over as UTF-8, which fromStdString decodes.
QString fromPython(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// Text from a damaged text layer may hold bytes that are not UTF-8.
py::str toPython(const std::string &utf8)
{
    // reinterpret_steal takes over the new reference. "replace" puts U+FFFD in place of each
    // invalid sequence, so damaged text still reaches Python rather than raising.
    return py::reinterpret_steal<py::str>(
        PyUnicode_DecodeUTF8(utf8.data(), static_cast<Py_ssize_t>(utf8.size()), "replace"));
}

// The recognition choice of ocr="never|auto|always" and languages such as
// "eng+chi_sim" (None: the engine's choice).
Recognition recognitionFor(const std::string &ocr, const std::optional<std::string> &languages)
{
    // An unrecognised word gives no mode and becomes a Python ValueError.
    const std::optional<RecognitionMode> mode = recognitionModeFrom(fromPython(ocr));
    if (!mode)
        throw py::value_error("ocr=" + ocr + ": expected 'never', 'auto' or 'always'");
    Recognition recognition{*mode, {}};
    if (languages) {
        // Languages are checked only when given. Left empty, the choice stays with the engine.
        recognition.languages = fromPython(*languages);
        if (!isLanguageList(recognition.languages))
            throw py::value_error("ocr_languages=" + *languages + ": expected names such as eng or chi_sim joined by +");
    }
    return recognition;
}

ExtractionRequest requestFor(const std::string &path, const std::optional<std::string> &pageList,
                             const std::optional<std::string> &password, bool pageMarkers,
                             const Recognition &recognition)
{
    // The page list and password start unset and are filled only when Python passes them.
    ExtractionRequest request{fromPython(path), std::nullopt, std::nullopt, pageMarkers, recognition};
    if (pageList) {
        request.pageList = fromPython(*pageList);
        // The page list is validated here, so a malformed list raises ValueError before the PDF is
        // opened. An empty problem text means the list is valid.
        if (const QString problem = pageListProblem(*request.pageList); !problem.isEmpty())
            throw py::value_error(problem.toStdString());
    }
    if (password)
        request.password = fromPython(*password);
    return request;
}

// Extraction runs without the GIL, so that Python threads convert at once;
// the request is made from Python objects before it is released.
py::tuple extract(const std::string &path, const std::optional<std::string> &pageList,
                  const std::optional<std::string> &password, bool pageMarkers, const std::string &ocr,
                  const std::optional<std::string> &ocrLanguages)
{
    const ExtractionRequest request =
        requestFor(path, pageList, password, pageMarkers, recognitionFor(ocr, ocrLanguages));
    Extraction result;
    {
        // The GIL is taken back when this scope ends, before toPython builds Python objects from
        // the result.
        const py::gil_scoped_release unlocked;
        result = extractText(request);
    }
    return py::make_tuple(result.code, toPython(result.text));
}

py::tuple pages(const std::string &path, const std::optional<std::string> &pageList,
                const std::optional<std::string> &password, const std::string &ocr,
                const std::optional<std::string> &ocrLanguages)
{
    const ExtractionRequest request = requestFor(path, pageList, password, true, recognitionFor(ocr, ocrLanguages));
    PageExtraction result;
    {
        const py::gil_scoped_release unlocked;
        result = extractPages(request);
    }
    // One inner list of paragraph strings per page, in page order.
    py::list perPage;
    for (const std::vector<std::string> &paragraphs : result.pages) {
        py::list texts;
        for (const std::string &paragraph : paragraphs)
            texts.append(toPython(paragraph));
        perPage.append(texts);
    }
    return py::make_tuple(result.code, perPage);
}

// [(source, output)] and the missing paths, for the batch driver.
py::tuple planBatchFor(const std::vector<std::string> &paths, const std::string &outputFolder, bool recursive)
{
    QStringList given;
    for (const std::string &path : paths)
        given.append(fromPython(path));
    const BatchPlan plan = planBatch(given, fromPython(outputFolder), recursive);
    py::list jobs;
    for (const ConversionJob &job : plan.jobs)
        jobs.append(py::make_tuple(job.source.toStdString(), job.output.toStdString()));
    std::vector<std::string> missing;
    for (const QString &path : plan.missing)
        missing.push_back(path.toStdString());
    return py::make_tuple(jobs, missing);
}

// One file's report as the bytes nvpdf2txt's isolated children send theirs
// in: they travel from a worker to the client (they pickle) unchanged.
py::bytes convertPlanned(const std::string &source, const std::string &output)
{
    // Only source and output come from Python. convertPlannedJob fills in the recognition and open
    // options.
    const ConversionJob job{fromPython(source), fromPython(output), {}, {}, 0, false};
    FileReport report;
    {
        const py::gil_scoped_release unlocked;
        report = convertPlannedJob(job);
    }
    // These are the framed bytes that reportOf reads back, so Python can carry them between
    // machines untouched.
    const QByteArray bytes = frame(reportMessage(report));
    return py::bytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

FileReport reportOf(const std::string &source, const std::string &bytes)
{
    FrameReader reader;
    reader.append(QByteArray::fromStdString(bytes));
    // Only the first complete framed message is read. Bytes holding none, such as an empty string,
    // yield an Unexpected report instead of an exception.
    const std::optional<QVariantMap> message = reader.next();
    FileReport report = message ? reportFrom(*message) : FileReport{{}, {}, FileOutcome::Unexpected};
    // The source always comes from the caller, which also names the file for CRASHED_REPORT, whose
    // own source is empty.
    report.source = fromPython(source);
    return report;
}

// nvpdf2txt's summary and exit status for [(source, report bytes)].
py::tuple summaryOf(const std::vector<std::pair<std::string, std::string>> &files)
{
    std::vector<FileReport> reports;
    for (const auto &[source, bytes] : files)
        reports.push_back(reportOf(source, bytes));
    // The summary uses batchRecognition's mode, the same one convertPlannedJob gave every job.
    return py::make_tuple(summaryText(reports, batchRecognition.mode).toStdString(), exitStatus(reports));
}

} // namespace

PYBIND11_MODULE(_core, module)
{
    module.doc() = "The converter's C++ side; use the functions of the package nvpdf.";
    // Every argument is required. Python passes None explicitly for an absent page list, password
    // or language list, and None arrives as an empty optional.
    module.def("extract", &extract, py::arg("path"), py::arg("pages"), py::arg("password"), py::arg("markers"),
               py::arg("ocr"), py::arg("ocr_languages"));
    module.def("pages", &pages, py::arg("path"), py::arg("pages"), py::arg("password"), py::arg("ocr"),
               py::arg("ocr_languages"));
    module.def("plan_batch", &planBatchFor, py::arg("paths"), py::arg("output_folder"), py::arg("recursive"));
    module.def("convert_planned", &convertPlanned, py::arg("source"), py::arg("output"));
    module.def("summary", &summaryOf, py::arg("outcomes"));

    // Lets Python turn a returned code into a name.
    py::dict codes;
    codes["ENGINE_FAILED"] = int(NVPDF_ENGINE_FAILED);
    codes["OPEN_FAILED"] = int(NVPDF_OPEN_FAILED);
    codes["NO_PAGES"] = int(NVPDF_NO_PAGES);
    codes["CREATE_FAILED"] = int(NVPDF_CREATE_FAILED);
    codes["EMPTY_OUTPUT"] = int(NVPDF_EMPTY_OUTPUT);
    codes["CANCELLED"] = int(NVPDF_CANCELLED);
    codes["PASSWORD_REQUIRED"] = int(NVPDF_PASSWORD_REQUIRED);
    module.attr("RESULT_CODES") = codes;
    // The report of a file whose worker died.
    const QByteArray crashed = frame(reportMessage(FileReport{{}, {}, FileOutcome::EngineFailed}));
    module.attr("CRASHED_REPORT") = py::bytes(crashed.constData(), static_cast<std::size_t>(crashed.size()));
}
