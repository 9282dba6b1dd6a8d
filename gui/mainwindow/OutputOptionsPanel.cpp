#include "OutputOptionsPanel.h"

#include "NamedObject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kUtf16Index = 1;

} // namespace

OutputOptionsPanel::OutputOptionsPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Options"), parent)
    , m_pageMarkers(
          named(new QCheckBox(QStringLiteral("Add page-break marker to text"), this), "cb_writePageInfo"))
    , m_encoding(named(new QComboBox(this), "cbb_Encode")) {
    setObjectName(QStringLiteral("xpnl_option"));
    m_pageMarkers->setChecked(true);
    auto* encodingLabel = named(new QLabel(QStringLiteral("Encoding:"), this), "lbl_Encode");
    m_encoding->addItems({QStringLiteral("UTF-8"), QStringLiteral("UNICODE")});
    m_encoding->setCurrentIndex(0);

    auto* encodingRow = new QHBoxLayout;
    encodingRow->addWidget(encodingLabel);
    encodingRow->addWidget(m_encoding, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pageMarkers);
    layout->addLayout(encodingRow);
    layout->addStretch(1);
}

bool OutputOptionsPanel::pageMarkers() const
{
    return m_pageMarkers->isChecked();
}

bool OutputOptionsPanel::isUtf16() const
{
    return m_encoding->currentIndex() == kUtf16Index;
}
