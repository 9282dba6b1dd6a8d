/*
 * Shows the conversion options in a group box: page-break markers, text encoding, text recognition
 * and its language. The getters turn widget states into the values a conversion request uses: the
 * encoding index becomes a UTF-16 flag, the language index becomes a code, and both recognition
 * controls together become one Recognition value. The item texts of both lists can be read and
 * replaced as one separator-joined string, which renames items without moving their indexes, and
 * the indexes are what the codes depend on. The language list and its label are enabled or
 * disabled with the recognition check box.
 */
#include "OutputOptionsPanel.h"

#include "NamedObject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Index 1 is the second item added in the constructor. Any other index reads as UTF-8.
constexpr int kUtf16Index = 1;
constexpr int kListMinimumCharacters = 8;
// The codes follow the order of the language items English, Chinese and Both. The last code stands
// for both languages, and recognition() turns it into an empty language.
const QStringList kOcrLanguageCodes{QStringLiteral("eng"), QStringLiteral("chi_sim"), QStringLiteral("both")};
const QChar kNameSeparator = u'|';

QString itemNames(const QComboBox& list)
{
    QStringList names;
    for (int index = 0; index < list.count(); ++index)
        names.append(list.itemText(index));
    // Two items join into one string, for example "UTF-8|UTF-16 (little-endian)".
    return names.join(kNameSeparator);
}

// Renames the items in order; a name left out keeps its text.
void setItemNames(QComboBox& list, const QString& names)
{
    const QStringList parts = names.split(kNameSeparator);
    // Extra parts are ignored, and a name that itself contains '|' is split in two. For example,
    // "A" on a two-item list renames only the first item.
    for (int index = 0; index < list.count() && index < parts.size(); ++index)
        list.setItemText(index, parts.at(index));
}

} // namespace

OutputOptionsPanel::OutputOptionsPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Options"), parent)
    , m_pageMarkers(
          named(new QCheckBox(QStringLiteral("Add page-break marker to text"), this), "cb_writePageInfo"))
    , m_encoding(named(new QComboBox(this), "cbb_Encode"))
    , m_recognise(named(new QCheckBox(QStringLiteral("Recognise text in scanned pages (OCR)"), this), "cb_ocr"))
    , m_ocrLanguageLabel(named(new QLabel(QStringLiteral("Recognition language:"), this), "lbl_ocrLanguage"))
    , m_ocrLanguage(named(new QComboBox(this), "cbb_ocrLanguage")) {
    setObjectName(QStringLiteral("xpnl_option"));
    m_pageMarkers->setChecked(true);
    auto* encodingLabel = named(new QLabel(QStringLiteral("Encoding:"), this), "lbl_Encode");
    m_encoding->addItems({QStringLiteral("UTF-8"), QStringLiteral("UTF-16 (little-endian)")});
    m_encoding->setCurrentIndex(0);
    m_recognise->setChecked(true);
    m_ocrLanguage->addItems({QStringLiteral("English"), QStringLiteral("Chinese"),
                             QStringLiteral("Both")});
    // The list starts on the last item, Both.
    setOcrLanguage(QStringLiteral("both"));
    // The lists may shrink below their longest item, so the panel leaves the
    // file list its room.
    for (QComboBox* list : {m_encoding, m_ocrLanguage}) {
        // The lists report a width of eight characters instead of their longest item, so the panel
        // can stay at its minimum width.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(kListMinimumCharacters);
    }
    encodingLabel->setBuddy(m_encoding);
    m_ocrLanguageLabel->setBuddy(m_ocrLanguage);

    auto* rows = new QGridLayout;
    rows->addWidget(encodingLabel, 0, 0);
    rows->addWidget(m_encoding, 0, 1);
    rows->addWidget(m_recognise, 1, 0, 1, 2);
    rows->addWidget(m_ocrLanguageLabel, 2, 0);
    rows->addWidget(m_ocrLanguage, 2, 1);
    rows->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pageMarkers);
    layout->addLayout(rows);
    layout->addStretch(1);

    // The language only matters while recognition is on.
    connect(m_recognise, &QCheckBox::toggled, m_ocrLanguage, &QWidget::setEnabled);
    // The check box starts checked before these connections exist, so both controls start enabled.
    // Only a later toggle changes them.
    connect(m_recognise, &QCheckBox::toggled, m_ocrLanguageLabel, &QWidget::setEnabled);
}

bool OutputOptionsPanel::pageMarkers() const
{
    return m_pageMarkers->isChecked();
}

void OutputOptionsPanel::setPageMarkers(bool on)
{
    m_pageMarkers->setChecked(on);
}

bool OutputOptionsPanel::isUtf16() const
{
    return m_encoding->currentIndex() == kUtf16Index;
}

void OutputOptionsPanel::setUtf16(bool on)
{
    m_encoding->setCurrentIndex(on ? kUtf16Index : 0);
}

bool OutputOptionsPanel::recognisesText() const
{
    return m_recognise->isChecked();
}

void OutputOptionsPanel::setRecognisesText(bool on)
{
    m_recognise->setChecked(on);
}

QString OutputOptionsPanel::ocrLanguage() const
{
    // An index outside the codes, such as -1 on an empty list, reads as the last code.
    return kOcrLanguageCodes.value(m_ocrLanguage->currentIndex(), kOcrLanguageCodes.last());
}

void OutputOptionsPanel::setOcrLanguage(const QString& code)
{
    const qsizetype index = kOcrLanguageCodes.indexOf(code);
    // An unknown code selects the last item. For example, "fra" is not in the list, so index 2 is
    // selected.
    m_ocrLanguage->setCurrentIndex(static_cast<int>(index < 0 ? kOcrLanguageCodes.size() - 1 : index));
}

Recognition OutputOptionsPanel::recognition() const
{
    // With recognition off, the mode is Never and the language is empty. With it on, the mode is
    // Auto and the "both" code becomes an empty string.
    if (!recognisesText())
        return {RecognitionMode::Never, {}};
    const QString language = ocrLanguage();
    return {RecognitionMode::Auto, language == kOcrLanguageCodes.last() ? QString() : language};
}

QString OutputOptionsPanel::encodingNames() const
{
    // These name strings carry display texts only; the codes and the encoding index do not depend
    // on them.
    return itemNames(*m_encoding);
}

void OutputOptionsPanel::setEncodingNames(const QString& names)
{
    // Renaming keeps the current index, so the chosen encoding survives a language switch.
    setItemNames(*m_encoding, names);
}

QString OutputOptionsPanel::ocrLanguageNames() const
{
    return itemNames(*m_ocrLanguage);
}

void OutputOptionsPanel::setOcrLanguageNames(const QString& names)
{
    setItemNames(*m_ocrLanguage, names);
}
