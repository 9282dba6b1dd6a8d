#pragma once

#include <QAbstractButton>

// The picture that starts a conversion: a button that takes the focus
// (Space clicks it) and carries an accessible name. It has three looks:
// normal, under the mouse, and pressed; releasing the button keeps the
// pressed look.
class ConvertButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum Look { Normal = 0, Hover = 1, Pressed = 2 };

    explicit ConvertButton(QWidget* parent = nullptr);

    [[nodiscard]] Look look() const { return m_look; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setLook(Look look);

    Look m_look = Normal;
};
