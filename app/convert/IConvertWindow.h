#pragma once

#include "ConvertJobBuilder.h"
#include "UnitStdBoxTexts.h"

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
    virtual QWidget* Window() = 0;

    [[nodiscard]] virtual int RowCount() const = 0;
    virtual void MakeInterfaceSameWithData() = 0;

    // Gives blank page selections "1-1", then tells whether all are valid.
    virtual void CheckPageRangeIsAvailable() = 0;
    [[nodiscard]] virtual bool CheckPageRange() = 0;

    // The listed files in row order.
    [[nodiscard]] virtual QList<TConvertRow> ConvertRows() const = 0;

    // cb_originalFolder, Edit_Dir, cb_writePageInfo and cbb_Encode.
    [[nodiscard]] virtual TConvertOptions ConvertOptions() const = 0;

    // The open options the PDF probe remembered for a source.
    [[nodiscard]] virtual QByteArray GetPswByFilename(const QString& fileName) const = 0;

    virtual void SetMainFormControlsEnable(bool Able) = 0;

    // The window's message box, centred on it.
    virtual QMessageBox::StandardButton MessageDlg(const QString& text, TMsgDlgType type,
                                                   QMessageBox::StandardButtons buttons) = 0;

    // Remembers the destination of a conversion that started.
    virtual void AddMRUItem(const QString& folder) = 0;
    virtual void SetLastConvertFolder(const QString& folder) = 0;

    // FIsAlwaysShow; setting it also sets the menu check mark.
    [[nodiscard]] virtual bool IsAlwaysShow() const = 0;
    virtual void SetIsAlwaysShow(bool show) = 0;

    // Opens the destination folder as the Open button does.
    virtual void btn_openDirClick() = 0;
};
