#pragma once

#include <QLayout>
#include <QRect>

#include <utility>

// Gap between the two stacked panels.
inline constexpr int kTwinPanelGap = 8;

// Upper and lower panel rectangles inside area: each is (height - gap) / 2
// high, truncated, and the lower starts gap pixels below the upper.
std::pair<QRect, QRect> splitTwinPanels(const QRect& area);

// Stacks two widgets by splitTwinPanels, so that they share the height the
// surrounding layout gives them (that of the file list panel).
class TwinPanelLayout : public QLayout
{
public:
    TwinPanelLayout(QWidget* upper, QWidget* lower);
    ~TwinPanelLayout() override;

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override;
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    [[nodiscard]] QSize Stacked(QSize (QLayoutItem::*size)() const) const;

    QList<QLayoutItem*> m_items;
};
