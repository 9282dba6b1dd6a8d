#pragma once

#include "StdBoxTexts.h"

#include <QMessageBox>
#include <QObject>

#include <functional>

// A modal message box titled and labelled with the active language's
// standard texts. With left and top at -1 it opens centred on its parent.
QMessageBox::StandardButton showMessageBox(QWidget* parent, const QString& title, const QString& text,
                                           MessageKind type, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton, int left = -1,
                                           int top = -1);

// The message-box object of a window: every box it shows asks onSetPos
// where to open, so the owner decides the placement.
class MessageBox : public QObject
{
    Q_OBJECT

public:
    explicit MessageBox(QWidget* owner);

    // Gets the box's size, sets its top-left corner.
    std::function<void(int& AX, int& AY, int AWidth, int AHeight)> onSetPos;

    QMessageBox::StandardButton messageDlg(const QString& text, MessageKind type,
                                           QMessageBox::StandardButtons buttons);

private:
    QWidget* m_owner;
};
