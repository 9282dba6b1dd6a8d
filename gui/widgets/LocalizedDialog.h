#pragma once

#include <QDialog>

class QPushButton;

// Sends the language-changed event to a window and waits until it is handled.
void sendLanguageChanged(QObject* window);

// Base of every dialog of the program: on the language-changed event it
// applies the active language's texts to itself, and when an entry cannot be
// applied it tells the user in a warning box. A dialog sends the event to
// itself once its run-time texts are in place, so the language file has the
// last word.
class LocalizedDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LocalizedDialog(QWidget* parent = nullptr);

protected:
    // A push button named name that ends the dialog with result.
    QPushButton* resultButton(const char* name, const QString& caption, int result, int width);
    bool event(QEvent* event) override;
    virtual void languageChanged();
};
