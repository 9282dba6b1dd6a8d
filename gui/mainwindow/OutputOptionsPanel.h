#pragma once

#include "Recognition.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;

// "Options": the page-break markers, the encoding of the text files and the
// recognition of text in scanned pages. The item texts of the two lists are
// properties ("UTF-8|UTF-16 (little-endian)") so that language files set them.
class OutputOptionsPanel : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString encodingNames READ encodingNames WRITE setEncodingNames)
    Q_PROPERTY(QString ocrLanguageNames READ ocrLanguageNames WRITE setOcrLanguageNames)

public:
    explicit OutputOptionsPanel(QWidget* parent = nullptr);

    [[nodiscard]] bool pageMarkers() const;
    void setPageMarkers(bool on);
    // UTF-16 (little-endian) rather than UTF-8.
    [[nodiscard]] bool isUtf16() const;
    void setUtf16(bool on);
    [[nodiscard]] bool recognisesText() const;
    void setRecognisesText(bool on);
    // "eng", "chi_sim" or "both"; an unknown code chooses "both".
    [[nodiscard]] QString ocrLanguage() const;
    void setOcrLanguage(const QString& code);
    // The choice as a job takes it: recognition off (never) or on for pages
    // without a text layer (auto), in one language, or in the engine's
    // choice per page among its installed models for both.
    [[nodiscard]] Recognition recognition() const;

    [[nodiscard]] QString encodingNames() const;
    void setEncodingNames(const QString& names);
    [[nodiscard]] QString ocrLanguageNames() const;
    void setOcrLanguageNames(const QString& names);

private:
    QCheckBox* m_pageMarkers;
    QComboBox* m_encoding;
    QCheckBox* m_recognise;
    QLabel* m_ocrLanguageLabel;
    QComboBox* m_ocrLanguage;
};
