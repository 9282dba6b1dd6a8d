#pragma once

#include <QObject>

#include <functional>

// Drops typed printable characters that a rule rejects, before the edit
// sees them. Keys that type nothing printable (arrows, Tab, Delete) and
// shortcuts (Ctrl+V) always pass.
class CharKeyFilter : public QObject {
    Q_OBJECT

public:
    // accept gets the edit's whole text and the typed character.
    using Rule = std::function<bool(const QString &text, QChar key)>;

    // Filters the keys of edit, a QLineEdit; owned by it.
    CharKeyFilter(QObject *edit, Rule accept);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Rule m_accept;
};
