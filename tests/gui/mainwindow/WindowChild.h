#pragma once

#include <QObject>
#include <QString>

// The child of window with the given object name; a missing one ends the
// test run, since every check after it would be meaningless.
template <typename T>
T* child(const QObject& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}
