#pragma once

#include <QWidget>

// The picture that starts a conversion. It has three looks: normal, under
// the mouse, and pressed; releasing the button keeps the pressed look.
class TConvertImage : public QWidget
{
    Q_OBJECT

public:
    enum TLook { Normal = 0, Hover = 1, Pressed = 2 };

    explicit TConvertImage(QWidget* parent = nullptr);

    [[nodiscard]] TLook Look() const { return FLook; }
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetLook(TLook look);

    TLook FLook = Normal;
};
