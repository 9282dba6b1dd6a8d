#pragma once

#include <QObject>

// The one skin of the program. A skin is a style sheet set on the
// application, so every window, hidden dialogs included, takes it at once.
class SkinData : public QObject
{
    Q_OBJECT

public:
    explicit SkinData(QObject* parent = nullptr);

    // Loads a skin file; false, leaving the current look, when the file
    // cannot be read or holds no skin.
    bool loadFromFile(const QString& path);
};
