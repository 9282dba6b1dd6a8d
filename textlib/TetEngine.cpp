#include "TetEngine.h"

#include "engine/tet.h"

namespace nvpdf {

std::unique_ptr<TetEngine> TetEngine::create()
{
    TET *tet = TET_new();
    if (tet == nullptr)
        return nullptr;
    return std::unique_ptr<TetEngine>(new TetEngine(tet));
}

TetEngine::TetEngine(TET_s *tet) : tet_(tet) {}

TetEngine::~TetEngine()
{
    TET_delete(tet_);
}

void TetEngine::setOption(const char *optionList)
{
    TET_set_option(tet_, optionList);
}

int TetEngine::openDocument(const char *path, const char *optionList)
{
    return TET_open_document(tet_, path, 0, optionList);
}

double TetEngine::number(int document, const char *pcosPath)
{
    return TET_pcos_get_number(tet_, document, pcosPath);
}

int TetEngine::processPage(int document, int page, const char *optionList)
{
    return TET_process_page(tet_, document, page, optionList);
}

const char *TetEngine::xmlData(int document)
{
    size_t length = 0;  // read by no one
    return TET_get_xml_data(tet_, document, &length, "");
}

const char *TetEngine::errorText()
{
    return TET_get_errmsg(tet_);
}

void TetEngine::closeDocument(int document)
{
    TET_close_document(tet_, document);
}

} // namespace nvpdf
