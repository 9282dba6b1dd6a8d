#pragma once

#include "ConversionRequest.h"
#include "FileReport.h"
#include "RunControl.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <thread>

class ISameNameDialog;
class MessageBox;
class ProgressDialog;
class QWidget;

// Runs conversions for the main window: checks the destination, names the
// outputs with the same-name dialog, converts on a worker thread with the
// progress dialog open, and shows the summary. One conversion at a time.
//
// The window, the dialogs and the message box must outlive this object; the
// destructor stops a running worker and waits for it.
class ConversionController : public QObject
{
    Q_OBJECT

public:
    ConversionController(QWidget& window, ProgressDialog& progress, ISameNameDialog& sameName,
                         MessageBox& messages);
    ~ConversionController() override;

    // Checks an output folder, offering to create a missing one; tells the
    // user what is wrong and gives false when it cannot take the texts.
    bool checkDestination(const QString& folder);

    // Chooses the output names (asking about taken ones) and starts the
    // worker; the destination has passed checkDestination. False when a
    // conversion runs already; finished() follows a true result.
    // subfolders maps a source to the folder below the output folder that
    // its text goes to (made when missing); other texts go to the folder itself.
    bool start(const ConversionRequest& request, const QHash<QString, QString>& subfolders = {});

    [[nodiscard]] bool isBusy() const { return m_worker.joinable(); }

    enum class CloseAnswer { CloseNow, CloseWhenFinished, StayOpen };
    // Whether the window may close. While a conversion runs the user gets
    // Cancel's stop question first: Yes stops the run, and finished() comes
    // without a summary once its worker has ended; No lets it go on.
    CloseAnswer askToClose();

    // Whether the summary is shown after a conversion; the summary's own
    // check box changes it.
    [[nodiscard]] bool showsSummary() const { return m_showSummary; }
    void setShowsSummary(bool show);
    // Whether the jobs recognise text in scanned pages, for the summary's
    // word on files without text.
    void setRecognisesText(bool on) { m_recognising = on; }

signals:
    // What became of each file that reached the converter, and whether the
    // run was cancelled; comes just before finished().
    void filesReported(const std::vector<FileReport>& reports, bool cancelled);
    // The conversion ended (converted of total files); the controls may be
    // used again.
    void finished(int converted, int total);
    void showsSummaryChanged(bool show);
    // The summary's "open folder" answer.
    void openFolderRequested();

private:
    std::vector<ConversionJob> presentFiles(const std::vector<ConversionJob>& files);
    std::optional<std::vector<ConversionJob>> chooseOutputs(const ConversionRequest& request,
                                                            const QHash<QString, QString>& subfolders);
    void startWorker(std::vector<ConversionJob> jobs, TextFormat format);
    void onWorkerFinished(const std::vector<FileReport>& reports);
    void showSummary(const std::vector<FileReport>& reports, bool cancelled);

    QWidget& m_window;
    ProgressDialog& m_progress;
    ISameNameDialog& m_sameName;
    MessageBox& m_messages;
    std::unique_ptr<RunControl> m_control;
    std::thread m_worker;
    int m_total = 0;
    int m_skippedBefore = 0; // left out before the run: taken names skipped, missing files
    bool m_namingCancelled = false;
    bool m_recognising = true;
    bool m_besideSources = false;
    bool m_closing = false;
    bool m_showSummary = true;
};
