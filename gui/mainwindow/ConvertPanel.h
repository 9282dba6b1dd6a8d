#pragma once

#include <QGroupBox>
#include <QStringList>

class ConvertButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// "Convert": the destination folder with its recent folders, "Save in same
// folder", "Keep folder structure", and the picture that starts a conversion.
class ConvertPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit ConvertPanel(QWidget* parent = nullptr);

    [[nodiscard]] QString destinationFolder() const;
    void setDestinationFolder(const QString& folder);
    [[nodiscard]] bool savesInSameFolder() const;
    // Checks or clears "Save in same folder" as a click does.
    void setSavesInSameFolder(bool same);
    // Texts of files from an added folder go to the same place below the
    // destination; not with "Save in same folder".
    [[nodiscard]] bool keepsFolderStructure() const;
    void setKeepsFolderStructure(bool keep);

    // The recent destination folders, newest first.
    [[nodiscard]] QStringList recentFolders() const;
    void setRecentFolders(const QStringList& folders);
    // Puts a folder on top of the recent folders, unless the outputs go
    // beside their sources; the typed destination stays.
    void addRecentFolder(const QString& folder);

signals:
    void browseClicked();
    void openClicked();
    void convertClicked();

private:
    void setDestinationEnabled(bool enabled);

    QLabel* m_destinationLabel;
    QComboBox* m_destination;
    QPushButton* m_browse;
    QPushButton* m_open;
    QCheckBox* m_sameFolder;
    QCheckBox* m_keepFolders;
    ConvertButton* m_convert;
};
