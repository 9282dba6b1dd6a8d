#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class IAddingProgress;
class PdfListLoader;
class PdfListModel;
class PdfProbe;
class ProgressDialog;
class QWidget;
struct RejectedFiles;

// The three roads into the file list -- Add (chosen files), Add Folder and a
// drop -- with the progress dialog while files are probed and the report of
// the files that could not be added.
class PdfFileAdder : public QObject
{
    Q_OBJECT

public:
    PdfFileAdder(PdfListModel& files, PdfProbe& probe, ProgressDialog& progress, QWidget& owner);
    ~PdfFileAdder() override;

    // Replaces the file dialog of Add; tests choose files through it.
    void setFileChooser(std::function<QStringList()> chooser) { m_chooseFiles = std::move(chooser); }

    // The folder Add Folder last took; kept in the settings.
    [[nodiscard]] const QString& lastFolder() const { return m_lastFolder; }
    void setLastFolder(const QString& folder) { m_lastFolder = folder; }

    void addFiles();
    void addFolder();
    // Files and folders dropped on the list: local paths in drop order.
    void addDroppedPaths(const QStringList& paths);

signals:
    // Whatever came of it, also when nothing was chosen.
    void finished();

private:
    std::unique_ptr<PdfListLoader> newLoader(IAddingProgress& progress);
    void loadFolders(const QStringList& folders, bool subFolders, const QStringList& droppedPdfs);
    void finishAdding(const RejectedFiles& rejected);
    void stopAdding();

    PdfListModel& m_files;
    PdfProbe& m_probe;
    ProgressDialog& m_progress;
    QWidget& m_owner;
    std::function<QStringList()> m_chooseFiles;
    QString m_lastFolder;
    bool m_includeSubFolders = false; // Add Folder's last choice
};
