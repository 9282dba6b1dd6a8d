#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;

// "Options": the page-break markers and the encoding of the text files.
class OutputOptionsPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit OutputOptionsPanel(QWidget* parent = nullptr);

    [[nodiscard]] bool pageMarkers() const;
    // UTF-16 ("UNICODE") rather than UTF-8.
    [[nodiscard]] bool isUtf16() const;

private:
    QCheckBox* m_pageMarkers;
    QComboBox* m_encoding;
};
