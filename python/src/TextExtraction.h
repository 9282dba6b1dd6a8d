#pragma once

#include "PageParagraphs.h"
#include "Recognition.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the Python module asks of one PDF.
struct ExtractionRequest {
    QString path;
    std::optional<QString> pageList; // a valid page list; none: all pages
    std::optional<QString> password;
    bool pageMarkers = false;
    Recognition recognition{};
};

// The text of a PDF, or the result code (NVPDF_...) of why there is none.
struct Extraction {
    std::int32_t code = 0;
    std::string text; // as TextResult holds it
};

// Probes the PDF (with the password, if any) and converts it in memory.
Extraction extractText(const ExtractionRequest &request);

// The paragraphs of each page, or the result code.
struct PageExtraction {
    std::int32_t code = 0;
    std::vector<std::vector<std::string>> pages;
};

PageExtraction extractPages(ExtractionRequest request);
