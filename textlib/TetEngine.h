#pragma once

#include "TextEngine.h"

#include <memory>

struct TET_s;

namespace nvpdf {

// TextEngine over the engine layer's C API (libtet, engine/tet.h).
class TetEngine final : public TextEngine {
public:
    // Null when TET_new fails.
    static std::unique_ptr<TetEngine> create();
    ~TetEngine() override;
    TetEngine(const TetEngine &) = delete;
    TetEngine &operator=(const TetEngine &) = delete;

    void setOption(const char *optionList) override;
    void setCancelFlag(const std::int32_t *flag) override;
    int openDocument(const char *path, const char *optionList) override;
    double number(int document, const char *pcosPath) override;
    int processPage(int document, int page, const char *optionList) override;
    const char *xmlData(int document) override;
    const char *errorText() override;
    void closeDocument(int document) override;

private:
    explicit TetEngine(TET_s *tet);

    TET_s *m_tet;
};

} // namespace nvpdf
