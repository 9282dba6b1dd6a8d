#pragma once

#include "UrlOpener.h"

#include <QLabel>

// A label or picture that opens its link address when clicked. An empty
// address does nothing, and a failure to open is not reported.
class LinkLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString linkAddress READ linkAddress WRITE setLinkAddress)

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    [[nodiscard]] QString linkAddress() const { return m_linkAddress; }
    void setLinkAddress(const QString& address);

    UrlOpener opener = [](const QString& address) { return openUrlAddress(address); };

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_linkAddress;
};
