#pragma once

#include "JobBuilder.h"
#include "StdBoxTexts.h"

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QString>

class QWidget;

// What a conversion needs from the main window: its list and option
// controls, its message box, and the commands that belong to it.
class IConvertWindow
{
public:
    virtual ~IConvertWindow() = default;

    // Parent of the dialogs; receives the focus after a confirmed cancel.
    virtual QWidget* dialogParent() = 0;

    [[nodiscard]] virtual int rowCount() const = 0;
    virtual void syncRowsWithEntries() = 0;

    // Gives blank page selections "1-1", then tells whether all are valid.
    virtual void checkPageRangeIsAvailable() = 0;
    [[nodiscard]] virtual bool isPageList() = 0;

    // The listed files in row order.
    [[nodiscard]] virtual QList<ConvertRow> convertRows() const = 0;

    // cb_originalFolder, Edit_Dir, cb_writePageInfo and cbb_Encode.
    [[nodiscard]] virtual ConvertOptions convertOptions() const = 0;

    // The open options the PDF probe remembered for a source.
    [[nodiscard]] virtual QByteArray openOptionsFor(const QString& fileName) const = 0;

    virtual void setMainFormControlsEnable(bool enabled) = 0;

    // The window's message box, centred on it.
    virtual QMessageBox::StandardButton messageDlg(const QString& text, MessageKind type,
                                                   QMessageBox::StandardButtons buttons) = 0;

    // Remembers the destination of a conversion that started.
    virtual void addMRUItem(const QString& folder) = 0;
    virtual void setLastConvertFolder(const QString& folder) = 0;

    // m_showCompletion; setting it also sets the menu check mark.
    [[nodiscard]] virtual bool showCompletion() const = 0;
    virtual void setShowCompletion(bool show) = 0;

    // Opens the destination folder as the Open button does.
    virtual void btn_openDirClick() = 0;
};
