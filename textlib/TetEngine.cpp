#include "TetEngine.h"

#include "tet.h"

namespace nvpdf {

std::unique_ptr<TetEngine> TetEngine::create()
{
    TET *tet = TET_new();
    if (tet == nullptr)
        return nullptr;
    return std::unique_ptr<TetEngine>(new TetEngine(tet));
}

TetEngine::TetEngine(TET_s *tet) : m_tet(tet) {}

TetEngine::~TetEngine()
{
    TET_delete(m_tet);
}

void TetEngine::setOption(const char *optionList)
{
    TET_set_option(m_tet, optionList);
}

void TetEngine::setCancelFlag(const std::int32_t *flag)
{
    TET_set_cancel_flag(m_tet, flag);
}

int TetEngine::openDocument(const char *path, const char *optionList)
{
    return TET_open_document(m_tet, path, 0, optionList);
}

double TetEngine::number(int document, const char *pcosPath)
{
    return TET_pcos_get_number(m_tet, document, pcosPath);
}

int TetEngine::processPage(int document, int page, const char *optionList)
{
    return TET_process_page(m_tet, document, page, optionList);
}

const char *TetEngine::xmlData(int document)
{
    size_t length = 0;  // read by no one
    return TET_get_xml_data(m_tet, document, &length, "");
}

const char *TetEngine::errorText()
{
    return TET_get_errmsg(m_tet);
}

void TetEngine::closeDocument(int document)
{
    TET_close_document(m_tet, document);
}

} // namespace nvpdf
