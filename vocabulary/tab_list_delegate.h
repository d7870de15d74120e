#pragma once
#include <QStyledItemDelegate>

/// Draws "left<TAB>right" items in two columns, the right one starting at a fixed tab stop.
class TabListDelegate : public QStyledItemDelegate {
public:
    explicit TabListDelegate(QObject* parent = nullptr);

    void setTabStop(int pixels);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_tabStop = 260;
};
