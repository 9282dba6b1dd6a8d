#pragma once

#include "UnitUrlOpener.h"

#include <QLabel>

// A label or picture that opens its link address when clicked. An empty
// address does nothing, and a failure to open is not reported.
class TLinkLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString linkAddress READ LinkAddress WRITE SetLinkAddress)

public:
    explicit TLinkLabel(QWidget* parent = nullptr);

    [[nodiscard]] QString LinkAddress() const { return FLinkAddress; }
    void SetLinkAddress(const QString& address);

    TUrlOpener opener = [](const QString& address) { return OpenUrlAddress(address); };

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString FLinkAddress;
};
